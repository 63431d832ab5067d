#pragma once
// The volumes and markers the game reacts to, with the names and tags it looks for:
//   "SpawnPoint"            plain object: where and which way the car starts
//   tag "checkpoint"        checkpoint0.. in track order, each with its gate
//   tag "NOS"               nitro pickups, named "NosPickup" (the name "NOS" is the nitro button's)
//   tag "Finish"            the finish line, with its arch and chequered strip
//   tag "FinishCameraPos"   where the finish camera films the car crossing
//   "TriggerEnter"/"TriggerExit"  start and end of a speed zone
//   tag "Enabler"           stunt enabler volumes
//   tag "gameover"          the fall volume under the track (every level has one)
#include "scenes/track/build_context.h"

namespace scenes {

void buildSpawnPoint(const BuildContext& ctx);
void buildCheckpoints(const BuildContext& ctx);
void buildNitroPickups(const BuildContext& ctx);
void buildFinish(const BuildContext& ctx);
void buildSpeedZones(const BuildContext& ctx);
void buildEnablers(const BuildContext& ctx);
void buildFallVolume(const BuildContext& ctx);

}  // namespace scenes
