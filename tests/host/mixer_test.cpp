/*
 * Mixes sounds without a sound device and measures the samples that come out. The fixture advances
 * the world and the mixer in step, a 64th of a second at a time, so a change to a source is heard
 * from the next listen() on. Further tests check the baked clips themselves, and how the bank
 * treats a damaged one.
 */
#include "host/mixer.h"

#include <numeric>
#include <set>

#include "shell/audio/sounds.h"
#include "support/bare_world.h"
#include "support/changed_sounds.h"

namespace tests {
namespace {

// Takes the largest distance from zero on either side; an empty span gives 0, the same as silence.
float peakOf(std::span<const float> samples) {
  return std::accumulate(samples.begin(), samples.end(), 0.0f,
                         [](float peak, float s) { return std::max(peak, std::abs(s)); });
}

class Mixing : public BareWorld {
 protected:
  SoundSource& play(std::string_view clip, bool loops = false) {
    SoundSource& source = top.addChild("source").add<SoundSource>();
    source.clip = assets().clips.find(clip);
    source.loops = loops;
    source.play();
    return source;
  }

  /// What a sound device would be given over that many frames.
  std::vector<float> listen(int frames) {
    // Two channels for a 64th of a second, so listen(64) hears one second.
    constexpr size_t kSamplesInFrame = 2 * host::kSampleRate / 64;
    std::vector<float> heard(static_cast<size_t>(frames) * kSamplesInFrame);
    for (size_t at = 0; at < heard.size(); at += kSamplesInFrame) {
      // The mixer must follow the world before it mixes, or the samples would reflect the sources
      // as they were a step earlier.
      mixer.follow(world);
      mixer.mix(std::span(heard).subspan(at, kSamplesInFrame));
      run();
    }
    return heard;
  }

  host::Mixer mixer{host::SoundBank(assets().clips)};
};

TEST_F(Mixing, FollowsVolumeStopAndPauseWithoutAStep) {
  SoundSource& source = play("Audio/LP/StormTornadoNoise", true);
  const float full = peakOf(listen(64));
  source.volume = 0;
  // The start must still sound and the end be silent: the volume slides down within two frames
  // instead of jumping.
  const std::vector<float> fading = listen(2);
  EXPECT_GT(peakOf(std::span(fading).first(100)), full / 50);
  EXPECT_EQ(peakOf(std::span(fading).last(500)), 0);

  source.volume = 1;
  listen(64 * 30);
  EXPECT_GT(peakOf(listen(64)), full / 3) << "it still loops";
  world.setPausedByHost(true);
  // A pause silences at once, whereas stop() below is given two frames to fade.
  EXPECT_EQ(peakOf(listen(2)), 0);
  world.setPausedByHost(false);
  source.stop();
  listen(2);
  EXPECT_EQ(peakOf(listen(2)), 0);
}

TEST_F(Mixing, LimitsAPileOfSounds) {
  for (int i = 0; i < 20; ++i) play("Audio/FX/Misc/EndingFX");
  EXPECT_THAT(peakOf(listen(64)), testing::FloatNear(host::Mixer::kCeiling, 0.001f));
}

TEST_F(Mixing, AStreamedTuneComesRoundToItsStart) {
  const SoundSource& tune = play("Audio/BG/Pirates", true);
  // Rounding comes before doubling, which keeps the count even and the comparison on the same
  // channel.
  const size_t length = 2 * static_cast<size_t>(std::lround(tune.clip->length * host::kSampleRate));
  // The two extra seconds leave room, after the fraction is cut off, for the half second compared
  // past the loop point.
  const std::vector<float> heard = listen(static_cast<int>(tune.clip->length + 2) * 64);
  const auto opening = std::span(heard).first(host::kSampleRate);
  EXPECT_GT(peakOf(opening), 0.02f);
  EXPECT_TRUE(std::ranges::equal(opening, std::span(heard).subspan(length, opening.size())));
}

TEST(BakedSound, EveryTableEntryIsThereAudibleUnclippedAndItsOwn) {
  std::set<std::string_view> paths;
  const auto add = [&paths](const auto& table) {
    for (const auto& sound : table) paths.insert(sound.path);
  };
  add(kMusicSounds);
  add(kLoopSounds);
  add(kFxSounds);
  add(kUiSounds);
  add(kVoiceSounds);
  EXPECT_EQ(paths.size(), 129u);

  const host::SoundBank bank(assets().clips);
  std::set<std::vector<std::int16_t>> different;
  for (const std::string_view path : paths) {
    const Clip* clip = assets().clips.find(path);
    ASSERT_TRUE(clip && bank.find(*clip)) << path;
    std::vector<std::int16_t> samples = bank.find(*clip)->samples;
    // A clip without samples is one that the bank streams, so its opening is decoded here for the
    // same checks.
    if (samples.empty()) {
      samples.resize(10 * host::kSampleRate);
      host::VorbisStream(bank.find(*clip)->compressed).read(samples);
    }
    // The signs turn both values into int: std::max gets one type, and -32768 can be negated
    // without overflow.
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_THAT(std::max(-lowest, +highest), testing::AllOf(testing::Gt(2000), testing::Lt(32000))) << path;
    EXPECT_TRUE(different.insert(samples).second) << path;
  }
}

TEST(DamagedSound, AClipWhosePagesAreWholeButWhoseInsideIsJunkIsNamedAndLeftOut) {
  std::string junk = bytesOf("Audio/FX/Misc/Tip");
  constexpr size_t kAfterFirstPage = 64;  // bytes: the decoder's set-up
  junk.replace(kAfterFirstPage, 200, std::string(200, 'z'));
  const ChangedSounds changed({{"Audio/FX/Misc/Tip", junk}});
  const Clip* clip = changed.assets().clips.find("Audio/FX/Misc/Tip");
  ASSERT_TRUE(clip) << "it looks whole without decoding";
  const host::SoundBank bank(changed.assets().clips);
  EXPECT_EQ(bank.find(*clip), nullptr);
  EXPECT_THAT(bank.damaged(), testing::ElementsAre("Audio/FX/Misc/Tip"));
}

}  // namespace
}  // namespace tests
