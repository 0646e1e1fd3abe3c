// One line of a club file as its readers take it: a player line, a top-ten
// line, a password field, a rating. Any bytes read without an abort; a line
// that reads as a player writes back as a whole 59-character line.
#include "FuzzInput.h"
#include "records/codec/ClubFile.h"
#include "records/codec/PlayerLine.h"
#include "records/codec/TopTenLine.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace halvane;
    const std::string_view line = fuzz::Bytes(data, size);
    if (const auto player = PlayerLine::Parse(line)) {
        const std::string text = player->Text();
        FUZZ_CHECK(text.size() == PlayerLineLength);
        FUZZ_CHECK(PlayerLine::Parse(text).has_value());
        FUZZ_CHECK(std::isfinite(player->rating));
        PasswordFromField(player->passwordField);
    }
    IsEmptyPlayerLine(line);
    ReadTopTenLine(line);
    const double rating = ReadRating(line);
    FUZZ_CHECK(std::isfinite(rating));
    FUZZ_CHECK(RatingText(rating).size() == 10);
    if (const auto password = PasswordFromField(line))
        FUZZ_CHECK(PasswordMatches(line, *password));
    PasswordField(line);
    FUZZ_CHECK(PlayerNameField(line).size() == 20);
    TrimmedName(line);
    return 0;
}
