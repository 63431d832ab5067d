#pragma once
// Script commands that act on the platform overlays as the player would, headless or in the
// window (they call the same service operations the overlays' buttons do):
//
//   ad close | ad skip             press the full-screen ad's button (shown ones only)
//   ad viewer auto|manual          who closes full-screen ads (see AdViewerPolicy)
//   ad fill admob|tamsel RATE      the network's fill rate, 0..1, for the loads from now on
//   ad state                       one line per slot: each network's full-screen ad and banners
//   signin accept|cancel           answer the games service's sign-in sheet
//   dialog yes|no                  answer the topmost native dialog
//   review rate N|dismiss          rate 1..5 stars on the review sheet, or close it unrated
//
// Acting on something not on screen prints "<command>: not shown" and the script goes on; a bad
// argument stops it (ScriptError).
//
//   platform::addOverlayScriptCommands(runner, harness.world());
namespace engine {
class ScriptRunner;
class World;
}  // namespace engine

namespace platform {

// The world must outlive the runner's use of the commands.
void addOverlayScriptCommands(engine::ScriptRunner& runner, engine::World& world);

}  // namespace platform
