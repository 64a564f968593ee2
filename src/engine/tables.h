#pragma once

#include <array>
#include <cstddef>

// Checks for tables of fixed size, each asserted where its table is written, so that a row left out does not compile.

namespace engine {

/// An enumerator as a place in an array.
template <class Enum>
constexpr size_t indexOf(Enum value) {
  return static_cast<size_t>(value);
}

/// Whether row i of a table is for enumerator i, as the row's `key` member says. Each table asserts it, so that a row
/// left out or moved does not compile.
template <class Rows, class Key>
constexpr bool isInEnumOrder(const Rows& rows, Key key) {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (indexOf(rows[i].*key) != i) return false;
  }
  return true;
}

/// A table of exactly `Count` rows that are known by their places alone, so that one left out does not compile. The
/// error is at the table, as a call that matches no `rowsOf`.
template <class Row, size_t Count, size_t Given>
constexpr std::array<Row, Count> rowsOf(const Row (&rows)[Given]) requires(Given == Count) {
  return std::to_array(rows);
}

}  // namespace engine
