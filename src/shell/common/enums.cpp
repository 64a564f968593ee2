/*
 * Looks up a passenger's name by its value, in a table whose order is checked during the build.
 */
#include "shell/common/enums.h"

#include <array>

namespace game {
namespace {

using enum C_Enums::PassangerType;

struct PassangerName {
  PassangerType type;
  std::string_view name;
};

constexpr std::array<PassangerName, kPassangerCount> kPassangerNames{{
    {Cat, "Cat"},
    {Dog, "Dog"},
    {Elephant, "Elephant"},
    {Mouse, "Mouse"},
    {Rabbit, "Rabbit"},
    {Sheep, "Sheep"},
}};
static_assert(isInEnumOrder(kPassangerNames, &PassangerName::type));

}  // namespace

// A value beyond the last row makes at() throw instead of reading past the table.
std::string_view nameOf(PassangerType passanger) { return kPassangerNames.at(indexOf(passanger)).name; }

}  // namespace game
