#include "engine/ui/screen_button.h"

namespace engine {

void ScreenButton::update() {
  if (pointer().pressed) armed_ = isUnderPointer();
  if (pointer().released && std::exchange(armed_, false) && isUnderPointer()) onClick_();
}

// Only when it is drawn in front there: whatever covers it takes the touch.
bool ScreenButton::isUnderPointer() const { return isInFrontAt(pointer().position); }

}  // namespace engine
