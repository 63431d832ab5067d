#pragma once
// The one palette of every screen: menus, navigation, the driving HUD and its panels.
#include "engine/ui/color.h"

namespace scenes::kit {

// An inline namespace, so a screen can take only the colours with `using namespace kit::palette`.
inline namespace palette {
using engine::Color;

// Cards and panels.
inline constexpr Color kCard{0.07f, 0.1f, 0.19f, 0.96f};
inline constexpr Color kCardRim{0.25f, 0.42f, 0.8f, 1};
inline constexpr Color kDim{0, 0, 0, 0.6f};     // behind a modal panel
inline constexpr Color kShade{0, 0, 0, 0.5f};   // a pill over the 3D view
inline constexpr Color kInset{0.03f, 0.05f, 0.11f, 0.85f};
inline constexpr Color kBar{0.04f, 0.06f, 0.12f, 0.78f};
inline constexpr Color kPill{0.09f, 0.13f, 0.25f, 0.92f};
inline constexpr Color kTrack{0.13f, 0.17f, 0.28f, 1};  // the empty part of a bar or slider
inline constexpr Color kBarFill{0.2f, 0.62f, 1.0f, 1};  // loading bars and the nitro gauge

// Buttons and highlights.
inline constexpr Color kGreen{0.16f, 0.7f, 0.3f, 1};
inline constexpr Color kOrange{0.97f, 0.55f, 0.08f, 1};
inline constexpr Color kRed{0.85f, 0.2f, 0.2f, 1};
inline constexpr Color kBlue{0.16f, 0.45f, 0.92f, 1};
inline constexpr Color kSteel{0.2f, 0.27f, 0.42f, 1};
inline constexpr Color kGold{1.0f, 0.82f, 0.2f, 1};

// Secondary text.
inline constexpr Color kSoft{0.78f, 0.84f, 0.95f, 1};
}  // namespace palette

}  // namespace scenes::kit
