#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/platform/pointer.h"

namespace engine {

/// Turns the host's fingers and mouse into one primary pointer. Positions are in world units.
class PointerInput {
 public:
  using Finger = std::int64_t;

  /// A new press waits behind at most this many events, each of which takes a frame, so a flood of taps never delays
  /// the next by more than a few frames.
  static constexpr size_t kMostAhead = 4;  // events
  /// `judge` tells how things stand as each press is made; without one, nothing is locked and nothing lies on top.
  explicit PointerInput(std::function<PressJudgement()> judge = {});

  void press(Finger finger, Vec2 position);
  void move(Finger finger, Vec2 position);
  void release(Finger finger);
  /// A cancelled touch or lost focus.
  void cancel();

  /// The pointer for a new frame, `seconds` after the last. Each press and release has a frame of its own, and a press
  /// waits a few frames at most: older taps that still wait are dropped for it.
  Pointer next(float seconds);
  /// The frames handed on so far. Each event is stamped with the count at which it was made.
  std::uint64_t frame() const { return frame_; }

 private:
  struct Event {
    enum class Kind { press, move, release } kind;
    Vec2 position;
    std::uint64_t madeAfter;     // frame
    PressJudgement judgement{};  // of a press
  };

  void makeRoom();

  std::function<PressJudgement()> judge_;
  std::vector<Event> events_;
  std::optional<Finger> primary_;
  Vec2 restingAt_{};
  float restingFor_ = 0;  // seconds
  std::uint64_t frame_ = 0;
  Pointer pointer_;
};

}  // namespace engine
