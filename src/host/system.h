#pragma once

#include <string>

#include "engine/platform/language.h"

namespace host {

/// The user's data folder for this application; empty if there is none to be had.
std::string userDataFolder(const std::string& applicationName);

engine::Language systemLanguage();

}  // namespace host
