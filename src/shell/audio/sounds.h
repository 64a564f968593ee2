#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "shell/audio/music.h"

// Every sound by name, and its clip. An enumerator's value is its place in its clip table; the rows are in sounds.cpp.
// Each list ends with `Count`, which is no sound but the size of its table, so that a name without its row does not
// compile.

namespace game {

enum class Loop { ScaleRopePlus, ScaleRopeMinus, StormTornadoNoise, Underwater, Count };
enum class UiSound { Button, Count };

// clang-format off
enum class Fx {
  /*  0 */ BoxPickUp, BoxPutDown, BoxSparks, CrystalPickUp, CrystalPutDown,
  /*  5 */ CrystalHouse, ShootBubble, CrabInBubble, BlowUpBubble, HitShip,
  /* 10 */ Aqualung, HitFish, Scat, EndingFX, BalloonBlowUp1,
  /* 15 */ False, Cannon, FruitBlowUp, StarToBucket, CloseNet,
  /* 20 */ EmptyNet, ScaleNetMinus, PickUp, PutDown, Catch,
  /* 25 */ Item, Trash, TrashCan, Rotate, RotationReset,
  /* 30 */ MoveShip, SelectShip, Tip, Firework, Bottle,
  /* 35 */ Crab, Dolphin, Gull, Parrot, Pelican,
  /* 40 */ PalmsWind, SeaStar, ShipShoots, Statues, Turtle,
  /* 45 */ Volcano, Whale, RopeScaleMinus, RopeScalePlus, Happy,
  /* 50 */ Water, ScaleNetPlus, Thunder, BalloonBlowUp2, BalloonBlowUp3,
  /* 55 */ Count,
};

enum class Voice {
  /*  0 */ StartBox_0, StartBox_1, Bye_Mom, Bye_All, MomBox_0,
  /*  5 */ MomBox_1, MomBox_1Again, TalkPanda, ThanksPanda, BearTalkPanda,
  /* 10 */ TalkSeahorse, ThanksSeahorse, BearTalkSeahorse, TalkOctopus, ThanksOctopus,
  /* 15 */ BearTalkOctopus, EndBox_0, EndBox_1, GrandMom, GrandDad,
  /* 20 */ TalkLost, ThanksLost, BearTalkLost, CryFoxes, TalkFoxes,
  /* 25 */ ThanksFoxes, BearTalkFoxes, Hello_0, Hello_1, Hello_2,
  /* 30 */ Miss_0, Miss_1, Miss_2, CatchFish_0, CatchFish_1,
  /* 35 */ CatchFish_2, CatchThing_0, CatchThing_1, CatchThing_2, CatchThing_3,
  /* 40 */ Lifebuoy_0, Lifebuoy_1, Help_RabbitMouse, Help_DogElephant, Help_CatSheep,
  /* 45 */ Scream_0, Scream_1, ShootCrab_0, ShootCrab_1, ShootCrab_2,
  /* 50 */ ShootCrab_3, ShootCrab_4, PiratesReaction_0, PiratesReaction_1, Scream_2,
  /* 55 */ Scream_3, Scream_4, Scream_5, Scream_6, Scream_7,
  /* 60 */ Scream_8, Scream_9, Scream_10,
  /* 63 */ Count,
};
// clang-format on

/// One clip: its name in the game, and its resource path without the file's extension.
template <class Name>
struct Sound {
  Name name;
  std::string_view path;
};

/// A clip table, one row a sound, in the order of its names: sounds.cpp asserts it of each.
template <class Name>
using SoundTable = std::array<Sound<Name>, static_cast<size_t>(Name::Count)>;

extern const SoundTable<Music> kMusicSounds;
extern const SoundTable<Loop> kLoopSounds;
extern const SoundTable<Fx> kFxSounds;
extern const SoundTable<UiSound> kUiSounds;
extern const SoundTable<Voice> kVoiceSounds;

}  // namespace game
