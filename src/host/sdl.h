#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace host {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(char* text) const { SDL_free(text); }
  void operator()(SDL_Locale* locales) const { SDL_free(locales); }
};

template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

/// An error that ends in SDL's own reason.
inline std::runtime_error sdlError(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

/// Keeps one of SDL's subsystems going, if it can be started.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() {
    if (running_) SDL_QuitSubSystem(flag_);
  }

  bool isRunning() const { return running_; }
  /// Leaves the subsystem to end with the process.
  void leaveRunning() { running_ = false; }

 private:
  Uint32 flag_;
  bool running_;
};

}  // namespace host
