/*
 * Runs an open view frame by frame: it ages and grows the card, fires the delayed action once due,
 * then turns the touch into a tap.
 */
#include "services/plugins/view.h"

namespace plugins {
namespace {

constexpr float kGrowTime = 0.15f;  // seconds
constexpr float kFirstScale = 0.85f;
constexpr float kSqueezed = 0.92f;

}  // namespace

void View::after(float seconds, std::function<void()> action) {
  dueAge_ = seconds;
  whenDue_ = std::move(action);
}

void View::systemFrame(const Pointer& touch) {
  age_ += frameTime();
  grow();
  // The action is cleared before it runs, so that it may call after() itself. The new time still
  // counts from the opening of the view, not from that call.
  if (whenDue_ && age_ >= dueAge_) std::exchange(whenDue_, nullptr)();
  follow(touch);
}

void View::grow() {
  if (parts_.card) parts_.card->setLocalScale(flatScale(lerp(kFirstScale, 1, smoothstep(age_ / kGrowTime))));
}

// A touch that was down before the view opened presses nothing.
void View::follow(const Pointer& touch) {
  if (touch.pressed) pressed_ = buttonAt(touch.position);
  if (!pressed_) return;
  Object& button = *parts_.buttons[*pressed_];
  button.setLocalScale(flatScale(touch.held ? kSqueezed : 1));
  if (touch.held) return;
  // pressed_ is emptied before onTap runs. A touch that ends without a release, or off its button,
  // has its button's scale restored but taps nothing.
  const std::optional<int> tapped = std::exchange(pressed_, std::nullopt);
  if (touch.released && buttonAt(touch.position) == tapped) onTap(*tapped);
}

std::optional<int> View::buttonAt(Vec2 point) const {
  const auto found = std::ranges::find_if(parts_.buttons, [point](const Object* button) {
    return button->find<Collider>()->shape().overlaps({.centre = point});
  });
  if (found == parts_.buttons.end()) return std::nullopt;
  return static_cast<int>(found - parts_.buttons.begin());
}

}  // namespace plugins
