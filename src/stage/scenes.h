/*
 * Declares the builders of the game's scenes, which all have one signature: the root to furnish
 * goes in, and its `SceneRoot` comes out. One function pointer type therefore fits them all, and a
 * new scene should keep to that shape. The result is a reference, so a builder has no null with
 * which to report failure.
 */
#pragma once

#include "shell/scene_root.h"

// One builder a scene. Each furnishes a root object that is still switched off; the Back button is added for it.

namespace stage {

game::SceneRoot& buildMainMenu(engine::Object& root);
game::SceneRoot& buildSelectShip(engine::Object& root);
game::SceneRoot& buildLevelSea(engine::Object& root);
game::SceneRoot& buildLevelDrown(engine::Object& root);
game::SceneRoot& buildLevelCollect(engine::Object& root);
game::SceneRoot& buildLevelStorm(engine::Object& root);
game::SceneRoot& buildLevelLost(engine::Object& root);
game::SceneRoot& buildLevelVillage(engine::Object& root);
game::SceneRoot& buildLevelFishing(engine::Object& root);
game::SceneRoot& buildLevelPirates(engine::Object& root);
game::SceneRoot& buildLevelTornado(engine::Object& root);
game::SceneRoot& buildLevelCrabs(engine::Object& root);
game::SceneRoot& buildLevelSeahorse(engine::Object& root);
game::SceneRoot& buildLevelOctopus(engine::Object& root);
game::SceneRoot& buildTalkStart(engine::Object& root);
game::SceneRoot& buildTalkCollect(engine::Object& root);
game::SceneRoot& buildTalkLost(engine::Object& root);
game::SceneRoot& buildTalkFishing(engine::Object& root);
game::SceneRoot& buildTalkSeahorse(engine::Object& root);
game::SceneRoot& buildTalkSeahorseEnd(engine::Object& root);
game::SceneRoot& buildTalkOctopus(engine::Object& root);
game::SceneRoot& buildTalkOctopusEnd(engine::Object& root);
game::SceneRoot& buildTalkEnd(engine::Object& root);
// The two boxes have a builder each instead of sharing one with a number to choose by, since an
// extra parameter would break the common signature.
game::SceneRoot& buildTalkEndBox0(engine::Object& root);
game::SceneRoot& buildTalkEndBox1(engine::Object& root);

}  // namespace stage
