#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Whether an address may leave the game: only web and store pages, never a file, a script or an opener's option.
bool isWebOrStoreAddress(std::string_view address);

/// The text with each control character written as \xNN, so that it stays one plain line of a log.
std::string printable(std::string_view text);

}  // namespace engine
