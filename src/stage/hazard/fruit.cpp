/*
 * Gives a fruit object its two visuals, the picture and a hidden splash tinted with the kind's
 * juice.
 */
#include "stage/hazard/fruit.h"

namespace stage {

FruitData addFruitLook(Object& fruit, const FruitKind& kind, float scale) {
  // At a scale of 0.46 the splash gets 0.552, a fifth more than the picture.
  Skeleton& splash = addRig(fruit, "splash", {Layer::Actors, 1}, {.scale = 1.2f * scale}, {});
  splash.color = kind.juice;
  splash.mixTime = 0;
  splash.object().setActive(false);
  return {.mh_objFruitSprRend = addSprite(fruit, kind.picture, {Layer::Actors, 2}, {.scale = scale}),
          .mh_skelAnimationBlot = splash};
}

}  // namespace stage
