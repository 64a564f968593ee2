/*
 * Voices begin here, advance by frame time and go when their clip runs out or the source is
 * disabled.
 */
#include "engine/sound/sound_source.h"

#include <cmath>

#include "engine/scene/world.h"

namespace engine {
namespace {

struct VoiceCount {
  std::uint64_t begun = 0;
};

}  // namespace

void SoundSource::play() {
  stop();
  begin(clip, loops);
}

void SoundSource::begin(const Clip* sound, bool looped) {
  if (!sound || !isActive()) return;
  // Counted per world, so that ids differ across sources; the first is 1.
  voices_.push_back({++world().shared<VoiceCount>().begun, sound, looped});
  if (world().onSoundStarted) world().onSoundStarted(*sound);
}

void SoundSource::onEnable() { world().soundSources().add(*this); }

void SoundSource::onDisable() {
  stop();
  world().soundSources().remove(*this);
}

void SoundSource::lateUpdate() {
  for (Voice& voice : voices_) {
    voice.time += frameTime();
    // Wrapped below the clip's length, a looping voice survives the erase: 2.5 in a 2 second clip
    // becomes 0.5.
    if (voice.loops) voice.time = std::fmod(voice.time, voice.clip->length);
  }
  std::erase_if(voices_, [](const Voice& voice) { return voice.time >= voice.clip->length; });
}

}  // namespace engine
