#include "engine/ui/screen_button.h"

#include "engine/physics/collider.h"

namespace engine {

void ScreenButton::update() {
  if (pointer().pressed) armed_ = isUnderPointer();
  if (pointer().released && std::exchange(armed_, false) && isUnderPointer()) onClick_();
}

// Only when it is drawn in front there: whatever covers it takes the touch.
bool ScreenButton::isUnderPointer() const {
  const Hits hits = hitsAt(pointer().position);
  return !hits.empty() && &hits.front()->object() == &object();
}

}  // namespace engine
