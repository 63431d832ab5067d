#pragma once
// A sound source on a scene object: plays its clip (looped or once), extra one-shots, and can be
// stopped, muted and turned down. It talks to the World's AudioDevice service; without one it is
// silent. Hiding the object stops what it plays, as on a phone engine.
#include <memory>
#include <vector>

#include "engine/audio/voice_params.h"
#include "engine/core/component.h"

namespace engine {

class AudioClip;
class AudioDevice;

class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;
  AudioGroup group = AudioGroup::Effects;
  bool ignoreListenerPause = false;  // keeps playing through the global pause

  void Play();
  void Stop();
  void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1.0f);
  bool isPlaying() const;

  // Setters that reach a voice already playing.
  void setVolume(float v);
  void setPitch(float p);
  void setMute(bool m);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  AudioDevice* device() const;
  VoiceParams params(float volumeScale, bool looping) const;
  VoiceId voice_{};
  std::vector<VoiceId> oneShots_;
};

}  // namespace engine
