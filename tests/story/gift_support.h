#pragma once

#include "shell/common/hint_hand.h"
#include "story/kit/drag_hint.h"
#include "story/kit/speaker.h"
#include "support/game.h"

// For the scenes in which the gift box is dragged.

namespace tests {

inline constexpr Vec2 kOpenSky{-0.3f, 0.9f};

inline Vec2 middleOf(Game& game, std::string_view tag) { return centreOf(*game.tagged(tag).at(0)); }

inline bool waitForHand(Game& game, double seconds) {
  return game.waitUntil([&] { return game.the<HintHand>().isInSight(); }, seconds);
}

inline bool isPlaying(Game& game, std::string_view rig, std::string_view animation) {
  return game.object(rig).find<Skeleton>()->isPlaying(animation);
}

inline bool hasOpenCloud(Game& game, std::string_view speaker) {
  return game.object(speaker).find<Speaker>()->sceneData().mc_TalkCloudScale->object().localScale().x > 0.001f;
}

/// Drags the box to `tag` as soon as that is allowed, and waits for the end of its hop.
inline void deliverBox(Game& game, std::string_view tag) {
  auto& holder = game.the<DragHolder>();
  ASSERT_TRUE(game.waitUntil([&] { return holder.canBePickedUp(); }, 15));
  game.drag(middleOf(game, "box"), middleOf(game, tag));
  ASSERT_TRUE(game.waitUntil([&] { return holder.f_GetDeliveryState(); }, 1.1));
}

}  // namespace tests
