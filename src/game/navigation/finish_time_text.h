#pragma once
// The finishing time as the complete panel writes it: whole minutes, " : ", then the remaining
// seconds rounded to a whole number with at least two digits ("2 : 06" for 125.6 s). A remainder
// of 59.5 s or more rounds up to "60", as the panel always has.
#include <string>

namespace game {

std::string finishTimeText(float seconds);

}  // namespace game
