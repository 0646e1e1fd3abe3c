#pragma once
// The fixed reply texts shared by the call handlers.

namespace halvane::service {

inline constexpr const char *ReplyOk = "ok";
inline constexpr const char *ReplyRefused = "is"; // the nick exists, the seat is taken
// Every failure: holds neither "ok" nor "is", and no "$", so every reader of
// the game takes it as a failure (or as "no place").
inline constexpr const char *ReplyFailed = "no";

} // namespace halvane::service
