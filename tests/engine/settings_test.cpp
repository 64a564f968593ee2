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
