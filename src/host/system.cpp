#include "host/system.h"

#include <cstdlib>

#include "host/sdl.h"

namespace host {

std::string userDataFolder(const std::string& applicationName) {
  if (const Owned<char> made(SDL_GetPrefPath("", applicationName.c_str())); made) return made.get();
  // The folder that it should have been, by the same rule, so that the first save says that nothing can be kept.
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data) return std::string(data) + "/" + applicationName + "/";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/" + applicationName + "/";
  return "";
}

engine::Language systemLanguage() {
  const Owned<SDL_Locale> locale(SDL_GetPreferredLocales());
  if (!locale || !locale->language) return engine::Language::Unknown;
  return engine::languageOf(locale->language, locale->country ? locale->country : "");
}

}  // namespace host
