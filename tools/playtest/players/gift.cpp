#include "playtest/players/players.h"
#include "story/ending/crystals/house.h"
#include "story/kit/script.h"

namespace playtest {
namespace {

bool isAnyoneTalking(const Turn& turn) {
  return std::ranges::any_of(turn.all<game::Speaker>(), [](const game::Speaker* speaker) {
    return speaker->f_GetSkelAnimation().isPlaying("talk");
  });
}

/// A prompt player breaks into the dialogue; a patient one hears it out and waits for the hint.
void dragBoxTo(Turn& turn, std::string_view dropTag) {
  if (!turn.the<game::DragHolder>().canBePickedUp()) return;
  if (turn.waitsForHint() || (turn.isPatient() && isAnyoneTalking(turn))) return;
  turn.drag(centreOf(*turn.touchable("box").at(0)), centreOf(*turn.touchable(dropTag).at(0)));
}

bool isBoxOpened(const Turn& turn) { return turn.the<game::Finale>().f_GetBoxState(); }

}  // namespace

void playTalkStart(Turn& turn) {
  const bool isBeforeTheFirstWord = turn.the<game::Script>().isRunning("playScenario_0") && !isAnyoneTalking(turn);
  if (!isBeforeTheFirstWord) dragBoxTo(turn, "Player");
}

void playTalkEnd(Turn& turn) { dragBoxTo(turn, "Player"); }

void playTalkEndBox0(Turn& turn) {
  if (!isBoxOpened(turn)) return dragBoxTo(turn, "animal");
  const auto& house = turn.the<game::C_TalkEndBox0_House>();
  if (turn.waitsForHint() || house.f_CheckIfCompleted()) return;
  size_t spot = 0;
  while (house.f_GetPointState(spot)) ++spot;
  turn.drag(centreOf(*turn.touchable("crystal").at(0)),
            Vec2(house.f_GetPointTransf(spot).position()) - game::C_TalkEndBox0_Crystal::kLift);
}

// The hand does not come back after a tap, so a patient player taps once and watches the rest.
void playTalkEndBox1(Turn& turn) {
  constexpr float kBetweenTaps = 0.6f;  // seconds
  if (!isBoxOpened(turn)) return dragBoxTo(turn, "animal");
  if (turn.waitsForHint()) return;
  turn.tap(centreOf(*turn.touchable("box").at(0)));
  turn.pause(kBetweenTaps);
}

}  // namespace playtest
