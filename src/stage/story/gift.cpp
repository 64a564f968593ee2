/*
 * Supplies the parts around the gift box that several scenes share: its collider and twinkles,
 * chimney smoke, and the data for the hint that shows how to drag it. The hint takes its two ends
 * as functions instead of fixed points, so they can be asked again whenever they are needed.
 */
#include "stage/story/gift.h"

namespace stage {

void makeDraggable(C_Box& box) {
  // The collider is centred 0.12 above the box's origin, so it spans -0.13 to 0.37 in height.
  addCollider(box.object(), "box", Box{.size = {0.46f, 0.5f}, .centre = {0, 0.12f}});
  addTwinkles(box.object(), {0, 0.17f}, {0.32f, 0.26f});
}

void addTwinkles(Object& parent, Vec2 at, Vec2 area) {
  parent.addChild("twinkles", at)
      .add<Particles>({.picture = picture("fx/sparkle"),
                       .sorting = {Layer::FrontalEnvironment, 11},
                       .colors = {kWhite, rgb(0xfff3a8)},
                       .rate = 2.5f,
                       .playsOnEnable = true,
                       .area = area,
                       .life = {0.7f, 1.1f},
                       .speed = {0.02f, 0.06f},
                       .heading = {70, 110},
                       .size = {0.4f, 0.8f},
                       .fadeIn = 0.3f,
                       .fadeOut = 0.5f});
}

void addSmoke(Object& parent, Vec2 at, Sorting sorting, Color color) {
  parent.addChild("smoke", at)
      .add<Particles>({.picture = picture("fx/dot"),
                       .sorting = sorting,
                       .colors = {color},
                       .rate = 1.8f,
                       .playsOnEnable = true,
                       .startsFull = true,
                       .life = {3, 3.6f},
                       .speed = {0.07f, 0.09f},
                       .heading = {60, 80},
                       .size = {0.8f, 1.1f},
                       .endSize = 2.6f,
                       .fadeOut = 0.8f});
}

std::function<Vec3()> deckOf(const ShipsPool& ships) {
  // Looks up the current ship at every call, so the answer stays right after another ship is
  // chosen. The pool is captured by reference and must outlive the function.
  return [&ships] { return ships.f_GetCurrentShip().f_GetBoxSpot().position(); };
}

std::function<Vec3()> placeOf(const Object& point) {
  // Captures a reference too: `point` has to live as long as the function does.
  return [&point] { return point.position(); };
}

DragHintData dragHint(Link<DragHolder> holder, std::function<Vec3()> from, std::function<Vec3()> to, float timer) {
  return {.mc_Holder = std::move(holder),
          .m_from = std::move(from),
          .m_to = std::move(to),
          .m_timer = timer,
          .m_maxSpeed = 0.8f,
          .m_smoothTime = 0.25f};
}

}  // namespace stage
