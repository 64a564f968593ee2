#pragma once

#include <cstdint>
#include <map>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/assets/clips.h"

namespace host {

/// Every clip in memory: tunes stay compressed and are decoded as they play, the rest is decoded now.
class SoundBank {
 public:
  struct Sound {
    std::string compressed;
    std::vector<std::int16_t> samples;
    int channels = 0;
  };

  /// Stops between two clips once `stop` is asked, and holds those it had by then.
  explicit SoundBank(const engine::Clips& clips, const std::stop_token& stop = {});

  /// Null if the clip could not be decoded.
  const Sound* find(const engine::Clip& clip) const;
  /// The names of the clips that could not be decoded, which stay silent.
  const std::vector<std::string>& damaged() const { return damaged_; }
  size_t bytes() const;

 private:
  std::map<const engine::Clip*, Sound> sounds_;
  std::vector<std::string> damaged_;
};

}  // namespace host
