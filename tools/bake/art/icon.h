#pragma once

#include <filesystem>

namespace bake {

/// Draws the desktop entry's icon, an SVG file, as the square PNG that the game gives its window.
void bakeIcon(const std::filesystem::path& svg, const std::filesystem::path& png);

}  // namespace bake
