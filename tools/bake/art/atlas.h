#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/art/sources.h"

namespace bake {

/// Folders that share a page of their own. Whatever is in none of them goes on the last, common page.
using PagePlan = std::vector<std::vector<std::string>>;

/// Packs the pictures and writes the pages and their index into `folder`.
void writeAtlases(const Cuttings& cuttings, const PagePlan& plan, const std::filesystem::path& folder);

}  // namespace bake
