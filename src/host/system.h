#pragma once

#include <string>

#include "engine/platform/language.h"

namespace host {

/// The user's data folder for this application, made if need be. If it cannot be made it is named all the same, and
/// empty only when the system names no folder for the user's data.
std::string userDataFolder(const std::string& applicationName);

engine::Language systemLanguage();

}  // namespace host
