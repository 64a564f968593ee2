/*
 * Mixes the voices of the world's sources into stereo floats. `follow` matches voices to channels
 * and sets the volume each should reach; `mix` reads their samples, moves the gains towards those
 * volumes and limits the sum. Both hold one mutex, so a mix never sees half an update. A channel
 * whose voice has gone fades out in `mix` and is freed by a later `follow`.
 */
#include "host/mixer.h"

#include "engine/scene/world.h"

namespace host {
namespace {

constexpr size_t kBlockFrames = 256;
constexpr float kGainStep = 1 / (0.015f * kSampleRate);       // a full change of volume takes 15 ms
constexpr float kLimiterRelease = 1 / (0.25f * kSampleRate);  // share of the way back to full gain, each frame
constexpr float kFullScale = 32768;
constexpr double kLateStart = 0.25;  // seconds; a voice found later than this is joined where it is

}  // namespace

void Mixer::follow(engine::World& world) {
  const std::scoped_lock lock(mutex_);
  paused_ = world.isPaused();
  for (Channel& channel : channels_) channel.wanted = false;
  world.soundSources().forEach([this](const engine::SoundSource& source) {
    for (const auto& voice : source.voices()) {
      Channel* channel = channelFor(voice, source.volume);
      if (!channel) continue;
      channel->wanted = true;
      channel->volume = source.volume;
    }
  });
  for (Channel& channel : channels_) {
    if (channel.wanted) continue;
    channel.volume = 0;
    // Gains move only in `mix`, which does nothing while paused, so a fading channel keeps its
    // place until play resumes.
    if (channel.gain > 0) continue;  // still fading out
    channel.voice = 0;
    channel.stream.reset();
  }
}

Mixer::Channel* Mixer::channelFor(const engine::SoundSource::Voice& voice, float volume) {
  auto channel = std::ranges::find(channels_, voice.id, &Channel::voice);
  if (channel != channels_.end()) return &*channel;

  const SoundBank::Sound* sound = bank_.find(*voice.clip);
  // With no channel free, fading ones included, the voice stays silent and is tried again at the
  // next `follow`.
  channel = std::ranges::find(channels_, 0u, &Channel::voice);
  if (!sound || channel == channels_.end()) return nullptr;
  channel->voice = voice.id;
  channel->sound = sound;
  channel->loops = voice.loops;
  channel->position = 0;
  channel->gain = volume;  // a clip begins with its own attack
  if (!sound->compressed.empty()) channel->stream.emplace(sound->compressed);
  if (voice.time > kLateStart) channel->seek(static_cast<size_t>(voice.time * kSampleRate));
  return &*channel;
}

void Mixer::mix(std::span<float> stereo) {
  std::ranges::fill(stereo, 0.0f);
  const std::scoped_lock lock(mutex_);
  if (paused_) return;
  for (Channel& channel : channels_) {
    for (size_t at = 0; channel.voice != 0 && at < stereo.size(); at += 2 * kBlockFrames) {
      // Steps of 512 floats, which are 256 frames: a buffer of 1200 is mixed as 512, 512 and 176.
      channel.addTo(stereo.subspan(at, std::min(2 * kBlockFrames, stereo.size() - at)));
    }
  }
  limit(stereo);
}

// Ducks at once under a peak and recovers slowly, so a pile of sounds gets quieter instead of crackling.
void Mixer::limit(std::span<float> stereo) {
  for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
    const float peak = std::max(std::abs(stereo[i]), std::abs(stereo[i + 1]));
    limiterGain_ += (1 - limiterGain_) * kLimiterRelease;
    // A peak of 1.9 brings the gain to 0.5, so it leaves at 0.95. Both sides share the gain, which
    // keeps the balance.
    if (peak * limiterGain_ > kCeiling) limiterGain_ = kCeiling / peak;
    stereo[i] *= limiterGain_;
    stereo[i + 1] *= limiterGain_;
  }
}

size_t Mixer::Channel::read(std::span<std::int16_t> samples) {
  if (stream) return stream->read(samples);
  const size_t count = std::min(samples.size(), sound->samples.size() - position);
  std::ranges::copy(std::span(sound->samples).subspan(position, count), samples.begin());
  position += count;
  return count;
}

void Mixer::Channel::seek(size_t frame) {
  if (stream) return stream->seek(frame);
  // Counted in samples, not frames: frame 100 of a stereo sound is sample 200.
  position = std::min(frame * static_cast<size_t>(sound->channels), sound->samples.size());
}

void Mixer::Channel::addTo(std::span<float> stereo) {
  const auto width = static_cast<size_t>(sound->channels);
  const size_t frames = stereo.size() / 2;
  std::array<std::int16_t, 2 * kBlockFrames> block{};
  const auto samples = std::span(block).first(frames * width);
  // A loop that ends within the block goes on from its start without a gap. For other sounds the
  // rest of the block stays zero.
  if (const size_t count = read(samples); loops && count < samples.size()) {
    seek(0);
    read(samples.subspan(count));
  }
  for (size_t frame = 0; frame < frames; ++frame) {
    gain = std::clamp(volume, gain - kGainStep, gain + kGainStep);
    stereo[2 * frame] += samples[frame * width] * gain / kFullScale;
    // With one channel this is the same sample as on the left; with two it is the second.
    stereo[2 * frame + 1] += samples[frame * width + width - 1] * gain / kFullScale;
  }
}

}  // namespace host
