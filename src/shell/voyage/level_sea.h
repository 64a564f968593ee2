#pragma once

#include <optional>

#include "shell/scene_root.h"
#include "shell/voyage/lanes.h"
#include "shell/voyage/tasks_bar.h"

namespace game {

struct LevelSeaData {
  C_SeaLanes& mc_SeaLanes;
  C_SeaShipsPool& mc_SeaShipsPool;
  C_SeaPlayer& mc_SeaPlayer;
  C_Speedo& mc_Speedo;
  C_SeaTasksBar& mc_SeaTasksBar;
  C_SeaWeatherFadder& mc_SeaWeatherFadder;
  C_NightSky& mc_NightSky;
};

/// The sea hub. Loading it plans a voyage of six stops, which it keeps while it is off during each of them.
class C_LevelSea : public Behaviour<LevelSeaData, SceneRoot> {
 public:
  using Behaviour::Behaviour;

  /// Sails on after a stop that was won, or else to the same stop again.
  void f_ReturnToScene(bool _isCompleted);
  /// The next voyage will begin at the stop, and the variant, to which `scene` belongs, as if it had just been reached.
  void planFirstStop(SceneType scene) { firstStop_ = Stop::containing(scene); }

  /// How many stops are done, which is also the index of the next one.
  size_t f_GetCurentGameNumber() const { return m_currentGame; }
  void f_ResetCurrentGameNumber() { m_currentGame = 0; }
  void f_IncreaseCurrentGameNumber() { ++m_currentGame; }
  void f_DecreaseCurrentGame() { --m_currentGame; }

  const GamesSet& f_GetGamesSet() const { return mm_GamesSet; }
  SceneType f_GetNextScene() const { return mm_GamesSet.at(m_currentGame).firstScene(); }

 private:
  void f_ResetLevel() override;
  void f_StartLevel(const SceneArgs& args) override;
  void f_CreateGamesSet();
  void putFirst(Stop stop);
  /// The icon of the stop just completed.
  size_t f_GetTask() const { return mm_GamesSet.at(m_currentGame - 1).task(); }

  size_t m_currentGame = 0;
  GamesSet mm_GamesSet{};
  std::optional<Stop> firstStop_;
};

}  // namespace game
