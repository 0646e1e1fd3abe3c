// The user file "VyxUser.vyx" as another program may have left it: its lines
// read, and its stored password restored with a key.
#include "FuzzInput.h"
#include "online/codec/UserFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes = halvane::fuzz::Bytes(data, size);
    if (const auto content = halvane::UserFile::Read(bytes)) {
        const std::string key(halvane::UserFile::KeyLength, '\x5c');
        if (const auto pw = halvane::UserFile::RestorePassword(content->PwC, key))
            (void)halvane::UserFile::WithoutReservedCharacters(*pw);
    }
    (void)halvane::UserFile::RestorePassword(bytes, std::string());
    return 0;
}
