/*
 * A press on the tagged thing picks it up, holding moves it, and letting go passes the colliders
 * under the finger to onDrop. The subclass then starts a hop, whose end clears the flags and frees
 * the thing for another press.
 */
#include "shell/common/drag_holder.h"

#include "shell/audio/audio.h"

namespace game {
namespace {

// A thing that a finger takes away from its middle glides under the finger in an eighth of a second.
constexpr float kTakeUpRate = 8;

}  // namespace

void DragHolder::update() {
  if (!takesTouches()) return;
  if (pointer().pressed) {
    if (m_isFollowing) return;
    onPress();
    if (!hitsAt(pointer().position).tagged(grip_.pickTag)) return;
    m_isFollowing = true;
    m_toFinger.emplace(mh_objHeld.position(), kTakeUpRate);
    if (grip_.isAudible) C_Audio::f_PlayFX(Fx::BoxPickUp);
    onPickUp();
  } else if (pointer().held && m_isFollowing) {
    f_Follow();
  } else if (pointer().released && m_isFollowing) {
    onDrop(hitsAt(pointer().position));
  }
}

Routine DragHolder::hop(Vec3 from, Vec3 to, float endScale) {
  m_isAnimated = true;
  const Vec3 scale = mh_objHeld.localScale();
  // Let go at x = 3 with a hop from x = 1, the thing has a lag of 2: it starts at 3, and the lag
  // fades to nothing by the end.
  const Vec3 lag = grip_.glidesIntoHop ? mh_objHeld.position() - from : Vec3{0};
  bool hasThudded = !grip_.isAudible;
  co_await animate(1, [&](float step) {
    const float way = m_animCurve(step);
    mh_objHeld.setPosition(lerp(from, to, way) + lag * (1 - smoothstep(step)));
    mh_objHeld.setLocalScale(scale * flatScale(lerp(1, endScale, way)));
    // The exchange lets the thud sound once, though many steps pass the half.
    if (step >= 0.5f && !std::exchange(hasThudded, true)) C_Audio::f_PlayFX(Fx::BoxPutDown);
  });
  m_isFollowing = m_isAnimated = false;
}

Routine DragHolder::moveOnto(Object& spot, Vec3 from) {
  co_await hop(from, spot.position(), spot.scale().y / mh_objHeld.scale().y);
  mh_objHeld.standOn(spot);
}

}  // namespace game
