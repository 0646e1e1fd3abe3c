/*
 * Parses the service directory text by searching for fixed keys anywhere in it; each value runs
 * from one character past its key to the next "#". The pause keys only need to occur. Parse fills
 * every ServiceDirectory field and leaves an optional empty when its key is absent, and
 * ServiceConfig::apply then reads that.
 */
#include "ServiceDirectory.h"

#include "online/codec/ReplyText.h"

namespace halvane {

namespace {

// The text from `at` to the next "#" (or the end); `at` moves past the "#".
std::string_view UpToHash(std::string_view text, std::size_t &at)
{
    // Once past the end, every further part is empty, so a short news entry leaves its later
    // fields empty instead of failing.
    if (at >= text.size()) {
        at = text.size();
        return {};
    }
    const std::size_t end = text.find('#', at);
    const std::string_view part = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    at = end == std::string_view::npos ? text.size() : end + 1;
    return part;
}

std::optional<NewsEntry> ReadNews(std::string_view text)
{
    const std::size_t key = text.find("NewsHalvane5");
    if (key == std::string_view::npos)
        return std::nullopt;
    // Skips one character after the key before the flag. The flag, each text line and the number
    // then follow, each ended by "#".
    std::size_t at = key + std::string_view("NewsHalvane5").size() + 1;
    NewsEntry news;
    news.flag = std::string(UpToHash(text, at));
    for (std::string &line : news.texts)
        line = std::string(UpToHash(text, at));
    // A missing or non-numeric number gives 0.
    news.number = reply::Integer(UpToHash(text, at)).value_or(0);
    return news;
}

} // namespace

std::optional<std::string> ServiceDirectory::Value(std::string_view text, std::string_view key)
{
    const std::size_t found = text.find(key);
    // Only the first occurrence counts, and a key inside a longer word matches too: "StatPath" is
    // also found in "XStatPath".
    if (key.empty() || found == std::string_view::npos)
        return std::nullopt;
    // If the key ends the text, `at` lands past the end and UpToHash returns an empty string,
    // which gives "" rather than nothing.
    std::size_t at = found + key.size() + 1; // one past the key, skipping "="
    return std::string(UpToHash(text, at));
}

ServiceDirectory ServiceDirectory::Parse(std::string_view text)
{
    ServiceDirectory d;
    d.chatPaused = text.find("CTGamesPause") != std::string_view::npos;
    d.worldTablePaused = text.find("WTGamesPause") != std::string_view::npos;
    // While the world table is paused its endpoint is not read, so apply keeps the current one.
    if (!d.worldTablePaused)
        d.worldTableEndpoint = Value(text, "WTGamesPatt");
    d.statisticsEndpoint = Value(text, "StatPath");
    d.accountEndpoint = Value(text, "AccPath");
    d.news = ReadNews(text);
    d.downloadLink = Value(text, "DownLoad_Link_Halvane");
    d.storeLink = Value(text, "Google_Play_Link_Halvane");
    return d;
}

} // namespace halvane
