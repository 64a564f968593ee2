/*
 * Gives the story ships their passages: one sails out and changes the scene, the other sails in
 * and reports when it has arrived.
 */
#include "story/kit/story_ships.h"

#include "shell/game_scenes.h"

namespace game {
namespace {

constexpr float kRate = 0.25f;

}  // namespace

void SailOutShip::f_MoveOut() {
  start("moveOut", sail({.toX = 1.5f, .rate = kRate, .shape = ease::coserp, .spray = {{0, 2}}, .leavesAfter = 0.5f}));
}

void SailOutShip::leaveScene() {
  // Needs a SceneRoot above the ship, whose type names the scene being left.
  const SceneType here = object().findAbove<SceneRoot>()->f_GetSceneType();
  C_GameScenes::f_ChangeScene(here, destination_.scene, destination_.isFirstTime, kCompleted);
}

void SailInShip::f_StartTilting() {
  // Cleared before the passage, so a script waiting for port cannot pass on an earlier arrival.
  m_isInPort = false;
  Ship::f_StartTilting();
  f_MoveIn();
}

Routine SailInShip::moveIn() {
  const Passage intoPort{.fromX = -3, .toX = 0, .rate = kRate, .shape = ease::sinerp, .spray = {{1, 0}}};
  co_await sail(intoPort);
  m_isInPort = true;
}

}  // namespace game
