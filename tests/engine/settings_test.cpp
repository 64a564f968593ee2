#include "engine/platform/small_file.h"
#include "support/game.h"
#include "support/hostile_files.h"

namespace tests {
namespace {

using namespace testing;

TEST(Settings, OutliveALaunchAndLeaveNoDraftBehind) {
  const TempFolder folder;
  const std::string nested = folder.path() + "/not/yet";
  Settings(nested, "s.json", Log()).set("key", "a \"value\"");
  EXPECT_EQ(Settings(nested, "s.json", Log()).get("key"), "a \"value\"");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(nested), {}), 1);
}

TEST(Settings, ASaveRemovesTheDraftsThatKillsLeftOfItsOwnFileAlone) {
  const TempFolder folder;
  const std::string running = "s.json." + std::to_string(getppid());  // a launch that may be writing it now
  const std::vector<std::string> left{"s.json.4194305", "s.json.0", "s.json.123456789012345678901234567890"};
  const std::vector<std::string> others{"s.json.", "s.json.12a", "s.json.bak", "t.json.123", "xs.json.123", running};
  std::filesystem::create_directory(folder.path() + "/sub");
  for (const auto& name : left) folder.write(name, "{}");
  for (const auto& name : others) folder.write(name, "{}");
  folder.write("sub/s.json.123", "{}");
  Settings(folder.path(), "s.json", Log()).set("key", "value");

  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) names.push_back(entry.path().filename());
  std::vector<std::string> kept = others;
  kept.insert(kept.end(), {"s.json", "sub"});
  EXPECT_THAT(names, UnorderedElementsAreArray(kept));
  EXPECT_EQ(folder.read("sub/s.json.123"), "{}");
}

TEST(Settings, AreReplacedRatherThanWrittenOver) {
  const TempFolder folder;
  folder.write("s.json", R"({"key": "old"})");
  std::filesystem::create_hard_link(folder.path() + "/s.json", folder.path() + "/before");
  Settings(folder.path(), "s.json", Log()).set("key", "new");
  EXPECT_EQ(folder.read("before"), R"({"key": "old"})");
}

/// A log that keeps its lines.
struct Lines : std::vector<std::string> {
  Log log() {
    return Log([this](Log::Level, const std::string& line) { push_back(line); });
  }
};

TEST(Settings, ADamagedFileCountsAsEmpty) {
  const TempFolder folder;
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

TEST(Settings, AFileOfExactly1MiBIsRead) {
  const TempFolder folder;
  const std::string object = R"({"key": "value", "deep": )" + std::string(1000, '[') + std::string(1000, ']') + "}";
  folder.write("s.json", object + std::string(kLargestSmallFile - object.size(), '\n'));
  Lines lines;
  EXPECT_EQ(Settings(folder.path(), "s.json", lines.log()).get("key"), "value");
  EXPECT_THAT(lines, IsEmpty());
}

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
