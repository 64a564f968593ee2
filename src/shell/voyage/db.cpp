#include "shell/voyage/db.h"

#include <bitset>
#include <charconv>

#include "shell/common/game.h"

namespace game {
namespace {

constexpr const char* mk_db_0 = "0";
constexpr char kSeparator = ';';

Settings& settings() { return World::current().application().settings(); }

/// Each type once, in the order of their values, as if its first variant had been played last.
C_db::GameSet defaultSet() {
  C_db::GameSet codes{};
  for (size_t type = 0; type < kStopCount; ++type) codes[type] = Stop{static_cast<StopType>(type), 0}.code();
  return codes;
}

/// With at least `minDigits` to a code, padded with zeros.
std::string joined(const C_db::GameSet& codes, size_t minDigits) {
  std::string text;
  for (const int code : codes) {
    const std::string number = std::to_string(code);
    text += std::string(minDigits - std::min(minDigits, number.size()), '0') + number + kSeparator;
  }
  text.pop_back();
  return text;
}

std::optional<C_db::GameSet> parse(std::string_view text) {
  C_db::GameSet codes{};
  std::bitset<kStopCount> types;
  const char* at = text.data();
  const char* const end = at + text.size();
  for (int& code : codes) {
    if (types.any() && (at == end || *at++ != kSeparator)) return std::nullopt;
    const auto [next, error] = std::from_chars(at, end, code);
    const std::optional<StopType> type = Stop::typeOf(code);
    if (error != std::errc{} || *at == '-' || !type) return std::nullopt;
    types.set(indexOf(*type));
    at = next;
  }
  return at == end && types.all() ? std::optional(codes) : std::nullopt;
}

}  // namespace

void C_db::f_Init() {
  constexpr size_t kDefaultDigits = 2;  // so that type 0 is written "00"
  if (!settings().get(mk_db_0)) settings().set(mk_db_0, joined(defaultSet(), kDefaultDigits));
}

C_db::GameSet C_db::f_Get() { return parse(settings().get(mk_db_0).value_or("")).value_or(defaultSet()); }

void C_db::f_Set(const GameSet& _gameSet) { settings().set(mk_db_0, joined(_gameSet, 1)); }

}  // namespace game
