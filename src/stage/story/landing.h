#pragma once

#include "stage/props/sea.h"
#include "stage/props/story.h"
#include "stage/story/gift.h"
#include "story/ending/finale.h"
#include "story/ending/gift_holder.h"

// The place where every voyage ends: a headland on the right, with a jetty for the ship.

namespace stage {

inline constexpr Berth kLandingBerth{.at = {-0.74f, -0.74f}, .scale = 0.8f};
inline constexpr Vec2 kOnTheJetty{0.14f, -0.5f};
/// The middle of the cottage's doorstep.
inline constexpr Vec2 kCottage{0.77f, -0.27f};
/// Where a cord can be tied to the apple trees.
inline constexpr Vec2 kNearTreeTop{1.62f, 0.3f};
inline constexpr Vec2 kFarTreeTop{2.3f, 0.2f};

/// Buildings stand behind the headland's crest, and all of it lies behind a box that rests on `Layer::Background`.
inline constexpr Sorting kBuildings{Layer::Background, -8};
inline constexpr Sorting kFairyLights{Layer::Background, -2};
/// The opened box. What lies in it comes between these two.
inline constexpr Sorting kBoxBack{Layer::FrontalEnvironment, 1};
inline constexpr Sorting kBoxFront{Layer::FrontalEnvironment, 3};

/// The sea, the headland and its garden, in the colour of the hour's `light`.
void addHeadland(Object& root, Mood mood, Vec2 sun, Color light);

/// The ship and the way that its box takes. The scene binds `help`.
struct Landing {
  Fleet fleet;
  EndingShipsPool& ships;
  Object& boxPoint;
  Link<DragHint> help = Link<DragHint>::later();

  GiftHolderData gift() const { return {*fleet.box, boxPoint, ships, help}; }
  DragHintData hint(GiftHolder& holder, float timer) const {
    return dragHint(holder, deckOf(ships), placeOf(boxPoint), timer);
  }
};

/// Makes the box easy to see and to take, and lets a drop on or near whoever waits for it find `dropTag`.
Object& addBoxPoint(Object& root, const Fleet& fleet, std::string dropTag);

template <class Pool>
Landing addLanding(Object& root, std::string dropTag) {
  const Fleet fleet = addFleet(root, kLandingBerth);
  return {fleet, addShipsPool<Pool>(fleet), addBoxPoint(root, fleet, std::move(dropTag))};
}

/// On the jetty, facing the ship, with a cloud that shows `said`.
Speaker& addGrandparent(Object& root, std::string_view rigName, std::string_view said);
/// The cub, with a cloud that shows `said`.
SpeakerData cubSaying(const Landing& landing, std::string_view said);

/// A burst of coloured sparkles, each time it is played.
Particles& addSparks(Object& parent, Vec2 at, Range heading);

/// The sheet's `back` and `front` on the box point.
FinaleData addOpenedBox(Object& root, const std::string& sheet);

}  // namespace stage
