/*
 * Resets the course, the rider and the tips, then starts the course and the underwater sound loop.
 */
#include "games/hazard/octopus/level_octopus.h"

#include "shell/audio/audio.h"

namespace game {

void C_LevelOctopus::f_ResetLevel() {
  mc_OctopusRocksPool.f_ResetPool();
  mc_OctopusBear.f_ResetLevel();
  mc_OctopusHelp.f_ResetLevel();
}

void C_LevelOctopus::f_StartLevel(const SceneArgs&) {
  mc_OctopusRocksPool.f_StartLevel();
  C_Audio::f_PlayPermanentLoop(Loop::Underwater);
}

}  // namespace game
