#pragma once

#include <optional>
#include <string_view>

#include "engine/math/vector.h"

namespace host {

/// The size in pixels that a PNG file's header claims, or nothing if it has none. It is read before anything is
/// decoded, since a file of a few KiB can claim a picture of gigabytes.
std::optional<glm::ivec2> pngSize(std::string_view png);

}  // namespace host
