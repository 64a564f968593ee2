/*
 * Builds the octopus ride and scrolls it past the rider. f_FillPool() lays out the pairs of fish,
 * the house behind them and the lanes that the tips point at. f_Move() then sets one direction for
 * the course, the scenery and the fish, and the running move() shifts the course by it each frame.
 * As the course's x falls, move() offers each tip at its mark and changes the scene once at the
 * end.
 */
#include "games/hazard/octopus/rocks_pool.h"

#include "games/hazard/octopus/lanes.h"
#include "shell/common/random_pick.h"
#include "shell/common/scene_type.h"
#include "shell/game_scenes.h"

namespace game {
namespace {

constexpr float kPairSpacing = 1.5f;
constexpr Range kStagger{0.05f, 0.1f};  // one fish of a pair is so far ahead, the other so far behind
constexpr float kHouseHeight = -0.25f;
constexpr float kHouseScale = 0.75f;

// The course's x at which things happen.
constexpr auto kTipMarks = rowsOf<float, C_OctopusHelp::kTipCount>({-0.88f, -1.9f});
constexpr float kEndMark = -23.5f;

}  // namespace

void C_OctopusRocksPool::f_ResetPool() {
  for (C_OctopusFish* fish : ml_fishes) fish->object().destroy();
  ml_fishes.clear();
  for (Object* house : ml_houses) house->destroy();
  ml_houses.clear();
  // New fish are placed by world position, so the course must be back at 0 before it is filled
  // again.
  mh_objLanes.setPosition(Vec3{0});
  m_helpNumb = 0;
  hasArrived_ = false;
}

void C_OctopusRocksPool::f_StartLevel() {
  // The fish must exist before f_Move(), which gives a direction only to those in ml_fishes; they
  // start with 0.
  f_FillPool();
  f_Move(1);
}

// The first pair lets the rider through where he starts; every later one makes him change lanes.
void C_OctopusRocksPool::f_FillPool() {
  std::vector<int> usedKinds;
  std::vector<int> freeLanes;
  for (int pair = 0, lane = kMiddleLane; pair < m_SpawPointsNumber; ++pair) {
    while (pair > 0 && lane == freeLanes.back()) lane = random().integer(kBottomLane, kTopLane + 1);
    f_InstantiateFishes(usedKinds, pair, lane);
    freeLanes.push_back(lane);
  }
  placeHouse();
  // Pair 0 needs no tap, so the tips belong to pairs 1 and 2.
  mc_OctopusHelp.f_SetLanesHelp(rowsOf<int, C_OctopusHelp::kTipCount>({freeLanes.at(1), freeLanes.at(2)}));
}

void C_OctopusRocksPool::f_InstantiateFishes(std::vector<int>& _usedKinds, int _pairNumber, int _freeLane) {
  const auto kindCount = static_cast<int>(mm_fishesPrefabs.size());
  auto side = static_cast<float>(random().side());
  for (const int number : {0, 1}) {
    const int kind = _usedKinds.emplace_back(f_GetRandomExcluding(random(), _usedKinds, 0, kindCount));
    // No kind comes twice until all have been used; the list is emptied then, or there would be
    // nothing left to draw.
    if (std::ssize(_usedKinds) == kindCount) _usedKinds.clear();

    const std::string name = "fish_" + std::to_string(_pairNumber) + std::to_string(number);
    C_OctopusFish& fish = mh_objFishLane.instantiate(mm_fishesPrefabs[static_cast<size_t>(kind)], name);
    // Pair 2 centres on x 3. With side at 1, its first fish lies 0.05 to 0.1 beyond that and its
    // second 0.05 to 0.1 before, as std::exchange flips the sign after each use.
    const float x =
        kPairSpacing * static_cast<float>(_pairNumber) + std::exchange(side, -side) * random().real(kStagger);
    fish.object().setPosition({x, f_GetPositionY(_freeLane, number), 0});
    fish.object().setRotation(fromEuler({0, 180, 0}));
    fish.f_StateChecking();
    ml_fishes.push_back(&fish);
  }
}

float C_OctopusRocksPool::f_GetPositionY(int _freeLane, int _fish) {
  const int outerLane = _fish == 0 ? kBottomLane : kTopLane;
  // With the middle free the fish take -0.5 and 0.5; with the bottom free the first moves to 0 and
  // the second stays at 0.5.
  return heightOfLane(outerLane == _freeLane ? kMiddleLane : outerLane);
}

void C_OctopusRocksPool::placeHouse() {
  Object& house = mh_objLanes.instantiate(m_objHousePref, "objHouse").object();
  house.setPosition({kPairSpacing * static_cast<float>(m_SpawPointsNumber), kHouseHeight, 0});
  house.setLocalScale(flatScale(kHouseScale));
  ml_houses.push_back(&house);
}

void C_OctopusRocksPool::f_Move(int _dir) {
  m_movingDirection = _dir;
  for (Scroller* strip : mmc_ScrollBg) strip->f_SetDirection(_dir);
  for (C_OctopusFish* fish : ml_fishes) fish->f_SetDirection(_dir);
  if (!isRunning("move")) start("move", move());
}

Routine C_OctopusRocksPool::move() {
  while (true) {
    co_await nextFrame();
    mh_objLanes.translate({static_cast<float>(-m_movingDirection) * m_speed * frameTime(), 0, 0});
    const float x = mh_objLanes.position().x;
    if (m_helpNumb < kTipMarks.size() && x < kTipMarks[m_helpNumb]) offerTip();
    if (x < kEndMark && !std::exchange(hasArrived_, true)) {
      C_GameScenes::f_ChangeScene(SceneType::levelOctopus, SceneType::talkOctopusEnd, kFirstTime, kCompleted);
    }
  }
}

// A tip that has to be skipped counts as done, or the rider would wait for it for the rest of the ride.
void C_OctopusRocksPool::offerTip() {
  // Counting the mark as passed keeps a tip from being offered again after a bump pushes the
  // course back over it.
  const size_t tip = m_helpNumb++;
  mc_OctopusHelp.f_GetShowingState() ? mc_OctopusHelp.f_SetTipState(tip, true) : mc_OctopusHelp.f_ShowHelp(tip);
}

}  // namespace game
