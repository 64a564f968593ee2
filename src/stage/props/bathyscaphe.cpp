#include "stage/props/bathyscaphe.h"

namespace stage {
namespace {

constexpr Sorting kBody{kUnderBathyscaphe.layer, 10};  // shared by its pieces, which are added back to front

C_SeahorseEngine& addPropeller(Object& vessel) {
  constexpr Vec2 kShaft = px(-190, -64);
  Object& propeller = vessel.addChild("propeller", kShaft);
  for (const float degrees : {0.0f, 120.0f, 240.0f}) {
    addSprite(propeller, "seahorse/bathyscaphe/blade", kBody).object().setLocalRotation(fromEuler({degrees, 0, 0}));
  }
  addSprite(vessel, "seahorse/bathyscaphe/boss", kBody, {.at = kShaft});
  vessel.addChild("wake", kShaft)
      .add<Particles>({.picture = picture("fx/bubble"),
                       .sorting = kUnderBathyscaphe,
                       .rate = 7,
                       .playsOnEnable = true,
                       .area = {0, 0.14f},
                       .life = {0.9f, 1.5f},
                       .speed = {0.15f, 0.3f},
                       .heading = {165, 195},
                       .size = {0.25f, 0.6f},
                       .gravity = -0.25f});
  return propeller.add<C_SeahorseEngine>({.m_time = 0.8f});
}

}  // namespace

Bathyscaphe furnishBathyscaphe(Object& vessel) {
  // The hull reaches further to the bow than to the stern: drawn this much aft, it sits evenly over the claw and
  // leaves both the nose and the propeller inside a 4:3 screen at the side stops.
  constexpr Vec2 kAft = px(-20, 0);
  Object& body = vessel.addChild("body", kAft);
  addSprite(body, "seahorse/bathyscaphe/cabin", kBody);
  Skeleton& cub = addRig(body, "cub", kBody, {.at = px(68, -52), .scale = 0.62f});
  addSprite(body, "seahorse/bathyscaphe/glass", kBody);
  addSprite(body, "seahorse/bathyscaphe/hull", kBody);
  return {.cub = cub, .propeller = addPropeller(body)};
}

}  // namespace stage
