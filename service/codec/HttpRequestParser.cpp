#include "HttpRequestParser.h"

#include <algorithm>
#include <cctype>

namespace halvane::service {

namespace {

bool EqualNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsTokenChar(char c)
{
    // RFC 9110 token characters: method and header names.
    const unsigned char u = static_cast<unsigned char>(c);
    if (u <= 32 || u >= 127)
        return false;
    return std::string_view("\"(),/:;<=>?@[\\]{}").find(c) == std::string_view::npos;
}

bool IsToken(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), IsTokenChar);
}

HttpParseResult Reject(int status, std::string reason)
{
    HttpParseResult result;
    result.outcome = HttpParseResult::Outcome::Rejected;
    result.status = status;
    result.reason = std::move(reason);
    return result;
}

// The next line of the head, without its line end (CRLF or a bare LF).
bool NextLine(std::string_view head, std::size_t &pos, std::string_view &line)
{
    const std::size_t lf = head.find('\n', pos);
    if (lf == std::string_view::npos)
        return false;
    std::size_t end = lf;
    if (end > pos && head[end - 1] == '\r')
        --end;
    line = head.substr(pos, end - pos);
    pos = lf + 1;
    return true;
}

} // namespace

std::string_view HttpRequest::header(std::string_view name) const
{
    for (const auto &[key, value] : headers)
        if (EqualNoCase(key, name))
            return value;
    return {};
}

bool PercentDecode(std::string_view text, bool plusIsSpace, std::string &out)
{
    out.clear();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            if (i + 2 >= text.size())
                return false;
            const int hi = HexValue(text[i + 1]);
            const int lo = HexValue(text[i + 2]);
            if (hi < 0 || lo < 0)
                return false;
            out.push_back(static_cast<char>(hi * 16 + lo));
            i += 2;
        } else if (c == '+' && plusIsSpace) {
            out.push_back(' ');
        } else {
            out.push_back(c);
        }
    }
    return true;
}

HttpParseResult ParseHttpRequest(std::string_view bytes, const HttpLimits &limits)
{
    // Leading empty lines before a request are allowed (RFC 9112 2.2).
    std::size_t start = 0;
    while (start < bytes.size() && (bytes[start] == '\r' || bytes[start] == '\n'))
        ++start;
    if (start > 64)
        return Reject(400, "empty lines before the request");

    const std::size_t headEnd = [&] {
        const std::size_t crlf = bytes.find("\r\n\r\n", start);
        const std::size_t lf = bytes.find("\n\n", start);
        std::size_t best = std::string_view::npos;
        if (crlf != std::string_view::npos)
            best = crlf + 4;
        if (lf != std::string_view::npos && (best == std::string_view::npos || lf + 2 < best))
            best = lf + 2;
        return best;
    }();
    if (headEnd == std::string_view::npos) {
        if (bytes.size() - start > limits.maxHeaderBytes)
            return Reject(431, "request head too large");
        return {};
    }
    if (headEnd - start > limits.maxHeaderBytes)
        return Reject(431, "request head too large");

    const std::string_view head = bytes.substr(start, headEnd - start);
    std::size_t pos = 0;
    std::string_view line;
    NextLine(head, pos, line);

    HttpRequest request;
    // Request line: method SP target SP version.
    const std::size_t sp1 = line.find(' ');
    const std::size_t sp2 = sp1 == std::string_view::npos ? sp1 : line.find(' ', sp1 + 1);
    if (sp2 == std::string_view::npos || line.find(' ', sp2 + 1) != std::string_view::npos)
        return Reject(400, "malformed request line");
    const std::string_view method = line.substr(0, sp1);
    const std::string_view target = line.substr(sp1 + 1, sp2 - sp1 - 1);
    const std::string_view version = line.substr(sp2 + 1);
    if (!IsToken(method))
        return Reject(400, "malformed method");
    if (target.size() > limits.maxTargetBytes)
        return Reject(414, "request target too long");
    if (target.empty() || target.front() != '/')
        return Reject(400, "request target is not a path");
    for (char c : target)
        if (static_cast<unsigned char>(c) <= 32 || static_cast<unsigned char>(c) == 127)
            return Reject(400, "control character in the request target");
    if (version == "HTTP/1.1")
        request.versionMinor = 1;
    else if (version == "HTTP/1.0")
        request.versionMinor = 0;
    else
        return Reject(505, "unsupported HTTP version");
    request.method = std::string(method);
    request.target = std::string(target);
    const std::size_t question = target.find('?');
    const std::string_view rawPath = target.substr(0, question);
    if (question != std::string_view::npos)
        request.query = std::string(target.substr(question + 1));
    if (!PercentDecode(rawPath, false, request.path))
        return Reject(400, "broken percent-encoding in the path");
    if (request.path.find('\0') != std::string::npos)
        return Reject(400, "NUL in the path");

    // Header fields.
    while (NextLine(head, pos, line)) {
        if (line.empty())
            break;
        if (line.front() == ' ' || line.front() == '\t')
            return Reject(400, "folded header line");
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || !IsToken(line.substr(0, colon)))
            return Reject(400, "malformed header line");
        if (request.headers.size() >= limits.maxHeaderCount)
            return Reject(431, "too many header fields");
        const std::string_view value = Trim(line.substr(colon + 1));
        for (char c : value)
            if ((static_cast<unsigned char>(c) < 32 && c != '\t') || c == 127)
                return Reject(400, "control character in a header value");
        request.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
    }

    if (!request.header("Transfer-Encoding").empty())
        return Reject(501, "transfer codings are not accepted");

    // Body length: one Content-Length, digits only; repeated values must agree.
    std::size_t contentLength = 0;
    bool haveLength = false;
    for (const auto &[key, value] : request.headers) {
        if (!EqualNoCase(key, "Content-Length"))
            continue;
        if (value.empty() || value.size() > 12
            || !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return Reject(400, "malformed Content-Length");
        const std::size_t length = std::stoull(value);
        if (haveLength && length != contentLength)
            return Reject(400, "conflicting Content-Length");
        contentLength = length;
        haveLength = true;
    }
    if (contentLength > limits.maxBodyBytes)
        return Reject(413, "body over the size limit");
    if (bytes.size() - headEnd < contentLength)
        return {};

    request.body = std::string(bytes.substr(headEnd, contentLength));
    const std::string_view connection = request.header("Connection");
    if (request.versionMinor == 0)
        request.keepAlive = EqualNoCase(connection, "keep-alive");
    else
        request.keepAlive = !EqualNoCase(connection, "close");

    HttpParseResult result;
    result.outcome = HttpParseResult::Outcome::Complete;
    result.request = std::move(request);
    result.consumed = headEnd + contentLength;
    return result;
}

} // namespace halvane::service
