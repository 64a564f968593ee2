/*
 * Runs the fruit side of the game as a loop: a timer leads to a volley, and the end of the volley
 * starts the next timer, until enough fruits are counted. The fruits are made once at the start of
 * a level and reused, since a throw picks one that is not active. Each frame with a press may
 * burst a fruit under the finger. The counters are shared with the fruits, the progress bar and
 * the bear's animation.
 */
#include "games/hazard/pirates/fruits_pool.h"

#include "shell/audio/audio.h"

namespace game {
namespace {

constexpr float kFingerRadius = 0.1f;
constexpr int kLargestVolley = 2;
constexpr Range kBetweenShots{0.1f, 0.3f};  // seconds

}  // namespace

void C_PiratesFruitsPool::f_ResetPool() {
  m_fruitsOut = m_fruitsCompleted = m_activeFruits = 0;
  for (C_PiratesFruit* fruit : mmc_FruitPirates) fruit->object().destroy();
  mmc_FruitPirates.clear();
}

void C_PiratesFruitsPool::f_StartLevel() {
  f_FillPool();
  f_StartTimer();
}

void C_PiratesFruitsPool::f_FillPool() {
  for (size_t kind = 0; kind < m_fruitsSpawnNumber; ++kind) {
    for (size_t copy = 0; copy < m_fruitSets; ++copy) {
      const std::string name = "fruit_" + std::to_string(kind) + std::to_string(copy);
      C_PiratesFruit& fruit = object().instantiate(mm_objFruitsPrefs.at(kind), name, false);
      // The id is the fruit's index in the vector, which f_GetFruit relies on, so it must be taken
      // before the push. With two copies of each kind, kind 1 copy 0 gets id 2.
      fruit.f_SetId(mmc_FruitPirates.size());
      mmc_FruitPirates.push_back(&fruit);
    }
  }
}

Routine C_PiratesFruitsPool::startTimer() {
  co_await countDown(m_fruitTimer);
  while (mc_PiratesHelp.f_CheckShowingState()) co_await nextFrame();
  // Tested after both waits, because taps during them can reach the goal. No volley then follows,
  // and the loop ends here.
  if (m_fruitsCompleted < m_fruitsMax) f_ReleaseFruits();
}

void C_PiratesFruitsPool::f_ReleaseFruits() {
  C_Audio::f_PlayVCBearRandom(Voice::Scream_4, Voice::Scream_9);
  mc_PiratesBear.f_GetSkelAnimation().loop("storm_fear");
  start("releaseFruits", releaseFruits());
}

Routine C_PiratesFruitsPool::releaseFruits() {
  // Until a fruit has been counted, a volley has the full two shots; later sizes are random.
  const int volley = m_fruitsCompleted == 0 ? kLargestVolley : random().integer(1, kLargestVolley + 1);
  for (int shot = 0; shot < volley; ++shot) {
    // With no idle fruit the shot is skipped, but its pause still passes.
    if (const auto id = f_GetFruitToThrow()) fire(f_GetFruit(*id));
    co_await seconds(random().real(kBetweenShots));
  }
  f_StartTimer();
}

std::optional<size_t> C_PiratesFruitsPool::f_GetFruitToThrow() const {
  // Without this test the loop below would never end once each fruit is active. It also covers an
  // empty pool, for which all_of is true.
  if (std::ranges::all_of(mmc_FruitPirates, &C_PiratesFruit::isActive)) return std::nullopt;
  while (true) {
    const size_t id = random().index(mmc_FruitPirates.size());
    if (!f_GetFruit(id).isActive()) return id;
  }
}

void C_PiratesFruitsPool::fire(C_PiratesFruit& fruit) {
  fruit.f_ThrowFruit();
  mh_skelAnimationCannon.playOnce("shot");
  mh_skelAnimationCannon.queueLoop("idle");
  C_Audio::f_PlayFX(Fx::Cannon);
}

void C_PiratesFruitsPool::update() {
  if (pointer().pressed) f_CheckFruit();
}

void C_PiratesFruitsPool::f_CheckFruit() {
  const Collider* hit = hitsAt(pointer().position, kFingerRadius).tagged("fruit");
  // The result of find is used unchecked, so whatever carries the "fruit" tag must have a
  // C_PiratesFruit.
  if (hit) hit->object().find<C_PiratesFruit>()->f_BlowUp(true);
}

void C_PiratesFruitsPool::f_IncreaseCompleted() {
  // Fruits burst after the goal must not start the bar again, as that would repeat the win and the
  // ship's escape.
  if (m_fruitsCompleted >= m_fruitsMax) return;
  // Counts before the bar is told, since the bar reads this number back to decide whether the game
  // is won.
  ++m_fruitsCompleted;
  mc_PiratesProgressPirates.f_IncreaseValue();
}

void C_PiratesFruitsPool::f_DecreaseActiveFruitsNumber() {
  if (--m_activeFruits > 0) return;
  mc_PiratesBear.f_GetSkelAnimation().loop("storm_idle");
  C_Audio::f_StopVCBear();
}

}  // namespace game
