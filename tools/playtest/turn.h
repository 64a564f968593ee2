#pragma once

#include <deque>

#include "shell/common/game.h"

namespace playtest {

using namespace engine;

/// How the autoplayer plays.
struct Style {
  bool isPatient = false;                        // acts only once a hint shows, in scenes that have one
  game::ShipType ship = game::ShipType::ship_0;  // its choice
};

/// A tap, a drag, or a pause.
struct Gesture {
  float duration;  // seconds
  bool touches = false;
  Vec2 from{};
  Vec2 to{};
  float elapsed = 0;
  bool hasArrived = false;
};

inline Vec2 centreOf(const Collider& collider) { return collider.shape().centre; }

/// One look at a scene. The autoplayer may read anything, but acts only by gestures, which are then made in order
/// before the next turn.
class Turn {
 public:
  Turn(const Object& root, const Style& style, std::deque<Gesture>& gestures)
      : root_(root), style_(style), gestures_(gestures) {}

  const Style& style() const { return style_; }
  bool isPatient() const { return style_.isPatient; }
  /// True for a patient player while no hint hand is in sight.
  bool waitsForHint() const;

  /// The scene's first component of a class, or all of them, on or off.
  template <class T>
  const T& the() const {
    return *root_.findAll<T>().at(0);
  }
  template <class T>
  std::vector<T*> all() const {
    return root_.findAll<T>();
  }
  /// Null if no such object is on.
  const Object* named(std::string_view name) const;
  /// The enabled colliders with that tag whose middle is on the screen.
  std::vector<const Collider*> touchable(std::string_view tag) const;

  /// Points beyond the screen are touched at its edge.
  void tap(Vec2 at) { drag(at, at, kTapTime); }
  void drag(Vec2 from, Vec2 to, float seconds = kDragTime);
  void pause(float seconds) { gestures_.push_back({.duration = seconds}); }

 private:
  static constexpr float kTapTime = 0.06f;
  static constexpr float kDragTime = 0.6f;

  const Object& root_;
  const Style& style_;
  std::deque<Gesture>& gestures_;
};

}  // namespace playtest
