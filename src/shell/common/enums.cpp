#include "shell/common/enums.h"

#include <array>

namespace game {
namespace {

constexpr std::array<std::string_view, kPassangerCount> kPassangerNames{"Cat",   "Dog",    "Elephant",
                                                                        "Mouse", "Rabbit", "Sheep"};

}  // namespace

std::string_view nameOf(PassangerType passanger) { return kPassangerNames.at(indexOf(passanger)); }

}  // namespace game
