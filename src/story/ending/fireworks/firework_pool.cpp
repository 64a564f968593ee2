/*
 * Fires a fixed number of volleys, one for each tap, and then ends the level. Every volley asked
 * for by a tap restarts a countdown; if that runs out, a second routine takes over and fires the
 * rest unasked. Both count in `m_shoots`, so the total stays the same.
 */
#include "story/ending/fireworks/firework_pool.h"

#include "shell/game_scenes.h"

namespace game {

void C_TalkEndBox1_BoxFireworkPool::f_ResetFireworks() {
  for (C_TalkEndBox1_BoxFirework* firework : mmc_TalkEndBox1_BoxFirework) firework->f_ResetFirework();
  m_shootNext = false;
  m_shoots = 0;
}

Routine C_TalkEndBox1_BoxFireworkPool::startFireworks() {
  constexpr float kOpeningPause = 2;  // seconds
  co_await seconds(kOpeningPause);
  while (m_shoots < m_maxShoots) {
    // The flag is not cleared after the opening pause, so a tap made during it counts.
    if (!m_shootNext) co_await until([this] { return m_shootNext; });
    f_StartTimer();
    co_await fireVolley();
    m_shootNext = false;  // taps during the volley are lost
  }
  // A countdown left running would end the level a second time.
  stop("startTimer");
  C_GameScenes::f_GetTalkEndBox1().f_EndLevel();
}

void C_TalkEndBox1_BoxFireworkPool::f_StartTimer() {
  stop("startTimer");
  start("startTimer", startTimer());
}

Routine C_TalkEndBox1_BoxFireworkPool::startTimer() {
  co_await countDown(m_time);
  f_CompleteFireworks();
}

void C_TalkEndBox1_BoxFireworkPool::f_CompleteFireworks() {
  m_shootNext = false;
  // This also ends the routine that waits for taps, so the two never fire side by side.
  stopAll();
  start("completeFireworks", completeFireworks());
}

Routine C_TalkEndBox1_BoxFireworkPool::completeFireworks() {
  while (m_shoots < m_maxShoots) co_await fireVolley();
  C_GameScenes::f_GetTalkEndBox1().f_EndLevel();
}

Routine C_TalkEndBox1_BoxFireworkPool::fireVolley() {
  constexpr int kLargestVolley = 3;
  constexpr float kReloadTime = 0.5f;  // seconds
  for (int left = random().integer(1, kLargestVolley + 1); left > 0; --left) {
    // With every firework busy the shot is skipped, yet the volley still counts.
    if (const auto idle = f_GetRandomFirework()) mmc_TalkEndBox1_BoxFirework[*idle]->f_StartFirework();
  }
  ++m_shoots;
  co_await seconds(kReloadTime);
}

std::optional<size_t> C_TalkEndBox1_BoxFireworkPool::f_GetRandomFirework() {
  const auto& fireworks = mmc_TalkEndBox1_BoxFirework;
  // Without this check the search below would never end. An empty pool returns here too.
  if (std::ranges::all_of(fireworks, &C_TalkEndBox1_BoxFirework::f_GetState)) return std::nullopt;
  size_t pick = random().index(fireworks.size());
  while (fireworks[pick]->f_GetState()) pick = random().index(fireworks.size());
  // Marked at once, so the next shot of the same volley picks another.
  fireworks[pick]->f_SetState(true);
  return pick;
}

}  // namespace game
