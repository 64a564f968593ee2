/*
 * Loads the sounds on another thread and polls for them without waiting. Once they are ready, the
 * bank moves into the mixer and the device opens, after which SDL's callback pulls samples from
 * that mixer. Without a device, the mixer is left alone.
 */
#include "host/speaker.h"

#include "engine/scene/world.h"

namespace host {

Speaker::Speaker(const engine::Clips& clips)
    : loading_(std::async(std::launch::async,
                          [&clips, stop = stopLoading_.get_token()] { return SoundBank(clips, stop); })) {}

Speaker::~Speaker() {
  stopLoading_.request_stop();
  // Closed before the members go, since the callback holds a pointer into the mixer.
  if (device_) SDL_CloseAudioDevice(device_);
}

void Speaker::follow(engine::World& world) {
  if (loading_.valid() && loading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    // Taking the result leaves the future invalid, so this block runs once.
    SoundBank bank = loading_.get();
    for (const std::string& clip : bank.damaged()) {
      world.application().log().warning("sound " + clip + " cannot be decoded, so the game is silent there");
    }
    mixer_.emplace(std::move(bank));
    open(world.application().log());
  }
  if (device_) mixer_->follow(world);
}

void Speaker::open(const engine::Log& log) {
  constexpr Uint16 kBufferFrames = 512;  // 16 ms
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = kBufferFrames;
  wanted.userdata = &*mixer_;
  wanted.callback = [](void* mixer, Uint8* bytes, int size) {
    // In stereo, 512 frames are 4096 bytes, so 1024 floats.
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(bytes), static_cast<size_t>(size) / sizeof(float)});
  };

  if (audio_.emplace(SDL_INIT_AUDIO).isRunning()) device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (!device_) return log.info(std::string("playing without sound: ") + SDL_GetError());
  SDL_PauseAudioDevice(device_, 0);
}

}  // namespace host
