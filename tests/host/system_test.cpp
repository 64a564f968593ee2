#include "host/system.h"

#include "support/game.h"

namespace tests {
namespace {

using namespace testing;

/// Sets an environment variable, or unsets it, for the life of the object.
class Setting {
 public:
  Setting(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  Setting(const Setting&) = delete;
  Setting& operator=(const Setting&) = delete;
  ~Setting() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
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

  const Setting otherData("XDG_DATA_HOME", "/proc/no-data-here");
  EXPECT_EQ(host::userDataFolder("cub-ahoy"), "/proc/no-data-here/cub-ahoy/");
}

}  // namespace
}  // namespace tests
