#pragma once
// One function per game sound, each synthesising its clip from scratch (deterministic, no files).
#include <memory>

namespace engine {
class AudioClip;
}

namespace scenes {

using ClipPtr = std::shared_ptr<const engine::AudioClip>;

// Loops: the last sample runs straight into the first.
// 1 s engine note with a 60 Hz firing tone; pitch 1 is a mid-range rev, the car's speed scales it.
ClipPtr makeEngineSound();
// 20 s of music: eight bars at 96 beats a minute, pad chords, bass, plucked arpeggio and drums.
ClipPtr makeMusicLoop();
// 1 s of tyre squeal; its volume follows how hard the tyres slide.
ClipPtr makeSkidSound();

// One-shots.
ClipPtr makeNitroSound();     // rushing burst when the boost fires
ClipPtr makeClickSound();     // button press
ClipPtr makeCoinSound();      // one tick of a coin counter; short so it can repeat quickly
ClipPtr makeStarSound();      // one star awarded
ClipPtr makeCompleteSound();  // level complete jingle
ClipPtr makeFailSound();      // level failed
ClipPtr makeGiftSound();      // gift collected
ClipPtr makePurchaseSound();  // something bought
// The car's own events, played louder the harder they are.
ClipPtr makeImpactSound();      // hitting something solid
ClipPtr makeLandingSound();     // the wheels meeting the road after a jump
ClipPtr makeCheckpointSound();  // a checkpoint passed
ClipPtr makeFinishSound();      // the finish line crossed

}  // namespace scenes
