#pragma once

#include <array>
#include <mutex>
#include <optional>
#include <span>

#include "engine/sound/sound_source.h"
#include "host/sound_bank.h"
#include "host/vorbis_stream.h"

namespace host {

/// Makes the sound that a world's sources describe. `follow` and `mix` may be called from two threads.
class Mixer {
 public:
  static constexpr float kCeiling = 0.95f;

  explicit Mixer(SoundBank bank) : bank_(std::move(bank)) {}

  /// Once a frame.
  void follow(engine::World& world);
  /// Fills `stereo`, left and right interleaved, at `kSampleRate`.
  void mix(std::span<float> stereo);

 private:
  struct Channel {
    std::uint64_t voice = 0;  // 0 while the channel is free
    const SoundBank::Sound* sound = nullptr;
    std::optional<VorbisStream> stream;
    size_t position = 0;  // in a decoded sound's samples
    bool loops = false;
    bool wanted = false;
    float volume = 0;
    float gain = 0;  // follows the volume without a click

    size_t read(std::span<std::int16_t> samples);
    void seek(size_t frame);
    void addTo(std::span<float> stereo);
  };

  Channel* channelFor(const engine::SoundSource::Voice& voice, float volume);
  void limit(std::span<float> stereo);

  static constexpr size_t kChannelCount = 64;

  SoundBank bank_;
  std::mutex mutex_;
  std::array<Channel, kChannelCount> channels_;
  bool paused_ = false;
  float limiterGain_ = 1;
};

}  // namespace host
