#include "host/sound_bank.h"

#include <fstream>
#include <sstream>

#include "host/vorbis_stream.h"

namespace host {

SoundBank::SoundBank(const engine::Clips& clips) {
  constexpr float kLongestDecoded = 20;  // seconds
  for (const auto& [name, clip] : clips.all()) {
    std::ostringstream file;
    file << std::ifstream(clip.file, std::ios::binary).rdbuf();
    VorbisStream stream(file.view());
    if (stream.channels() == 0) continue;

    Sound& sound = sounds_[&clip];
    sound.channels = stream.channels();
    if (clip.length > kLongestDecoded) {
      sound.compressed = file.view();
    } else {
      sound.samples.resize(stream.frameCount() * static_cast<size_t>(sound.channels));
      sound.samples.resize(stream.read(sound.samples));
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
