#pragma once

#include <optional>

#include "shell/common/motions.h"

namespace game {

struct DragHolderData {
  Curve m_animCurve;  // the shape of a hop
  Object& mh_objHeld;
};

/// Lets the child pick something up and drop it, after which it hops into place or back home.
class DragHolder : public Behaviour<DragHolderData> {
 public:
  /// How a scene's thing is carried.
  struct Grip {
    std::string_view pickTag;
    Vec2 offset{};  // of the thing from the finger
    bool isAudible = true;
    /// A hop that starts away from where the thing was let go begins with a glide from there, rather than a jump.
    bool glidesIntoHop = false;
  };

  DragHolder(DragHolderData data, Grip grip) : Behaviour(std::move(data)), grip_(grip) {}

  /// Dragging is allowed from now on.
  virtual void f_SetTalkState(bool _state) { m_isFinishedTalking = _state; }
  bool f_GetTalkState() const { return m_isFinishedTalking; }
  bool f_GetFollowingState() const { return m_isFollowing; }
  bool f_GetDeliveryState() const { return m_isOnBoard; }
  /// Whether a press on the thing would pick it up now.
  bool canBePickedUp() const { return takesTouches() && !m_isFollowing; }

 protected:
  static constexpr Vec3 kHopHeight{0, 0.25f, 0};

  void resetDrag() {
    m_isFinishedTalking = m_isFollowing = m_isAnimated = m_isOnBoard = false;
    m_toFinger.reset();
  }

  /// Every press while the thing is free, before it is tested.
  virtual void onPress() {}
  virtual void onPickUp() = 0;
  /// `hits` are the colliders under the finger. It starts a routine that awaits a hop.
  virtual void onDrop(const Hits& hits) = 0;

  /// A second along the curve, with a thud half-way; no touch is taken meanwhile. Afterwards the thing is free.
  /// With `glidesIntoHop`, the way from where the thing is now to `from` is made up over the hop.
  Routine hop(Vec3 from, Vec3 to, float endScale = 1);
  /// The thing settles on `spot` from just above it, or glides there from the finger with `glidesIntoHop`.
  Routine settleOn(const Object& spot) { return hop(spot.position() + kHopHeight, spot.position()); }
  /// A hop after which the thing stands on `spot`, at the spot's size, and moves with it.
  Routine moveOnto(Object& spot, Vec3 from);

  void update() override;

  bool m_isFinishedTalking = false;
  bool m_isFollowing = false;  // from the pick-up to the end of the hop
  bool m_isAnimated = false;
  bool m_isOnBoard = false;  // delivered, for good

 private:
  bool takesTouches() const { return m_isFinishedTalking && !m_isAnimated && !m_isOnBoard; }
  void f_Follow() { mh_objHeld.setPosition({m_toFinger->next(pointer().position + grip_.offset, frameTime()), 0}); }

  Grip grip_;
  std::optional<DrawIn> m_toFinger;  // from where the thing was taken, for as long as it is held
};

}  // namespace game
