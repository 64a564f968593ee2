#include "engine/platform/pointer_input.h"

#include <algorithm>

namespace engine {
namespace {

// Small children hold a tablet with a thumb on the glass, so a finger that rests gives way to a new one.
constexpr float kRestTime = 1;        // seconds
constexpr float kRestRadius = 0.05f;  // world units that a resting finger may tremble

}  // namespace

// Room for those ahead and for the press, move and release of the newest tap.
PointerInput::PointerInput(std::function<PressJudgement()> judge) : judge_(std::move(judge)) {
  events_.reserve(kMostAhead + 3);
}

void PointerInput::press(Finger finger, Vec2 position) {
  if (primary_ && primary_ != finger && restingFor_ < kRestTime) return;
  cancel();
  primary_ = finger;
  restingAt_ = position;
  restingFor_ = 0;
  makeRoom();
  events_.push_back({Event::Kind::press, position, frame_, judge_ ? judge_() : PressJudgement{}});
}

void PointerInput::move(Finger finger, Vec2 position) {
  if (primary_ != finger) return;
  if (distance2D(position, restingAt_) > kRestRadius) {
    restingAt_ = position;
    restingFor_ = 0;
  }
  if (!events_.empty() && events_.back().kind == Event::Kind::move) events_.pop_back();
  events_.push_back({Event::Kind::move, position, frame_});
}

void PointerInput::release(Finger finger) {
  if (primary_ == finger) cancel();
}

void PointerInput::cancel() {
  if (primary_) events_.push_back({Event::Kind::release, {}, frame_});
  primary_.reset();
}

// The oldest whole taps, press to release, make way. What is left of a gesture under way stays, so that the game sees
// its release. A new press has just released the last, so every press that waits has its release behind it.
void PointerInput::makeRoom() {
  auto press = std::ranges::find(events_, Event::Kind::press, &Event::kind);
  while (events_.size() > kMostAhead && press != events_.end()) {
    const auto release = std::ranges::find(press, events_.end(), Event::Kind::release, &Event::kind);
    press = events_.erase(press, release + 1);
  }
}

// One event a frame: even the quickest flick is seen pressed, then moved, then released.
Pointer PointerInput::next(float seconds) {
  restingFor_ += seconds;
  ++frame_;
  pointer_.pressed = pointer_.released = false;
  if (events_.empty()) return pointer_;

  const Event event = events_.front();
  events_.erase(events_.begin());
  pointer_.pressed = event.kind == Event::Kind::press;
  pointer_.released = event.kind == Event::Kind::release;
  pointer_.held = !pointer_.released;
  pointer_.madeAfter = event.madeAfter;
  if (pointer_.pressed) pointer_.madeUnder = event.judgement;
  if (pointer_.held) pointer_.position = event.position;
  return pointer_;
}

}  // namespace engine
