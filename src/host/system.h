#pragma once

#include <string>

#include "engine/platform/language.h"

namespace host {

/// The user's data folder for this application, made if need be: below XDG_DATA_HOME, or else HOME/.local/share,
/// each only if it is a full path. If it cannot be made it is named all the same, and it is empty when neither names
/// a folder.
std::string userDataFolder(const std::string& applicationName);

engine::Language systemLanguage();

}  // namespace host
