#include "engine/ui/screen_button.h"

#include "engine/physics/collider.h"

namespace engine {

void ScreenButton::update() {
  if (pointer().pressed) armed_ = isUnderPointer();
  if (pointer().released && std::exchange(armed_, false) && isUnderPointer()) onClick_();
}

bool ScreenButton::isUnderPointer() const {
  return std::ranges::any_of(hitsAt(pointer().position), [this](Collider* hit) { return &hit->object() == &object(); });
}

}  // namespace engine
