#pragma once

#include <cstdint>
#include <string>

#include "app/assets.h"

namespace playtest {

struct ToddlerVisit {
  double seconds = 0;  // of random play, without the autoplayer's voyage afterwards
  long frames = 0;
  std::string failure;  // empty if all went well
};

/// Lets a small child loose on one launch for up to `seconds`: random taps, drags, swipes and Back, at uneven frame
/// times, on a screen and from a scene that the seed picks. It checks every frame that exactly one root is on, the
/// lock frees and nothing is NaN, and afterwards that the autoplayer can finish the voyage from wherever it stands.
ToddlerVisit letToddlerPlay(const app::Assets& assets, std::uint64_t seed, double seconds);

}  // namespace playtest
