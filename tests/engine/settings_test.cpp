/*
 * Checks how settings are kept in a JSON file, and what happens when that file or its folder is
 * not as expected. A `Settings` reads its file when made and saves on `set`, so tests prepare a
 * folder, save through a short-lived object and read back through a new one. A save goes through a
 * draft, named after the file and the process number, which then takes the file's place. Trouble
 * is told through the log, so tests count its lines as well as checking values.
 */
#include <nlohmann/json.hpp>

#include "engine/platform/small_file.h"
#include "support/game.h"
#include "support/hostile_files.h"

namespace tests {
namespace {

using namespace testing;

// The folders on the path do not exist yet, so the save has to make them. One entry in the folder
// means the draft is gone, and the quotes in the value show that it is escaped and read back
// intact.
TEST(Settings, OutliveALaunchAndLeaveNoDraftBehind) {
  const TempFolder folder;
  const std::string nested = folder.path() + "/not/yet";
  Settings(nested, "s.json", Log()).set("key", "a \"value\"");
  EXPECT_EQ(Settings(nested, "s.json", Log()).get("key"), "a \"value\"");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(nested), {}), 1);
}

TEST(Settings, ASaveRemovesOnlyTheDraftsThatKillsLeftOfItsOwnFile) {
  const TempFolder folder;
  const std::string draft = ".s.json.draft-of-cub-ahoy.";
  // The parent process is alive during the test, so a draft with its number has to stay.
  const std::string running = draft + std::to_string(getppid());              // a launch that may be writing it now
  const std::vector<std::string> left{draft + "4194305", draft + "4194308"};  // above any process number
  // A person's own files, however they are named, and what is not a regular file.
  const std::vector<std::string> others{"s.json.20240101",
                                        "s.json.99999999999999999999",
                                        "s.json.4194305",
                                        "s.json.bak",
                                        draft,
                                        draft + "12a",
                                        draft + "0",
                                        draft + "99999999999999999999",
                                        ".t.json.draft-of-cub-ahoy.7",
                                        running};
  const std::vector<std::string> folders{"s.json.55555556", draft + "4194306"};
  for (const auto& name : left) folder.write(name, "{}");
  for (const auto& name : others) folder.write(name, "{}");
  for (const auto& name : folders) std::filesystem::create_directory(folder.path() + "/" + name);
  // It has the name of an abandoned draft, but it is a link and so must be kept, as must the
  // folder named like one.
  std::filesystem::create_symlink(folder.path() + "/s.json.bak", folder.path() + "/" + draft + "4194307");
  // A draft one level down shows that the clearing does not go into subfolders.
  folder.write(folders[0] + "/" + draft + "4194305", "{}");
  Settings(folder.path(), "s.json", Log()).set("key", "value");

  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) names.push_back(entry.path().filename());
  std::vector<std::string> kept = others;
  kept.insert(kept.end(), folders.begin(), folders.end());
  kept.insert(kept.end(), {"s.json", draft + "4194307"});
  EXPECT_THAT(names, UnorderedElementsAreArray(kept));
  EXPECT_EQ(folder.read(folders[0] + "/" + draft + "4194305"), "{}");
}

// Both names share one file at first. Writing into it would change "before" too, so the old text
// there proves that a new file took the place of s.json.
TEST(Settings, AreReplacedRatherThanWrittenOver) {
  const TempFolder folder;
  folder.write("s.json", R"({"key": "old"})");
  std::filesystem::create_hard_link(folder.path() + "/s.json", folder.path() + "/before");
  Settings(folder.path(), "s.json", Log()).set("key", "new");
  EXPECT_EQ(folder.read("before"), R"({"key": "old"})");
}

/// A log that keeps its lines.
struct Lines : std::vector<std::string> {
  // The log keeps a pointer to this object, so the lines must outlive it and whatever holds it,
  // and must not be moved meanwhile.
  Log log() {
    return Log([this](Log::Level, const std::string& line) { push_back(line); });
  }
};

