#include "host/system.h"

#include "host/sdl.h"

namespace host {

std::string userDataFolder(const std::string& applicationName) {
  const Owned<char> folder(SDL_GetPrefPath("", applicationName.c_str()));
  return folder ? folder.get() : "";
}

engine::Language systemLanguage() {
  const Owned<SDL_Locale> locale(SDL_GetPreferredLocales());
  if (!locale || !locale->language) return engine::Language::Unknown;
  return engine::languageOf(locale->language, locale->country ? locale->country : "");
}

}  // namespace host
