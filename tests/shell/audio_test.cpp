/*
 * Plays effects, loops and voices through the static functions of C_Audio and checks what is
 * heard, for how long and from which source. A game is alive in each test while they are called,
 * and its clock has to be moved on for fades and chains to run. The last two tests swap the sound
 * files for missing or damaged ones, to show that the game plays on without them.
 */
#include "shell/audio/audio.h"

#include <set>

#include "shell/common/scene_type.h"
#include "support/changed_sounds.h"
#include "support/game.h"

namespace tests {
namespace {

using namespace testing;

constexpr const char* kSilentThere = " is missing or damaged, so the game is silent there";

/// In a scene that makes no sound of its own.
struct Audio : testing::Test {
  SoundSource& source(std::string_view name) { return *game.object(name).find<SoundSource>(); }

  Game game{{.scene = "selectShip"}};
};

// There are twenty sources, numbered up to 19. The whale takes number 19, so of the twenty tips
// that follow nineteen find a source and the last is dropped.
TEST_F(Audio, EffectsTakeTheHighestFreeSourceAndTheTwentyFirstIsDropped) {
  C_Audio::f_PlayFX(Fx::Whale);
  EXPECT_TRUE(source("au_soundFX_19").isPlaying());
  for (int i = 0; i < 20; ++i) C_Audio::f_PlayFX(Fx::Tip);
  EXPECT_EQ(game.timesHeard("Tip"), 19);
}

// The effect starts 0.2 s into the fade and joins it where it stands: at 0.25 s the volume is
// about a half. By 0.55 s the fade is over, and the source must be back at full volume for its
// next effect.
TEST_F(Audio, AFadeTakesWhatStartsDuringItAndLeavesTheSourcesReady) {
  C_Audio::f_StopFXAll();
  game.wait(0.2);
  C_Audio::f_PlayFX(Fx::EndingFX);
  game.wait(0.05);
  EXPECT_NEAR(source("au_soundFX_19").volume, 0.5, 0.05);
  game.wait(0.3);
  EXPECT_FALSE(game.isSounding("EndingFX"));
  EXPECT_EQ(source("au_soundFX_19").volume, 1);
}

TEST_F(Audio, StoppingTheTimedLoopSparesThePermanentOne) {
  C_Audio::f_PlayTimedLoop(Loop::ScaleRopePlus);
  C_Audio::f_PlayPermanentLoop(Loop::Underwater);
  C_Audio::f_StopTimedLoop();
  // A second stop finds no timed loop and must not take the permanent one instead.
  C_Audio::f_StopTimedLoop();
  game.wait(30);
  EXPECT_FALSE(game.isSounding("ScaleRope"));
  EXPECT_TRUE(game.isSounding("Underwater"));
}

// Hello_1 is given up because Hello_0 is still sounding, whereas Hello_2 cuts Hello_0 off. The
// secondary voice has to survive both.
TEST_F(Audio, TheCubCutsHimselfOffUnlessAskedToWaitForSilence) {
  C_Audio::f_PlayVCBear(Voice::Hello_0, false);
  C_Audio::f_PlayVCSecondary(Voice::TalkPanda, 1, false);
  C_Audio::f_PlayVCBearIfSilent(Voice::Hello_1, false);
  C_Audio::f_PlayVCBear(Voice::Hello_2, false);
  EXPECT_EQ(game.timesHeard("Hello_1"), 0);
  EXPECT_FALSE(game.isSounding("Hello_0"));
  EXPECT_TRUE(game.isSounding("Hello_2") && game.isSounding("Panda/TalkPanda"));
}

TEST_F(Audio, TheRandomChainKeepsToItsRangeUntilItIsStopped) {
  game.sounds.clear();
  C_Audio::f_PlayVCBearRandom(Voice::Scream_4, Voice::Scream_9);
  game.wait(90);
  std::set<char> screams;
  // The last character of the clip's name tells the screams apart. Emptying the record here lets
  // the final check see only what starts after the stop.
  for (const auto& sound : std::exchange(game.sounds, {})) screams.insert(sound.clip->name.back());
  // The upper end of the range is left out, so Scream_9 is not among them.
  EXPECT_THAT(screams, testing::ElementsAre('4', '5', '6', '7', '8'));
  C_Audio::f_StopVCBear();
  game.wait(5);
  EXPECT_TRUE(game.sounds.empty());
}

TEST_F(Audio, WhatASceneBeginsUnderTheFadeDoesNotSoundInTheNext) {
  C_GameScenes::f_ChangeScene(SceneType::selectShip, SceneType::mainMenu, kReturning, kCompleted);
  // One second after the request the old scene is still on show, so these sounds begin in it and
  // must end with it.
  game.wait(1);
  C_Audio::f_PlayTimedLoop(Loop::ScaleRopePlus);
  C_Audio::f_PlayVCBearRandom(Voice::Scream_4, Voice::Scream_9);
  game.wait(4);
  EXPECT_FALSE(game.isSounding("Audio/LP/") || game.isSounding("Audio/VC/"));
}

TEST(MissingClips, TheGamePlaysOnAndTheRandomChainDoesNotSpin) {
  const TempFolder folder;
  for (const auto& entry : std::filesystem::directory_iterator(assets().folder)) {
    // Links to everything except the Audio folder give a full set of assets with no sound files.
    if (entry.path().filename() != "Audio")
      std::filesystem::create_symlink(entry, folder.path() / entry.path().filename());
  }
  const app::Assets silent(folder.path());
  playtest::Session game(silent, {.scene = "levelDrown"}, playtest::quiet());
  EXPECT_TRUE(game.play(60));

  game.wait(1);
  game.world().random() = Random(1);
  C_Audio::f_PlayVCBearRandom(Voice::Scream_4, Voice::Scream_9);
  game.wait(0.5);
  // A second generator with the same seed is moved on by one draw. The next numbers agree if the
  // chain drew once and then gave up, and would differ if it kept trying clips that are not there.
  Random oneDrawOn(1);
  oneDrawOn.side();
  EXPECT_EQ(game.world().random().integer(0, 1 << 30), oneDrawOn.integer(0, 1 << 30));
  EXPECT_TRUE(game.sounds.empty());
}

TEST(MissingClips, EachMissingOrDamagedOneIsNamedOnceAndTheGamePlaysOnSilentThere) {
  const std::string voice = bytesOf("Audio/VC/Mom/MomBox_1");
  const std::string tune = bytesOf("Audio/BG/MenuSelectTalk");
  // The damage differs: no file, an empty one, one cut in half, one without its last Ogg page, and
  // one that is not Ogg at all.
  const ChangedSounds changed({{"Audio/UI/Button", std::nullopt},
                               {"Audio/FX/Misc/BoxPickUp", ""},
                               {"Audio/VC/Mom/MomBox_1", voice.substr(0, voice.size() / 2)},  // it has two slots
                               {"Audio/BG/MenuSelectTalk", tune.substr(0, tune.rfind("OggS"))},
                               {"Audio/FX/Misc/EndingFX", std::string(5000, 'z')}});
  Game game(changed.assets(), {.scene = "mainMenu"});
  const auto named = [](const char* clip) { return StrEq(std::string("sound ") + clip + kSilentThere); };
  std::vector<std::string> said = game.log;
  std::erase_if(said, [](const std::string& line) { return line.starts_with("Create _Zirk"); });  // in every launch
  EXPECT_THAT(said, UnorderedElementsAre(named("Audio/UI/Button"), named("Audio/FX/Misc/BoxPickUp"),
                                         named("Audio/VC/Mom/MomBox_1"), named("Audio/BG/MenuSelectTalk"),
                                         named("Audio/FX/Misc/EndingFX")));
  game.tap(game.object("buttonPlay").position());
  EXPECT_TRUE(game.waitForScene("selectShip", 5));
  EXPECT_EQ(game.timesHeard("Audio/UI/Button"), 0);
}

}  // namespace
}  // namespace tests
