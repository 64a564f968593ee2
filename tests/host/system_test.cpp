/*
 * Checks which folder host::userDataFolder picks from XDG_DATA_HOME and HOME, and what the game
 * says when that folder cannot be made. The variables belong to the whole process, so they are
 * changed through Setting objects, which put them back in reverse order when a scope ends.
 */
#include "host/system.h"

#include "support/game.h"

namespace tests {
namespace {

using namespace testing;

/// Sets an environment variable, or unsets it, for the life of the object.
class Setting {
 public:
  // The old value is copied because setenv may overwrite or free the text that getenv points to. A
  // null value unsets the variable, which differs from setting it to "".
  Setting(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // A copy would restore the variable a second time, perhaps after another Setting had changed it.
  Setting(const Setting&) = delete;
  Setting& operator=(const Setting&) = delete;
  ~Setting() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Kept as a pointer, so the name must outlive the object, as a literal does.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolder, OneThatCannotBeMadeIsSaidOnceAtStartUp) {
  const Setting home("HOME", "/proc/no-home-can-be-made-here");
  const Setting data("XDG_DATA_HOME", nullptr);
  const std::string folder = host::userDataFolder("cub-ahoy");
  EXPECT_EQ(folder, "/proc/no-home-can-be-made-here/.local/share/cub-ahoy/");

  Game game({.dataDir = folder});  // from the logo: a launch into a scene stores nothing
  game.wait(5);
  std::vector<std::string> said = game.log;
  std::erase_if(said, [](const std::string& line) { return line.starts_with("Create _Zirk"); });  // in every launch
  EXPECT_THAT(said, ElementsAre(folder + "settings.json cannot be written, so nothing is kept for next time"));

  // XDG_DATA_HOME wins over HOME, which is still set here.
  const Setting otherData("XDG_DATA_HOME", "/proc/no-data-here");
  EXPECT_EQ(host::userDataFolder("cub-ahoy"), "/proc/no-data-here/cub-ahoy/");
}

TEST(DataFolder, OnlyFullPathsAreTaken) {
  const TempFolder folder;
  const std::string home = folder.path() + "/home";
  const std::string data = folder.path() + "/data";
  const std::string underHome = home + "/.local/share/cub-ahoy/";
  const struct {
    const char* dataHome;
    const char* home;
    std::string folder;
  } cases[]{{data.c_str(), home.c_str(), data + "/cub-ahoy/"},
            {"relative/data", home.c_str(), underHome},
            {"", home.c_str(), underHome},
            {nullptr, home.c_str(), underHome},
            {nullptr, "", ""},
            {"", "relative/home", ""},
            {nullptr, nullptr, ""}};
  const std::filesystem::path here = std::filesystem::current_path();
  // Relative paths would now land in the temporary folder, where the last check looks for them.
  std::filesystem::current_path(folder.path());
  for (const auto& [dataHome, homeValue, expected] : cases) {
    const Setting dataSetting("XDG_DATA_HOME", dataHome);
    const Setting homeSetting("HOME", homeValue);
    const std::string made = host::userDataFolder("cub-ahoy");
    EXPECT_EQ(made, expected) << (dataHome ? dataHome : "unset") << ", " << (homeValue ? homeValue : "unset");
    EXPECT_TRUE(made.empty() || std::filesystem::is_directory(made)) << made;
  }
  std::filesystem::current_path(here);
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "/relative")) << "nothing is made below the current folder";
}

}  // namespace
}  // namespace tests
