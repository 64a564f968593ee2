/*
 * Five constant tables turn a sound's name into the resource path of its clip. A name's value is
 * the index of its row, so finding a path takes no search, but the rows must follow their enum
 * exactly. After each table a static_assert has isWhole walk its rows during the build, and a
 * table out of step with its enum does not compile. The tables are built at compile time and their
 * paths view string literals, so they are ready before other code runs and stay valid to the end.
 */
#include "shell/audio/sounds.h"

#include <algorithm>

#include "shell/common/enums.h"

namespace game {
namespace {

/// Whether each name has its row, in order: a row left out leaves an empty one at the end.
template <class Name>
constexpr bool isWhole(const SoundTable<Name>& table) {
  // The two tests catch different slips. The first finds rows that are swapped or have slid out of
  // place. The second finds the rows that std::array fills in by itself when too few are given:
  // such a row has the name of value 0 and an empty path. Neither compares a path with its name,
  // so a misspelt path still compiles.
  return isInEnumOrder(table, &Sound<Name>::name) &&
         std::ranges::none_of(table, &std::string_view::empty, &Sound<Name>::path);
}

}  // namespace

// A constexpr table would be private to this file by default. The extern declaration in sounds.h,
// seen first, is what lets other files link to it, so that include has to stay. The outer braces
// are for std::array and the inner ones for the array within it.
constexpr SoundTable<Music> kMusicSounds{{
    {Music::MenuSelectTalk, "Audio/BG/MenuSelectTalk"},
    {Music::SeaLost, "Audio/BG/SeaLost"},
    {Music::Drown, "Audio/BG/Drown"},
    {Music::FishingCollect, "Audio/BG/FishingCollect"},
    {Music::StormTornadoCrabs, "Audio/BG/StormTornadoCrabs"},
    {Music::Pirates, "Audio/BG/Pirates"},
    {Music::SeahorseOctopus, "Audio/BG/SeahorseOctopus"},
}};
// Swapping the rows of SeaLost and Drown, for example, would put value 2 in place 1 and stop the
// build here.
static_assert(isWhole(kMusicSounds));

// A path cannot be made from its enumerator: the clips end in + and -, which a C++ name cannot
// hold, so the names say Plus and Minus instead.
constexpr SoundTable<Loop> kLoopSounds{{
    {Loop::ScaleRopePlus, "Audio/LP/ScaleRope+"},
    {Loop::ScaleRopeMinus, "Audio/LP/ScaleRope-"},
    {Loop::StormTornadoNoise, "Audio/LP/StormTornadoNoise"},
    {Loop::Underwater, "Audio/LP/Underwater"},
}};
static_assert(isWhole(kLoopSounds));

// The rows follow the enum and not the folders, so clips of one folder may lie far apart:
// ScaleNetMinus is 21 and ScaleNetPlus is 51. A name put in the middle of the enum shifts the
// value of each later one, and its row must go in the same place here.
constexpr SoundTable<Fx> kFxSounds{{
    {Fx::BoxPickUp, "Audio/FX/Misc/BoxPickUp"},
    {Fx::BoxPutDown, "Audio/FX/Misc/BoxPutDown"},
    {Fx::BoxSparks, "Audio/FX/Misc/BoxSparks"},
    {Fx::CrystalPickUp, "Audio/FX/TalkEndBox0/CrystalPickUp"},
    {Fx::CrystalPutDown, "Audio/FX/TalkEndBox0/CrystalPutDown"},
    {Fx::CrystalHouse, "Audio/FX/TalkEndBox0/CrystalHouse"},
    {Fx::ShootBubble, "Audio/FX/Crabs/ShootBubble"},
    {Fx::CrabInBubble, "Audio/FX/Crabs/CrabInBubble"},
    {Fx::BlowUpBubble, "Audio/FX/Crabs/BlowUpBubble"},
    {Fx::HitShip, "Audio/FX/Misc/HitShip"},
    {Fx::Aqualung, "Audio/FX/Octopus/Aqualung"},
    {Fx::HitFish, "Audio/FX/Octopus/HitFish"},
    {Fx::Scat, "Audio/FX/Octopus/Scat"},
    {Fx::EndingFX, "Audio/FX/Misc/EndingFX"},
    {Fx::BalloonBlowUp1, "Audio/FX/Misc/BalloonBlowUp1"},
    {Fx::False, "Audio/FX/LostVillage/False"},
    {Fx::Cannon, "Audio/FX/Pirates/Cannon"},
    {Fx::FruitBlowUp, "Audio/FX/Pirates/FruitBlowUp"},
    {Fx::StarToBucket, "Audio/FX/Fishing/StarToBucket"},
    {Fx::CloseNet, "Audio/FX/Fishing/CloseNet"},
    {Fx::EmptyNet, "Audio/FX/Fishing/EmptyNet"},
    {Fx::ScaleNetMinus, "Audio/FX/Fishing/ScaleNet-"},
    {Fx::PickUp, "Audio/FX/Seahorse/PickUp"},
    {Fx::PutDown, "Audio/FX/Seahorse/PutDown"},
    {Fx::Catch, "Audio/FX/Collect/Catch"},
    {Fx::Item, "Audio/FX/Collect/Item"},
    {Fx::Trash, "Audio/FX/Collect/Trash"},
    {Fx::TrashCan, "Audio/FX/Collect/TrashCan"},
    {Fx::Rotate, "Audio/FX/TornadoStorm/Rotate"},
    {Fx::RotationReset, "Audio/FX/TornadoStorm/RotationReset"},
    {Fx::MoveShip, "Audio/FX/SelectShip/MoveShip"},
    {Fx::SelectShip, "Audio/FX/SelectShip/SelectShip"},
    {Fx::Tip, "Audio/FX/Misc/Tip"},
    {Fx::Firework, "Audio/FX/TalkEndBox1/Firework"},
    {Fx::Bottle, "Audio/FX/Sea/Bottle"},
    {Fx::Crab, "Audio/FX/Sea/Crab"},
    {Fx::Dolphin, "Audio/FX/Sea/Dolphin"},
    {Fx::Gull, "Audio/FX/Sea/Gull"},
    {Fx::Parrot, "Audio/FX/Sea/Parrot"},
    {Fx::Pelican, "Audio/FX/Sea/Pelican"},
    {Fx::PalmsWind, "Audio/FX/Sea/PalmsWind"},
    {Fx::SeaStar, "Audio/FX/Sea/SeaStar"},
    {Fx::ShipShoots, "Audio/FX/Sea/ShipShoots"},
    {Fx::Statues, "Audio/FX/Sea/Statues"},
    {Fx::Turtle, "Audio/FX/Sea/Turtle"},
    {Fx::Volcano, "Audio/FX/Sea/Volcano"},
    {Fx::Whale, "Audio/FX/Sea/Whale"},
    {Fx::RopeScaleMinus, "Audio/FX/Drown/RopeScale-"},
    {Fx::RopeScalePlus, "Audio/FX/Drown/RopeScale+"},
    {Fx::Happy, "Audio/FX/Drown/Happy"},
    {Fx::Water, "Audio/FX/Drown/Water"},
    {Fx::ScaleNetPlus, "Audio/FX/Fishing/ScaleNet+"},
    {Fx::Thunder, "Audio/FX/TornadoStorm/Thunder"},
    {Fx::BalloonBlowUp2, "Audio/FX/Misc/BalloonBlowUp2"},
    {Fx::BalloonBlowUp3, "Audio/FX/Misc/BalloonBlowUp3"},
}};
// Without the row of Tip, value 32, Firework would slide from place 33 to 32 and fail the order
// test. A new name just before Count raises the size from 55 to 56, and until it has its row,
// place 55 holds an empty path.
static_assert(isWhole(kFxSounds));

constexpr SoundTable<UiSound> kUiSounds{{
    {UiSound::Button, "Audio/UI/Button"},
}};
// Here the test for empty paths matters most. With its only row gone, the table would still hold
// one filled-in row named Button, value 0, in place 0: the order would be right and just the path
// would be missing.
static_assert(isWhole(kUiSounds));

// Two names may share a clip, as MomBox_1 and MomBox_1Again do, so a path does not lead back to a
// single name. Numbered names are not always neighbours either: Scream_0 and Scream_1 are 45 and
// 46, but Scream_2 is 54. Adding 2 to Scream_0 gives 47, which is ShootCrab_0, so a random pick by
// offset must keep within an unbroken run.
constexpr SoundTable<Voice> kVoiceSounds{{
    {Voice::StartBox_0, "Audio/VC/Bear/StartBox_0"},
    {Voice::StartBox_1, "Audio/VC/Bear/StartBox_1"},
    {Voice::Bye_Mom, "Audio/VC/Bear/Bye_Mom"},
    {Voice::Bye_All, "Audio/VC/Bear/Bye_All"},
    {Voice::MomBox_0, "Audio/VC/Mom/MomBox_0"},
    {Voice::MomBox_1, "Audio/VC/Mom/MomBox_1"},
    {Voice::MomBox_1Again, "Audio/VC/Mom/MomBox_1"},
    {Voice::TalkPanda, "Audio/VC/Panda/TalkPanda"},
    {Voice::ThanksPanda, "Audio/VC/Panda/ThanksPanda"},
    {Voice::BearTalkPanda, "Audio/VC/Bear/TalkPanda"},
    {Voice::TalkSeahorse, "Audio/VC/Seahorse/TalkSeahorse"},
    {Voice::ThanksSeahorse, "Audio/VC/Seahorse/ThanksSeahorse"},
    {Voice::BearTalkSeahorse, "Audio/VC/Bear/TalkSeahorse"},
    {Voice::TalkOctopus, "Audio/VC/Octopus/TalkOctopus"},
    {Voice::ThanksOctopus, "Audio/VC/Octopus/ThanksOctopus"},
    {Voice::BearTalkOctopus, "Audio/VC/Bear/TalkOctopus"},
    {Voice::EndBox_0, "Audio/VC/Bear/EndBox_0"},
    {Voice::EndBox_1, "Audio/VC/Bear/EndBox_1"},
    {Voice::GrandMom, "Audio/VC/EndBox_0/GrandMom"},
    {Voice::GrandDad, "Audio/VC/EndBox_1/GrandDad"},
    {Voice::TalkLost, "Audio/VC/Lost/TalkLost"},
    {Voice::ThanksLost, "Audio/VC/Lost/ThanksLost"},
    {Voice::BearTalkLost, "Audio/VC/Bear/TalkLost"},
    {Voice::CryFoxes, "Audio/VC/Foxes/CryFoxes"},
    {Voice::TalkFoxes, "Audio/VC/Foxes/TalkFoxes"},
    {Voice::ThanksFoxes, "Audio/VC/Foxes/ThanksFoxes"},
    {Voice::BearTalkFoxes, "Audio/VC/Bear/TalkFoxes"},
    {Voice::Hello_0, "Audio/VC/Bear/Hello_0"},
    {Voice::Hello_1, "Audio/VC/Bear/Hello_1"},
    {Voice::Hello_2, "Audio/VC/Bear/Hello_2"},
    {Voice::Miss_0, "Audio/VC/Bear/Miss_0"},
    {Voice::Miss_1, "Audio/VC/Bear/Miss_1"},
    {Voice::Miss_2, "Audio/VC/Bear/Miss_2"},
    {Voice::CatchFish_0, "Audio/VC/Bear/CatchFish_0"},
    {Voice::CatchFish_1, "Audio/VC/Bear/CatchFish_1"},
    {Voice::CatchFish_2, "Audio/VC/Bear/CatchFish_2"},
    {Voice::CatchThing_0, "Audio/VC/Bear/CatchThing_0"},
    {Voice::CatchThing_1, "Audio/VC/Bear/CatchThing_1"},
    {Voice::CatchThing_2, "Audio/VC/Bear/CatchThing_2"},
    {Voice::CatchThing_3, "Audio/VC/Bear/CatchThing_3"},
    {Voice::Lifebuoy_0, "Audio/VC/Bear/Lifebuoy_0"},
    {Voice::Lifebuoy_1, "Audio/VC/Bear/Lifebuoy_1"},
    {Voice::Help_RabbitMouse, "Audio/VC/Drown/Help_RabbitMouse"},
    {Voice::Help_DogElephant, "Audio/VC/Drown/Help_DogElephant"},
    {Voice::Help_CatSheep, "Audio/VC/Drown/Help_CatSheep"},
    {Voice::Scream_0, "Audio/VC/Bear/Scream_0"},
    {Voice::Scream_1, "Audio/VC/Bear/Scream_1"},
    {Voice::ShootCrab_0, "Audio/VC/Bear/ShootCrab_0"},
    {Voice::ShootCrab_1, "Audio/VC/Bear/ShootCrab_1"},
    {Voice::ShootCrab_2, "Audio/VC/Bear/ShootCrab_2"},
    {Voice::ShootCrab_3, "Audio/VC/Bear/ShootCrab_3"},
    {Voice::ShootCrab_4, "Audio/VC/Bear/ShootCrab_4"},
    {Voice::PiratesReaction_0, "Audio/VC/Bear/PiratesReaction_0"},
    {Voice::PiratesReaction_1, "Audio/VC/Bear/PiratesReaction_1"},
    {Voice::Scream_2, "Audio/VC/Bear/Scream_2"},
    {Voice::Scream_3, "Audio/VC/Bear/Scream_3"},
    {Voice::Scream_4, "Audio/VC/Bear/Scream_4"},
    {Voice::Scream_5, "Audio/VC/Bear/Scream_5"},
    {Voice::Scream_6, "Audio/VC/Bear/Scream_6"},
    {Voice::Scream_7, "Audio/VC/Bear/Scream_7"},
    {Voice::Scream_8, "Audio/VC/Bear/Scream_8"},
    {Voice::Scream_9, "Audio/VC/Bear/Scream_9"},
    {Voice::Scream_10, "Audio/VC/Bear/Scream_10"},
}};
static_assert(isWhole(kVoiceSounds));

}  // namespace game
