#pragma once
// Times a time-trial player reads while racing and on the level cards, to the hundredth:
// "0:38.75", "12:03.40". A clock never shows time it has not run, so hundredths are cut, not
// rounded (38.759 s reads 0:38.75). The claim panel keeps its own whole-second text.
#include <string>

namespace game {

std::string raceTimeText(float seconds);
// A gap to the best run, signed and to the hundredth: "-0.52" ahead, "+1.30" behind, "+0.00" level.
std::string raceGapText(float seconds);

}  // namespace game
