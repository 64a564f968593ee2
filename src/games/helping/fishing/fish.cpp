/*
 * Moves one fish between the two borders until the net takes it. moveFish makes random hops
 * towards the far side, then puts the fish in the pool's queue there and hides it until f_MoveFish
 * is called again. A touch of the net replaces that routine with followNet, so a caught fish is no
 * longer queued. followNet brings it to the bag, sends off the star and shrinks the fish away.
 */
#include "games/helping/fishing/fish.h"

#include "games/helping/fishing/fishes_pool.h"
#include "shell/common/motions.h"

namespace game {
namespace {

constexpr float kBeyondBorder = 0.1f;  // how far a hop may reach, so that one of them crosses it
constexpr Vec3 kFacingLeft{0, 180, 0};
constexpr float kStartleTime = 0.1f;  // seconds until the net has closed
constexpr float kShrinkRate = 4;

}  // namespace

float C_FishingFish::randomDepth() const {
  return random().real(mc_FishingBorders.f_GetBottom(), mc_FishingBorders.f_GetTop());
}

void C_FishingFish::f_SetSide(Side side) {
  m_side = side;
  const float x = side == Side::left ? mc_FishingBorders.f_GetLeft() : mc_FishingBorders.f_GetRight();
  object().setPosition2D({x, randomDepth()});
}

void C_FishingFish::f_MoveFish() {
  object().setActive(true);
  object().setRotation(m_side == Side::right ? fromEuler(kFacingLeft) : kNoRotation);
  start("moveFish", moveFish());
}

Vec3 C_FishingFish::f_GetNextPoint() const {
  const Vec3 at = object().position();
  // The next x is never behind the fish. With the right border at 2, a fish at 1 draws from 1 to
  // 2.1, and a draw of 2 or more ends the crossing.
  const float x = m_side == Side::left ? random().real(at.x, mc_FishingBorders.f_GetRight() + kBeyondBorder)
                                       : random().real(mc_FishingBorders.f_GetLeft() - kBeyondBorder, at.x);
  return {x, randomDepth(), at.z};
}

Routine C_FishingFish::moveFish() {
  Vec3 point{};
  do {
    point = f_GetNextPoint();
    co_await travel(object(), point, f_GetSpeed());
  } while (point.x > mc_FishingBorders.f_GetLeft() && point.x < mc_FishingBorders.f_GetRight());

  // The border it reached becomes the one it enters from, so the next f_MoveFish turns it round.
  m_side = point.x <= mc_FishingBorders.f_GetLeft() ? Side::left : Side::right;
  mc_FishingFishesPool->enqueue(*this, m_side);
  object().setActive(false);
}

bool C_FishingFish::isInView() const {
  const Rect body = mh_skelAnimation.bounds();
  return body.min.x >= -screen().halfWidth() && body.max.x <= screen().halfWidth();
}

void C_FishingFish::onTrigger(Collider& other) {
  if (!other.hasTag("net") || !isInView()) return;
  // Keeps the same fish from being counted twice by the net.
  mh_collider.setEnabled(false);
  mc_FishingNet.f_IncreaseCatchedNumber();
  f_FollowNet();
}

void C_FishingFish::f_FollowNet() {
  stop("moveFish");
  start("followNet", followNet());
}

Routine C_FishingFish::followNet() {
  mh_skelAnimation.loop("catch");
  co_await seconds(kStartleTime);
  co_await mc_FishingNet.carry(object(), [this] { return mc_FishingNet.f_GetBagPosition(); });
  mc_FishingNet.f_ThrowStar();
  co_await resize(object(), Vec3{1}, flatScale(0), kShrinkRate);
  object().setActive(false);
}

}  // namespace game
