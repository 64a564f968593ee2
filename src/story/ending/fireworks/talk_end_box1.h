#pragma once

#include "shell/audio/sounds.h"
#include "story/ending/ending.h"
#include "story/ending/fireworks/firework_pool.h"
#include "story/ending/help.h"

// Grandfather's ending: the box holds fireworks.

namespace game {

using C_TalkEndBox1 = Ending;
using C_TalkEndBox1_Ship = SailInShip;
using C_TalkEndBox1_ShipsPool = ShipsPoolOf<C_TalkEndBox1_Ship>;
using C_TalkEndBox1_Bear = TalkBear;

class C_TalkEndBox1_Player : public EndingPlayer {
 public:
  C_TalkEndBox1_Player(EndingPlayerData data, ScriptData speakers)
      : EndingPlayer(data, speakers,
                     {.greeting = {Voice::EndBox_1},
                      .answer = {Voice::GrandDad},
                      .isSilencedByDelivery = false,
                      .cheer = "happy"}) {}
};

struct FireworkShowData {
  C_TalkEndBox1_BoxFireworkPool& mc_TalkEndBox1_BoxFireworkPool;
};

/// Opening the box begins the show.
class C_TalkEndBox1_House : public Behaviour<FireworkShowData, Finale> {
 public:
  using Behaviour::Behaviour;

  void f_ResetLevel() override;
  void f_SetBoxOpened() override;
};

/// After the delivery, a tap on the opened box asks for a volley.
class C_TalkEndBox1_Animal : public Behaviour<FireworkShowData, Grandparent> {
 public:
  C_TalkEndBox1_Animal(FireworkShowData show, GrandparentData data, const GiftHolderData& gift, Curve hop)
      : Behaviour(show, data, gift, std::move(hop), Handover{}) {}

 private:
  void update() override;
  /// A press after the delivery.
  void f_CheckBox(Vec2 point);
  void onPickUp() override;
};

/// Is slower to show the drag, and pulses over the opened box without a pause until the child presses anywhere.
class C_TalkEndBox1_Help : public EndingHelp {
 public:
  using EndingHelp::EndingHelp;

 private:
  Routine startTimer() override;
  Routine showHelpPoint() override;
};

}  // namespace game
