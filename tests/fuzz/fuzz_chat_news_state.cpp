// The chat and news state files ("VyxChatVyx.ini", "VyxNewsVyx.ini") in the
// parent folder, which the maker's other games write too: any bytes read as
// a state, and the state written back reads again as itself.
#include "FuzzInput.h"
#include "online/codec/ChatStateFile.h"
#include "online/codec/NewsStateFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace halvane;
    const std::string_view bytes = fuzz::Bytes(data, size);

    const ChatFileState chat = ReadChatStateFile(bytes);
    const std::string chatWritten = WriteChatStateFile(chat);
    FUZZ_CHECK(ReadChatStateFile(chatWritten) == chat);
    FUZZ_CHECK(WriteChatStateFile(ReadChatStateFile(chatWritten)) == chatWritten);

    const int news = ReadNewsStateFile(bytes);
    const std::string newsWritten = WriteNewsStateFile(news);
    FUZZ_CHECK(ReadNewsStateFile(newsWritten) == news);
    return 0;
}
