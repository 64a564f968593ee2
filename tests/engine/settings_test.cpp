#include "support/game.h"

namespace tests {
namespace {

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

TEST(Settings, ADamagedFileCountsAsEmpty) {
  const TempFolder folder;
  for (const char* text : {"", R"({"key": "val)", "[1]", R"({"key": 4})", "\xff\xfe"}) {
    folder.write("s.json", text);
    EXPECT_EQ(Settings(folder.path(), "s.json", Log()).get("key"), std::nullopt) << text;
  }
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
