#include "host/system.h"

#include <cstdlib>
#include <filesystem>

#include "host/sdl.h"

namespace host {
namespace {

/// A variable that names a folder by its full path, as the XDG rules want; a relative one is ignored.
std::filesystem::path absoluteFolderIn(const char* variable) {
  const char* value = std::getenv(variable);
  return value && std::filesystem::path(value).is_absolute() ? value : "";
}

}  // namespace

std::string userDataFolder(const std::string& applicationName) {
  std::filesystem::path data = absoluteFolderIn("XDG_DATA_HOME");
  if (data.empty() && !absoluteFolderIn("HOME").empty()) data = absoluteFolderIn("HOME") / ".local" / "share";
  if (data.empty()) return "";
  const std::filesystem::path folder = data / applicationName;
  std::error_code ignored;  // if it cannot be made, the first save says so
  std::filesystem::create_directories(folder, ignored);
  return folder.string() + "/";
}

engine::Language systemLanguage() {
  const Owned<SDL_Locale> locale(SDL_GetPreferredLocales());
  if (!locale || !locale->language) return engine::Language::Unknown;
  return engine::languageOf(locale->language, locale->country ? locale->country : "");
}

}  // namespace host
