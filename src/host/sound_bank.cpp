/*
 * Loads the clips one by one into a map keyed by address, so a lookup needs the very object that
 * was loaded. Each clip reached ends up there, compressed or as samples, or by name among the
 * damaged. A stop request leaves the rest in neither.
 */
#include "host/sound_bank.h"

#include "engine/platform/small_file.h"
#include "host/vorbis_stream.h"

namespace host {

SoundBank::SoundBank(const engine::Clips& clips, const std::stop_token& stop) {
  constexpr float kLongestDecoded = 20;  // seconds
  for (const auto& [name, clip] : clips.all()) {
    if (stop.stop_requested()) return;
    // Read again, since the clips hold no sound, and guarded again, since the file may have changed meanwhile.
    engine::SmallFile file = engine::readBoundedFile(clip.file, engine::Clips::kLargestFile);
    VorbisStream stream(file.text);
    Sound sound{.compressed = {}, .samples = {}, .channels = stream.channels()};
    // Exactly 20 seconds is still decoded; 21 stays compressed.
    if (sound.channels > 0 && clip.length > kLongestDecoded) {
      sound.compressed = std::move(file.text);
    } else if (sound.channels > 0) {
      sound.samples.resize(stream.frameCount() * static_cast<size_t>(sound.channels));
      // Trims the buffer to what was read; nothing read leaves it empty, and the clip counts as
      // damaged below.
      sound.samples.resize(stream.read(sound.samples));
    }
    if (sound.compressed.empty() && sound.samples.empty()) {
      damaged_.push_back(name);
    } else {
      sounds_[&clip] = std::move(sound);
    }
  }
}

const SoundBank::Sound* SoundBank::find(const engine::Clip& clip) const {
  const auto found = sounds_.find(&clip);
  return found == sounds_.end() ? nullptr : &found->second;
}

size_t SoundBank::bytes() const {
  size_t total = 0;
  for (const auto& [clip, sound] : sounds_)
    total += sound.compressed.size() + sound.samples.size() * sizeof(std::int16_t);
  return total;
}

}  // namespace host
