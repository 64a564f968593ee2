#pragma once

#include <future>
#include <optional>
#include <stop_token>

#include "engine/platform/log.h"
#include "host/mixer.h"
#include "host/sdl.h"

namespace host {

/// The sound device. The clips load in the background; until then, and with no device, the game is silent.
class Speaker {
 public:
  explicit Speaker(const engine::Clips& clips);
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

  /// Once a frame.
  void follow(engine::World& world);

 private:
  void open(const engine::Log& log);

  std::stop_source stopLoading_;  // at the end, so that quitting waits for one clip at most
  std::future<SoundBank> loading_;
  std::optional<Mixer> mixer_;
  std::optional<Subsystem> audio_;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace host
