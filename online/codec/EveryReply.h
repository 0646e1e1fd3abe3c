#pragma once
// Runs one reply body through every call's reader, as a fuzz target does:
// any bytes must be read without a crash or a hang.

#include <string_view>

namespace halvane {

// Reads `body` as a delivered reply of every call; returns a number that
// depends on what was read, so nothing is optimised away.
long long ReadWithEveryCall(std::string_view body);

} // namespace halvane
