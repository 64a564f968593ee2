/*
 * Plays music, loops, effects, interface sounds and voices on fixed groups of sources. f_Init()
 * must come first: it registers the component that self() gives to the static methods, and fills
 * the clip tables. Music, loops and effects look for an idle source through lastFree(), while each
 * voice has a source of its own, where a new line replaces the old. Fades and the random cub lines
 * run as named routines, which can be stopped by those names.
 */
#include "shell/audio/audio.h"

#include <set>

#include "shell/common/launch_wide.h"

namespace game {
namespace {

// Steps a second: a fade at this rate lasts half a second, and one of the music two seconds.
constexpr float kFadeRate = 2;
constexpr float kMusicFadeRate = 0.5f;

/// A clip that is missing or damaged stays silent, with one warning.
template <size_t Places, class Name>
void load(std::array<const Clip*, Places>& table, const SoundTable<Name>& sounds, const Clips& clips,
          std::set<std::string_view>& unheard) {
  // A table may be longer than its list, as the loops' is by one place. The places beyond the list
  // stay null.
  static_assert(std::tuple_size_v<SoundTable<Name>> <= Places);
  for (const auto& [name, path] : sounds) {
    const Clip*& slot = table[indexOf(name)];
    slot = clips.find(path);
    if (!slot) unheard.insert(path);
  }
}

void playOn(SoundSource* source, const Clip* clip) {
  if (!source) return;
  source->clip = clip;
  // The volume is set anew because a stopped fade may have left the source quiet, and silenced
  // music is left at 0.
  source->volume = 1;
  source->play();
}

void silence(std::span<SoundSource* const> group, float volume = 1) {
  for (SoundSource* source : group) {
    source->stop();
    source->volume = volume;
    source->clip = nullptr;
  }
}

/// Whatever starts on these sources meanwhile is faded with them.
Routine fadeOut(std::span<SoundSource* const> group) {
  // The fade starts from full volume, whatever the sources had before. The span must stay valid
  // throughout, which holds for the component's own arrays.
  co_await animate(kFadeRate, [group](float step) {
    for (SoundSource* source : group) source->volume = 1 - step;
  });
  silence(group);
}

}  // namespace

C_Audio& C_Audio::self() { return LaunchWide<C_Audio>::get(); }

void C_Audio::f_Init() {
  LaunchWide<C_Audio>::set(*this);
  const Clips& clips = world().clips();
  std::set<std::string_view> unheard;  // some clips have two slots
  load(mm_clipBG, kMusicSounds, clips, unheard);
  load(mm_clipLP, kLoopSounds, clips, unheard);
  load(mm_clipFX, kFxSounds, clips, unheard);
  load(mm_clipUI, kUiSounds, clips, unheard);
  load(mm_clipVC, kVoiceSounds, clips, unheard);
  for (const std::string_view path : unheard) {
    world().application().log().warning("sound " + std::string(path) +
                                        " is missing or damaged, so the game is silent there");
  }
}

SoundSource* C_Audio::lastFree(Sources group, const Source* except) {
  // The search runs from the back, so with three idle sources the third is taken first. The result
  // is null when all are busy, and playOn() then does nothing.
  const auto free = std::find_if(group.rbegin(), group.rend(),
                                 [except](const Source* source) { return source != except && !source->isPlaying(); });
  return free == group.rend() ? nullptr : *free;
}

int C_Audio::f_GetSourceLPNumb() const {
  // With no free source this looks for a null pointer among the loops' sources, finds none and
  // gives -1.
  const auto found = std::ranges::find(au_soundsLP, f_GetSourceLP());
  return found == au_soundsLP.end() ? -1 : static_cast<int>(found - au_soundsLP.begin());
}

void C_Audio::f_PlayUI(UiSound _index) { self().au_soundUI.playOneShot(self().mm_clipUI.at(indexOf(_index))); }
void C_Audio::f_SetVolumeUI(int value) { self().au_soundUI.volume = static_cast<float>(value); }
void C_Audio::f_StopUI() { self().au_soundUI.stop(); }

void C_Audio::f_PlayFX(Fx _index) { playOn(self().f_GetSourceFX(), self().mm_clipFX.at(indexOf(_index))); }

void C_Audio::f_PlayRandomPop() {
  static constexpr std::array kPops{Fx::BalloonBlowUp1, Fx::BalloonBlowUp2, Fx::BalloonBlowUp3};
  f_PlayFX(kPops[self().random().index(kPops.size())]);
}

void C_Audio::f_StopFXAll() { self().start("stopFXAll", fadeOut(self().au_soundsFX)); }

void C_Audio::f_PlayTimedLoop(Loop _index) {
  // The place is noted before the loop starts, while lastFree() still gives the source that
  // f_PlayPermanentLoop() will take. Afterwards that source is busy and another would be found.
  if (const int place = self().f_GetSourceLPNumb(); place >= 0) self().m_timedLP = place;
  f_PlayPermanentLoop(_index);
}

void C_Audio::f_StopTimedLoop() {
  // The place is forgotten at once, so a second call cannot stop a permanent loop that has since
  // taken the same source.
  const int place = std::exchange(self().m_timedLP, -1);
  if (place >= 0) self().au_soundsLP[static_cast<size_t>(place)]->stop();
}

void C_Audio::f_PlayPermanentLoop(Loop _index) { playOn(self().f_GetSourceLP(), self().mm_clipLP.at(indexOf(_index))); }
void C_Audio::f_StopLPAll() { self().start("stopLoops", fadeOut(self().au_soundsLP)); }

void C_Audio::f_PlayMusicBG(Music _track) { self().start("playMusicBG", self().playMusicBG(_track)); }
void C_Audio::f_StopCurrentMusicBG() { self().start("stopCurrentMusicBG", self().stopCurrentMusicBG()); }
void C_Audio::f_StopAllMusicBG() { silence(self().au_musicBG, 0); }
bool C_Audio::f_CheckIfNoMusic() { return std::ranges::none_of(self().au_musicBG, &Source::isPlaying); }

Routine C_Audio::playMusicBG(Music track) {
  // The current source is passed over even when idle, so the new track goes to another one. If the
  // other two are playing, the track is left out and m_currentBG stays.
  Source* source = f_GetSourceBG();
  if (!source) co_return;
  m_currentBG = source;
  playOn(source, mm_clipBG.at(indexOf(track)));
  co_await animate(kMusicFadeRate, [source](float step) { source->volume = step; });
}

Routine C_Audio::stopCurrentMusicBG() {
  // The source is copied, because m_currentBG may move on to a new track during the fade, which
  // must not be faded too.
  Source* source = m_currentBG;
  if (!source) co_return;
  // Fading from the present volume avoids a jump: a track stopped at 0.6 while fading in is at 0.3
  // halfway through.
  const float volume = source->volume;
  co_await animate(kMusicFadeRate, [source, volume](float step) { source->volume = volume * (1 - step); });
  silence({&source, 1}, 0);
}

void C_Audio::f_PlayVCBear(Voice _index, bool _isLooped) { f_PlayVCSecondary(_index, kCubVoice, _isLooped); }

void C_Audio::f_PlayVCBearIfSilent(Voice _index, bool _isLooped) {
  if (!self().au_soundsVC[kCubVoice]->isPlaying()) f_PlayVCBear(_index, _isLooped);
}

void C_Audio::f_PlayVCBearRandom(Voice _from, Voice _to) {
  self().start("playVCBearRandom", self().playVCBearRandom(_from, _to));
}

Routine C_Audio::playVCBearRandom(Voice from, Voice to) {
  constexpr float kMissingLineTime = 1;  // seconds of silence in place of a clip that is not there
  while (true) {
    const auto line = static_cast<Voice>(random().integer(static_cast<int>(from), static_cast<int>(to)));
    f_PlayVCBear(line, false);
    const Clip* clip = mm_clipVC.at(indexOf(line));
    // Waiting for the clip's length keeps the next line from cutting this one off. The fixed time
    // for a missing clip keeps the loop from racing through lines without a pause.
    co_await seconds(clip ? clip->length : kMissingLineTime);
  }
}

void C_Audio::f_StopVCBear() {
  // The random lines end before the fade, or the next one would start on the same source and be
  // heard again afterwards.
  self().stop("playVCBearRandom");
  self().start("stopVCBear", fadeOut(self().voice(kCubVoice)));
}

void C_Audio::f_PlayVCSecondary(Voice _index, int _character, bool _isLooped) {
  Source* source = self().au_soundsVC.at(static_cast<size_t>(_character));
  // The source keeps its loop setting between lines, so it is set for each one.
  source->loops = _isLooped;
  playOn(source, self().mm_clipVC.at(indexOf(_index)));
}

void C_Audio::f_StopVCSecondary(int _character) { self().start("stopVCSecondary", fadeOut(self().voice(_character))); }
void C_Audio::f_InteruptVCAll() { silence(self().au_soundsVC); }

void C_Audio::f_StopVCAll() {
  self().stop("playVCBearRandom");
  self().start("stopVCAll", fadeOut(self().au_soundsVC));
}

// The fades go too, or they would take the next scene's first sounds with them.
void C_Audio::f_SilenceScene() {
  // These must match the names given to start(). Music and effects, with their fades, are not
  // listed and carry on.
  for (const char* name : {"playVCBearRandom", "stopVCBear", "stopVCSecondary", "stopVCAll", "stopLoops"})
    self().stop(name);
  silence(self().au_soundsLP);
  f_InteruptVCAll();
}

}  // namespace game
