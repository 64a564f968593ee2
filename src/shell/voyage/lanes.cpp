/*
 * Lays out the islands, stop markers and animals of a voyage and slides them past the ship. The
 * object's x is minus the distance sailed, and each leg is a cruise to a target x, after which the
 * ship takes over. When the hub comes back from a stop, `f_Wait` holds the lanes until the lever
 * gives speed, then starts the next leg or the last one. `f_StartLevel` needs empty lanes and a
 * voyage already planned by `mc_LevelSea`.
 */
#include "shell/voyage/lanes.h"

#include <stdexcept>
#include <string>

#include "shell/common/random_pick.h"
#include "shell/voyage/environment_tap.h"
#include "shell/voyage/level_sea.h"

namespace game {

C_SeaLanes::C_SeaLanes(SeaLanesData data) : Behaviour(std::move(data)) {
  if (mm_objIslands.size() < f_GetGamesNumber()) {
    throw std::invalid_argument("the hub has " + std::to_string(mm_objIslands.size()) + " islands for " +
                                std::to_string(f_GetGamesNumber()) + " stops");
  }
}

void C_SeaLanes::f_ResetLevel() {
  object().setPosition(Vec3{0});
  // The lanes hold plain pointers, so they are emptied together with destroying what they point
  // to.
  for (std::vector<Object*>* lane : {&ml_islands, &ml_games, &ml_animals}) {
    for (Object* instance : *lane) instance->destroy();
    lane->clear();
  }
}

void C_SeaLanes::f_StartLevel() {
  f_FillLanes();
  f_Move();
}

void C_SeaLanes::f_FillLanes() {
  const auto append = [this](std::vector<Object*>& lane, float startPoint, Object& instance) {
    // The place comes from how many the lane already holds, so this must precede the `push_back`.
    instance.setPosition({startPoint + m_stepDistance * static_cast<float>(lane.size()), 0, 0});
    lane.push_back(&instance);
  };
  std::vector<int> usedIslands;
  std::vector<int> usedAnimals;
  const auto appendAnimal = [&] {
    const auto& animal = mm_objAnimals[drawUnused(random(), usedAnimals, mm_objAnimals.size())];
    append(ml_animals, m_startAnimalsPoint, mh_objAnimalsLaneTransf.instantiate(animal, "animals"));
  };

  for (size_t leg = 0; leg < mm_objIslands.size(); ++leg) {
    const auto& island = mm_objIslands[drawUnused(random(), usedIslands, mm_objIslands.size())];
    append(ml_islands, m_startIslandsPoint, mh_objIslandsLaneTransf.instantiate(island, "islands"));
    // Islands may outnumber stops; the legs beyond the last stop get scenery but no marker.
    if (leg < f_GetGamesNumber()) {
      const Stop stop = mc_LevelSea->f_GetGamesSet()[leg];
      auto& marker = mh_objGamesLaneTransf.instantiate(mm_objGames[indexOf(stop.type)], "stop_" + std::to_string(leg));
      append(ml_games, m_startGamesPoint, marker.object());
      marker.f_SetGameType(stop.variant);
    }
    appendAnimal();
  }
  // One animal more than there are islands closes the lane.
  appendAnimal();
}

float C_SeaLanes::nextStopX() const {
  // With no stop done this is -8; with two done it is -8 - 6 * 2 = -20.
  return -kFirstLegLength - kLegLength * static_cast<float>(mc_LevelSea->f_GetCurentGameNumber());
}

void C_SeaLanes::f_Wait() {
  // The lever goes back first, or speed left from the last leg could end the wait at once.
  mc_Speedo.f_ResetSpeed(false);
  start("wait", wait());
}

Routine C_SeaLanes::wait() {
  co_await until([this] { return mc_Speedo.f_GetSpeed() > 0; });
  mc_SeaPlayer.f_SetIsIdle(true);
  if (mc_LevelSea->f_GetCurentGameNumber() < kStopCount) {
    f_Move();
  } else {
    f_MoveToLighthouse();
  }
}

Routine C_SeaLanes::move() {
  co_await cruiseTo(nextStopX());
  ship().f_MoveToEnd(mc_LevelSea->f_GetCurentGameNumber());
}

// One cruise all the way, so that the sea keeps its pace where the dusk begins, and slows to a stop at the end.
Routine C_SeaLanes::moveToLighthouse() {
  // Runs beside the cruise, so it has to be started before the cruise is awaited.
  start("dusk", duskWhenNear());
  co_await cruiseTo(-kVoyageLength, m_landingDistance);
  ship().f_MoveToLighthouse();
}

Routine C_SeaLanes::duskWhenNear() {
  constexpr float kDuskDistance = 1;  // units before the end
  // Six stops make a voyage of 8 + 6 * 5 + 4 = 42 units, so dusk falls once x is below -41.
  co_await until([this] { return object().position().x < kDuskDistance - kVoyageLength; });
  mc_NightSky.f_DuskSky();
}

void C_SeaLanes::update() {
  if (pointer().pressed) f_TapEnvironment();
}

void C_SeaLanes::f_TapEnvironment() {
  for (const Collider* hit : hitsAt(pointer().position)) {
    // A creature already busy returns false, and the tap passes on to the next one hit.
    if (hit->hasTag("environment") && hit->object().find<C_EnvironmentTap>()->f_CheckTap()) return;
  }
}

}  // namespace game