TEST(Settings, ALinkAtTheDraftsNameIsNeverFollowed) {
  const TempFolder folder;
  // The save runs in this very process, so its own number gives exactly the name the draft will
  // want.
  const std::string draft = folder.path() + "/.s.json.draft-of-cub-ahoy." + std::to_string(getpid());
  const std::string victim = folder.path() + "/victim";
  const std::pair<const char*, void (*)(const std::string&, const std::string&)> plants[]{
      {"a link to a file",
       [](const std::string& to, const std::string& at) { std::filesystem::create_symlink(to, at); }},
      {"a link to nothing yet",
       [](const std::string& to, const std::string& at) { std::filesystem::create_symlink(to + ".new", at); }},
      {"a hard link", [](const std::string& to, const std::string& at) { std::filesystem::create_hard_link(to, at); }}};
  for (const auto& [kind, plant] : plants) {
    folder.write("victim", "precious");
    plant(victim, draft);
    Settings(folder.path(), "s.json", Log()).set("key", "value");
    EXPECT_EQ(folder.read("victim"), "precious") << kind;
    // Following the link to nothing would have created this file.
    EXPECT_FALSE(std::filesystem::exists(victim + ".new")) << kind;
    EXPECT_FALSE(std::filesystem::is_symlink(folder.path() + "/s.json")) << kind;
    // The next plant needs the name free, as making a link fails where something exists. Removing
    // what is already gone is no error.
    std::filesystem::remove(draft);
    std::filesystem::remove(folder.path() + "/s.json");
  }
}

// A save puts a new file in place of the old one, so the mode does not carry over by itself.
TEST(Settings, ASaveKeepsTheFilesMode) {
  const TempFolder folder;
  for (const auto mode : {std::filesystem::perms{0600}, std::filesystem::perms{0640}, std::filesystem::perms{0644}}) {
    folder.write("s.json", "{}");
    std::filesystem::permissions(folder.path() + "/s.json", mode);
    Settings(folder.path(), "s.json", Log()).set("key", "value");
    EXPECT_EQ(std::filesystem::status(folder.path() + "/s.json").permissions(), mode);
    EXPECT_EQ(Settings(folder.path(), "s.json", Log()).get("key"), "value");
  }
}

