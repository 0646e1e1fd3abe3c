// A reply body from the web service (or whatever answers in its place): read
// as the reply of every call, the service directory and the news page.
#include "FuzzInput.h"
#include "online/codec/EveryReply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    halvane::ReadWithEveryCall(halvane::fuzz::Bytes(data, size));
    return 0;
}
