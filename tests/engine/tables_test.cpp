#include "engine/tables.h"

// The checks of tables are made as the game compiles, and so are these: a table that is short, too long or out of
// order must not pass.

namespace {

using engine::isInEnumOrder;
using engine::rowsOf;

enum class Kind { first, second, third, count };

struct Row {
  Kind kind;
  int value;
};

constexpr size_t kKinds = engine::indexOf(Kind::count);

constexpr std::array<Row, kKinds> kWhole{{{Kind::first, 1}, {Kind::second, 2}, {Kind::third, 3}}};
constexpr std::array<Row, kKinds> kLastLeftOut{{{Kind::first, 1}, {Kind::second, 2}}};
constexpr std::array<Row, kKinds> kSwapped{{{Kind::second, 2}, {Kind::first, 1}, {Kind::third, 3}}};
static_assert(isInEnumOrder(kWhole, &Row::kind));
static_assert(!isInEnumOrder(kLastLeftOut, &Row::kind));
static_assert(!isInEnumOrder(kSwapped, &Row::kind));

template <size_t Given>
constexpr bool isTableOfThree = requires(const int (&rows)[Given]) {
  rowsOf<int, 3>(rows);
};
static_assert(isTableOfThree<3> && !isTableOfThree<2> && !isTableOfThree<4>);
static_assert(rowsOf<int, 3>({4, 5, 6}) == std::array{4, 5, 6});

}  // namespace
