// The program's command line: arguments separated by NUL bytes, each any
// bytes a shell can pass. Every command line gives options or a message.
#include "FuzzInput.h"
#include "app/ProgramOptions.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace halvane;
    QStringList arguments{QStringLiteral("halvane")};
    std::string_view rest = fuzz::Bytes(data, size);
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\0'), rest.size());
        arguments << QString::fromLocal8Bit(rest.data(), qsizetype(end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    const ProgramOptions options = ProgramOptions::parse(arguments);
    // A folder is only ever taken from a "--folder" argument.
    FUZZ_CHECK(options.folder.isEmpty() || arguments.join(QChar(0)).contains(QLatin1String("--folder")));
    return 0;
}
