#pragma once

#include "shell/common/speedo.h"
#include "shell/voyage/markers.h"
#include "shell/voyage/sea_ship.h"
#include "shell/voyage/stops.h"

namespace game {

struct SeaLanesData {
  Object& mh_objIslandsLaneTransf;
  Object& mh_objGamesLaneTransf;
  Object& mh_objAnimalsLaneTransf;
  std::vector<Template<Object>> mm_objIslands;                  // at least one for each stop
  std::array<Template<C_SeaGameType>, kStopCount> mm_objGames;  // by `StopType`
  std::vector<Template<Object>> mm_objAnimals;
  float m_startIslandsPoint;  // world x of the first of each lane
  float m_startGamesPoint;
  float m_startAnimalsPoint;
  float m_stepDistance;     // between neighbours; the markers meet the ship only if this is `kLegLength`
  float m_speed;            // units a second at full lever
  float m_landingDistance;  // units before the lighthouse in which the sea slows to a stop; less than the dusk's
  C_SeaPlayer& mc_SeaPlayer;
  C_Speedo& mc_Speedo;
  C_SeaShipsPool& mc_SeaShipsPool;
  C_NightSky& mc_NightSky;
  Link<C_LevelSea> mc_LevelSea;
};

/// The world that slides past the ship: islands, stop markers and sea animals. Its own object is what moves.
class C_SeaLanes : public Behaviour<SeaLanesData> {
 public:
  /// In units sailed.
  static constexpr float kFirstLegLength = 8;
  static constexpr float kLegLength = 6;
  static constexpr float kLastLegLength = 4;  // from the last stop to the lighthouse
  static constexpr float kVoyageLength =
      kFirstLegLength + kLegLength * static_cast<float>(kStopCount - 1) + kLastLegLength;

  /// Throws if there are fewer islands than stops, as a stop beyond the last island would have no marker.
  explicit C_SeaLanes(SeaLanesData data);

  void f_ResetLevel();
  void f_StartLevel();
  /// Puts the lever back to its middle, and sails on to the next stop or to the lighthouse.
  void f_Wait();
  /// Jumps to where the next stop is reached, or else to a first leg's length before that.
  void f_SetPosition(bool _isNext) { object().setPosition({nextStopX() + (_isNext ? 0 : kFirstLegLength), 0, 0}); }
  size_t f_GetGamesNumber() const { return mm_objGames.size(); }
  /// The marker of that stop.
  Object& f_GetGameType(size_t _number) const { return *ml_games.at(_number); }

 private:
  void update() override;
  void f_TapEnvironment();
  void f_FillLanes();
  void f_Move() { start("move", move()); }
  void f_MoveToLighthouse() { start("moveToLighthouse", moveToLighthouse()); }
  Routine wait();
  Routine move();
  Routine moveToLighthouse();

  C_SeaShip& ship() const { return mc_SeaShipsPool.f_GetCurrentShip(); }
  Routine cruiseTo(float x, float slowsOver = 0) { return ship().cruise(object(), x, m_speed, mc_Speedo, slowsOver); }
  Routine duskWhenNear();
  float nextStopX() const;

  std::vector<Object*> ml_islands;
  std::vector<Object*> ml_games;
  std::vector<Object*> ml_animals;
};

}  // namespace game
