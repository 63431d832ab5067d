#pragma once
// How a native dialog ended; the values are the game's (OK = 0 ... CLOSED = 6).
namespace platform {

enum class MessageState { OK = 0, YES = 1, NO = 2, RATED = 3, REMIND = 4, DECLINED = 5, CLOSED = 6 };

}  // namespace platform
