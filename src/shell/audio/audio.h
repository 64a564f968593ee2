#pragma once

#include <span>

#include "engine/math/random.h"
#include "engine/sound/sound_source.h"
#include "shell/audio/sounds.h"
#include "shell/common/enums.h"

namespace game {

// The voice sources: the cub's first, then one for each kind of animal, so that all that are in the water in Drown
// cry at once. Any other speaker talks on the first animal's.
inline constexpr int kCubVoice = 0;
inline constexpr int kOtherVoice = kCubVoice + 1;
inline constexpr size_t kVoiceCount = kOtherVoice + kPassangerCount;

inline constexpr int voiceOf(PassangerType animal) { return kOtherVoice + static_cast<int>(indexOf(animal)); }

struct AudioData {
  std::array<engine::SoundSource*, 3> au_musicBG;  // three, so a change can begin while an older track still fades
  std::array<engine::SoundSource*, 3> au_soundsLP;
  std::array<engine::SoundSource*, 20> au_soundsFX;
  std::array<engine::SoundSource*, kVoiceCount> au_soundsVC;
  engine::SoundSource& au_soundUI;
};

/// The game's one sound service. A sound that finds no free source, or has no clip, is silently left out.
class C_Audio : public engine::Behaviour<AudioData> {
 public:
  using Behaviour::Behaviour;

  void f_Init();

  static void f_PlayUI(UiSound _index);
  static void f_SetVolumeUI(int value);
  static void f_StopUI();

  static void f_PlayFX(Fx _index);
  /// One of the three pops, at random.
  static void f_PlayRandomPop();
  static void f_StopFXAll();

  /// The loop that `f_StopTimedLoop` will end.
  static void f_PlayTimedLoop(Loop _index);
  static void f_StopTimedLoop();
  /// Lasts until the scene changes.
  static void f_PlayPermanentLoop(Loop _index);
  static void f_StopLPAll();

  /// Fades a track in. Stop the current one first to cross-fade.
  static void f_PlayMusicBG(Music _track);
  static void f_StopCurrentMusicBG();
  static void f_StopAllMusicBG();
  static bool f_CheckIfNoMusic();

  static void f_PlayVCBear(Voice _index, bool _isLooped);
  static void f_PlayVCBearIfSilent(Voice _index, bool _isLooped);
  /// One random line after another, from `_from` up to but not including `_to`, until the cub's voice is stopped.
  static void f_PlayVCBearRandom(Voice _from, Voice _to);
  static void f_StopVCBear();
  /// `_character` is `kOtherVoice` or one of `voiceOf`.
  static void f_PlayVCSecondary(Voice _index, int _character, bool _isLooped);
  static void f_StopVCSecondary(int _character);
  /// At once, without a fade.
  static void f_InteruptVCAll();
  static void f_StopVCAll();

  /// Ends the loops and voices that a scene began under the screen's fade, after its sounds were faded out.
  static void f_SilenceScene();

 private:
  using Source = engine::SoundSource;
  using Sources = std::span<Source* const>;

  static C_Audio& self();

  Source* f_GetSourceFX() const { return lastFree(au_soundsFX); }
  Source* f_GetSourceLP() const { return lastFree(au_soundsLP); }
  /// The place of that source among the loops', or -1.
  int f_GetSourceLPNumb() const;
  Source* f_GetSourceBG() const { return lastFree(au_musicBG, m_currentBG); }
  static Source* lastFree(Sources group, const Source* except = nullptr);
  Sources voice(int character) const { return Sources(au_soundsVC).subspan(static_cast<size_t>(character), 1); }

  engine::Routine playMusicBG(Music track);
  engine::Routine stopCurrentMusicBG();
  engine::Routine playVCBearRandom(Voice from, Voice to);

  static constexpr size_t kLoopPlaces = std::size(kLoopSounds) + 1;  // the last of them stays empty

  std::array<const engine::Clip*, std::size(kMusicSounds)> mm_clipBG{};
  std::array<const engine::Clip*, kLoopPlaces> mm_clipLP{};
  std::array<const engine::Clip*, std::size(kFxSounds)> mm_clipFX{};
  std::array<const engine::Clip*, std::size(kUiSounds)> mm_clipUI{};
  std::array<const engine::Clip*, std::size(kVoiceSounds)> mm_clipVC{};
  int m_timedLP = -1;  // a place among the loop sources, if there is a timed loop
  Source* m_currentBG = nullptr;
};

/// One of the lines from `first` to `last`, both included.
inline Voice anyVoice(engine::Random& random, Voice first, Voice last) {
  return static_cast<Voice>(random.integer(static_cast<int>(first), static_cast<int>(last) + 1));
}

}  // namespace game
