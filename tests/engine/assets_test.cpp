// Damaged or hostile asset files: refused by name, before they are read.

#include <sys/stat.h>

#include <fstream>

#include "host/sound_bank.h"
#include "support/changed_sounds.h"
#include "support/hostile_files.h"

namespace tests {
namespace {

using namespace testing;
namespace fs = std::filesystem;

/// A clip that claims `size` bytes: its true first pages and last page, with a hole between them that takes no disk.
void writeClipWithAHole(const fs::path& file, const std::string& clip, std::uintmax_t size) {
  // Each Ogg page begins with "OggS", so the last match is where the last page starts.
  const size_t lastPage = clip.rfind("OggS");
  std::ofstream out(file, std::ios::binary);
  out << clip.substr(0, lastPage);
  // Leaves room for just the last page: if that takes 20 bytes and `size` is 1000, the writing
  // goes on at 980 and the file ends at 1000.
  out.seekp(static_cast<std::streamoff>(size - (clip.size() - lastPage)));
  out << clip.substr(lastPage);
}

// Warns early: a baked file must stay below a quarter of its limit, so growth fails here long
// before loading would refuse the file.
TEST(Assets, TheBakedFilesLieFarWithinTheirLimits) {
  std::uintmax_t largestClip = 0;
  for (const auto& [name, clip] : assets().clips.all()) largestClip = std::max(largestClip, fs::file_size(clip.file));
  std::uintmax_t largestPage = 0;
  for (const AtlasPage& page : assets().art.pages()) largestPage = std::max(largestPage, page.fileSize);
  constexpr std::uintmax_t kMargin = 4;
  EXPECT_LT(largestClip * kMargin, Clips::kLargestFile);
  EXPECT_LT(largestPage * kMargin, Art::kLargestPage);
  EXPECT_LT(fs::file_size(assets().folder / Art::kIndexFile) * kMargin, Art::kLargestIndex);
  EXPECT_LT(fs::file_size(assets().folder / Art::kIconFile) * kMargin, Art::kLargestIcon);
}

TEST(Assets, AClipOverItsLimitIsLeftOutUnread) {
  const std::string tip = bytesOf("Audio/FX/Misc/Tip");
  const TempFolder folder;
  folder.write("Tip.ogg", tip);
  // One byte over the limit, and 3 GiB, which is more than a signed 32-bit size can hold.
  for (const std::uintmax_t size : {Clips::kLargestFile + 1, std::uintmax_t{3} << 30}) {
    writeClipWithAHole(folder.path() + "/Hole.ogg", tip, size);
    const Clips clips(folder.path());
    // The good clip beside it must still be listed: one bad file does not spoil the folder.
    EXPECT_THAT(clips.all(), ElementsAre(Key("Tip"))) << size;
  }
  // The limit itself is allowed, so the check must be "larger than", not "at least".
  writeClipWithAHole(folder.path() + "/Hole.ogg", tip, Clips::kLargestFile);
  EXPECT_TRUE(Clips(folder.path()).find("Hole")) << "at the limit, it is read";
}

TEST(Assets, ClipsThatAreNotRegularFilesAreLeftOutAndNeverWaitedOn) {
  const TempFolder folder;
  folder.write("Tip.ogg", bytesOf("Audio/FX/Misc/Tip"));
  for (const auto& [kind, make] : kHostileFiles) {
    // Each kind takes the same name in turn, next to a good clip that must remain the only one
    // found.
    make(folder.path() + "/Odd.ogg");
    {
      const PipeWatch watch(folder.path());
      EXPECT_THAT(Clips(folder.path()).all(), ElementsAre(Key("Tip"))) << kind;
    }
    // The next kind needs the name to be free. The block above has ended the watch by now.
    fs::remove_all(folder.path() + "/Odd.ogg");
  }
}

// The tune can be reached as Audio/BG/Tune, but also as Audio/BG/Loop/Audio/BG/Tune and so on
// without end. Only the first path may be listed.
TEST(Assets, LinkedFoldersOfClipsAreFollowedOnceEach) {
  const TempFolder folder;
  fs::create_directories(folder.path() + "/real/BG");
  fs::create_directories(folder.path() + "/assets");
  folder.write("real/BG/Tune.ogg", bytesOf("Audio/FX/Misc/Tip"));
  fs::create_directory_symlink(folder.path() + "/real", folder.path() + "/assets/Audio");
  // A link to a folder above would be read for ever.
  fs::create_directory_symlink(folder.path() + "/assets", folder.path() + "/real/BG/Loop");
  const Clips clips(folder.path() + "/assets");
  EXPECT_THAT(clips.all(), ElementsAre(Key("Audio/BG/Tune")));
}

TEST(Assets, TheSoundBankStopsBetweenClipsWhenAsked) {
  std::stop_source stop;
  // The stop is asked for before the bank is built, so the result does not depend on timing: not
  // one clip may be loaded.
  stop.request_stop();
  const host::SoundBank stopped(assets().clips, stop.get_token());
  EXPECT_EQ(stopped.bytes(), 0u);
  // The same clips without a stop do give bytes, so the zero above comes from the stop.
  EXPECT_GT(host::SoundBank(assets().clips).bytes(), 0u);
}

TEST(Art, AnIndexThatIsNoRegularFileOfUpTo8MiBIsNamedAndNeverWaitedOn) {
  const TempFolder folder;
  const std::string index = folder.path() + "/" + std::string(Art::kIndexFile);
  // Each fault is the end of the expected message, paired with the function that makes an index of
  // that kind.
  const std::pair<const char*, void (*)(const fs::path&)> cases[]{
      {"is not a regular file", [](const fs::path& at) { fs::create_directory(at); }},
      {"is not a regular file", [](const fs::path& at) { mkfifo(at.c_str(), 0600); }},
      {"is larger than 8 MiB", [](const fs::path& at) { fs::resize_file(at, Art::kLargestIndex + 1); }}};
  for (const auto& [fault, make] : cases) {
    fs::remove_all(index);
    folder.write(std::string(Art::kIndexFile), "{}");
    // A folder or a pipe can only be made where nothing has the name yet, while resize_file needs
    // a file that exists. So the "{}" stays for the size case alone.
    if (std::string_view(fault) != "is larger than 8 MiB") fs::remove(index);
    make(index);
    const PipeWatch watch(folder.path());
    const auto read = [&folder] { const Art art(folder.path()); };
    EXPECT_THAT(read, ThrowsMessage<std::runtime_error>(StrEq(index + " is missing or damaged: it " + fault)));
  }
}

}  // namespace
}  // namespace tests
