#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/clips.h"
#include "engine/scene/component.h"

namespace engine {

/// Plain state on the game's clock, which the host's mixer follows. Playing no clip plays nothing.
class SoundSource : public Component {
 public:
  /// One playing of one clip.
  struct Voice {
    std::uint64_t id;  // never used twice in a launch
    const Clip* clip;
    bool loops;
    double time = 0;  // seconds into the clip
  };

  const Clip* clip = nullptr;
  float volume = 1;
  bool loops = false;

  /// Plays `clip` from its start, cutting off what was playing.
  void play();
  /// Plays over whatever is playing.
  void playOneShot(const Clip* shot) { begin(shot, false); }
  void stop() { voices_.clear(); }

  bool isPlaying() const { return !voices_.empty(); }
  std::span<const Voice> voices() const { return voices_; }

 protected:
  void onEnable() override;
  void onDisable() override;
  void lateUpdate() override;

 private:
  void begin(const Clip* sound, bool looped);

  std::pmr::vector<Voice> voices_{pooledMemory()};
};

}  // namespace engine
