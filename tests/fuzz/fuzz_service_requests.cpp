// Bytes a client sends the web service: the requests at the front of the
// stream read one after another, as the connection does, and every complete
// request's body read as a form. A complete request never takes more than it
// was given nor nothing, and never goes past the body limit.
#include "FuzzInput.h"
#include "service/codec/FormFields.h"
#include "service/codec/HttpRequestParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace halvane::service;
    std::string_view stream = halvane::fuzz::Bytes(data, size);
    const HttpLimits limits;
    while (!stream.empty()) {
        const HttpParseResult result = ParseHttpRequest(stream, limits);
        if (result.outcome != HttpParseResult::Outcome::Complete) {
            if (result.outcome == HttpParseResult::Outcome::Rejected)
                FUZZ_CHECK(result.status >= 400 && result.status < 600);
            break;
        }
        FUZZ_CHECK(result.consumed > 0 && result.consumed <= stream.size());
        FUZZ_CHECK(result.request.body.size() <= limits.maxBodyBytes);
        if (const auto form = FormFields::Parse(result.request.body)) {
            for (const auto &[name, value] : form->all()) {
                FUZZ_CHECK(!name.empty());
                FUZZ_CHECK(form->find(name) != nullptr);
            }
        }
        stream.remove_prefix(result.consumed);
    }
    std::string decoded;
    PercentDecode(halvane::fuzz::Bytes(data, size), true, decoded);
    return 0;
}
