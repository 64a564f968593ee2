/*
 * Fits the shared ending to the crystal house, mostly by giving its common types the names of this
 * scene. The two classes add what differs: the lines and cheer of the talk, and a hint timer that
 * starts with the delivery.
 */
#pragma once

#include "shell/audio/sounds.h"
#include "story/ending/crystals/house.h"
#include "story/ending/ending.h"
#include "story/ending/help.h"

// Grandmother's ending: the box holds crystals that light up her house.

namespace game {

using C_TalkEndBox0 = Ending;
using C_TalkEndBox0_Ship = SailInShip;
using C_TalkEndBox0_ShipsPool = ShipsPoolOf<C_TalkEndBox0_Ship>;
using C_TalkEndBox0_Bear = TalkBear;
using C_TalkEndBox0_Help = EndingHelp;

class C_TalkEndBox0_Player : public EndingPlayer {
 public:
  C_TalkEndBox0_Player(EndingPlayerData data, ScriptData speakers)
      : EndingPlayer(data, speakers,
                     {.greeting = {Voice::EndBox_0},
                      .answer = {Voice::GrandMom},
                      .isSilencedByDelivery = true,
                      .cheer = "happy2"}) {}
};

class C_TalkEndBox0_Animal : public Grandparent {
 public:
  C_TalkEndBox0_Animal(GrandparentData data, const GiftHolderData& gift, Curve hop)
      : Grandparent(data, gift, std::move(hop), Handover{.glidesFromFinger = false}) {}

 private:
  // The base class handles the delivery first. Only then does the hint's timer start, as there is
  // nothing to drag until the box is handed over; picking up a crystal hides the hint.
  void onDelivered() override {
    Grandparent::onDelivered();
    mc_Help->f_StartTimer();
  }
};

}  // namespace game