TEST(Settings, ADamagedFileCountsAsEmpty) {
  const TempFolder folder;
  // A number as the value leaves the file a valid object: that key has no text to give, but
  // nothing is logged.
  for (const auto& [text, warnings] :
       {std::pair{"", 1}, {R"({"key": "val)", 1}, {"[1]", 1}, {R"({"key": 4})", 0}, {"\xff\xfe", 1}}) {
    folder.write("s.json", text);
    Lines lines;
    EXPECT_EQ(Settings(folder.path(), "s.json", lines.log()).get("key"), std::nullopt) << text;
    EXPECT_THAT(lines, SizeIs(warnings)) << text;
  }
}

TEST(Settings, AnythingButARegularFileOfUpTo1MiBIsDamagedAndNeverWaitedOn) {
  for (const auto& [kind, make] : kHostileFiles) {
    const TempFolder folder;
    make(folder.path() + "/s.json");
    Lines lines;
    {
      const PipeWatch watch(folder.path());
      EXPECT_EQ(Settings(folder.path(), "s.json", lines.log()).get("key"), std::nullopt) << kind;
    }
    EXPECT_THAT(lines, ElementsAre(AllOf(HasSubstr("/s.json "), HasSubstr("counts as empty")))) << kind;
  }
}

// Up to four bytes the two ends meet or overlap, and the text must come back once: "abc", not
// "abbc". From eight bytes the middle is left out.
TEST(SmallFile, OnlyTheEndsAreReadWhenAskedFor) {
  const TempFolder folder;
  const struct {
    std::string text;
    std::string ends;
  } cases[]{{"", ""}, {"abc", "abc"}, {"abcd", "abcd"}, {"abcdefgh", "abgh"}};
  for (const auto& [text, ends] : cases) {
    folder.write("f", text);
    const SmallFile read = readBoundedFileEnds(folder.path() + "/f", 100, 2, 2);
    EXPECT_EQ(read.outcome, SmallFile::Outcome::read) << text;
    EXPECT_EQ(read.text, ends) << text;
  }
  // The file still holds the eight bytes of the last case. The limit applies to its whole size,
  // not to the four bytes that would be read.
  EXPECT_EQ(readBoundedFileEnds(folder.path() + "/f", 7, 2, 2).outcome, SmallFile::Outcome::damaged) << "over";
}

TEST(Settings, AFileOfExactly1MiBIsRead) {
  const TempFolder folder;
  const std::string object = R"({"key": "value", "deep": )" + std::string(1000, '[') + std::string(1000, ']') + "}";
  // Newlines after the object are valid JSON, so they fill the file up to the limit without
  // changing its meaning.
  folder.write("s.json", object + std::string(kLargestSmallFile - object.size(), '\n'));
  Lines lines;
  EXPECT_EQ(Settings(folder.path(), "s.json", lines.log()).get("key"), "value");
  EXPECT_THAT(lines, IsEmpty());
}

TEST(Settings, TheSaveIsNeverLargerThanWhatTheNextStartReads) {
  const TempFolder folder;
  const auto sizeAfterASave = [&folder](int values, size_t valueSize, Lines& lines) {
    nlohmann::json stored;
    for (int i = 0; i < values; ++i) stored[std::to_string(i)] = std::string(valueSize, 'v');
    folder.write("s.json", stored.dump());
    Settings(folder.path(), "s.json", lines.log()).set("game", "00;10;20;30;40;50");
    return std::filesystem::file_size(folder.path() + "/s.json");
  };
  {
    // Compact, it is read; indented, it would be over the limit.
    Lines lines;
    // The values take about 961,000 bytes when compact, under the limit of 1,048,576. A line break
    // and two spaces more for each of the 36,000 would pass it.
    EXPECT_LE(sizeAfterASave(36000, 16, lines), kLargestSmallFile);
    const Settings next(folder.path(), "s.json", lines.log());
    EXPECT_EQ(next.get("35999"), std::string(16, 'v'));
    EXPECT_EQ(next.get("game"), "00;10;20;30;40;50");
    EXPECT_THAT(lines, IsEmpty());
  }
  {
    // Right at the limit before the game's value is added: the largest others give way, with one warning.
    Lines lines;
    // Four entries of 262,140 bytes with commas and braces make 1,048,565, which leaves 11 bytes.
    // The game's entry needs 27, so one of the five has to go.
    EXPECT_LE(sizeAfterASave(4, kLargestSmallFile / 4 - 10, lines), kLargestSmallFile);
    EXPECT_THAT(lines,
                ElementsAre(HasSubstr("s.json would be larger than 1 MiB, so values are left out of it: 1 of 5")));
    EXPECT_EQ(Settings(folder.path(), "s.json", lines.log()).get("game"), "00;10;20;30;40;50");
    EXPECT_THAT(lines, SizeIs(1)) << "the next start reads it";
  }
}

TEST(Settings, AFolderInPlaceOfTheFileIsOneWarning) {
  const TempFolder folder;
  std::filesystem::create_directory(folder.path() + "/s.json");
  Lines lines;
  Settings settings(folder.path(), "s.json", lines.log());
  settings.set("a", "1");
  settings.set("b", "2");
  // This one line covers the reading and both failed saves.
  EXPECT_THAT(lines, ElementsAre(folder.path() + "/s.json is a folder, so it counts as empty, and nothing is kept for "
                                                 "next time"));
  EXPECT_EQ(settings.get("b"), "2");

  std::filesystem::create_directory(folder.path() + "/elsewhere");
  std::filesystem::create_directory_symlink(folder.path() + "/elsewhere", folder.path() + "/t.json");
  Lines linked;
  Settings(folder.path(), "t.json", linked.log()).set("a", "1");
  EXPECT_THAT(linked, ElementsAre(HasSubstr("t.json is not a regular file, so it counts as empty")));
  EXPECT_EQ(Settings(folder.path(), "t.json", linked.log()).get("a"), "1") << "a save replaces the link";
}

// A path that leads through a regular file cannot become a folder, even for a user whom
// permissions do not hold back.
TEST(Settings, AnUnwritableFolderWarnsOnceAndTheValuesHold) {
  const TempFolder folder;
  folder.write("file", "");
  int warnings = 0;
  Settings settings(folder.path() + "/file/below", "s.json", Log([&](Log::Level, const std::string&) { ++warnings; }));
  settings.set("a", "1");
  settings.set("b", "2");
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(settings.get("a"), "1");
}

}  // namespace
}  // namespace tests
