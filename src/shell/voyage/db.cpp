#include "shell/voyage/db.h"

#include <bitset>
#include <charconv>

#include "shell/common/game.h"

namespace game {
namespace {

constexpr const char* mk_db_0 = "0";
constexpr const char* kDefaultSet = "00;10;20;30;40;50";
constexpr char kSeparator = ';';

Settings& settings() { return World::current().application().settings(); }

std::optional<C_db::GameSet> parse(std::string_view text) {
  C_db::GameSet codes{};
  std::bitset<kStopCount> types;
  const char* at = text.data();
  const char* const end = at + text.size();
  for (int& code : codes) {
    if (types.any() && (at == end || *at++ != kSeparator)) return std::nullopt;
    const auto [next, error] = std::from_chars(at, end, code);
    if (error != std::errc{} || *at == '-' || code / 10 >= static_cast<int>(kStopCount)) return std::nullopt;
    types.set(static_cast<size_t>(code / 10));
    at = next;
  }
  return at == end && types.all() ? std::optional(codes) : std::nullopt;
}

}  // namespace

void C_db::f_Init() {
  if (!settings().get(mk_db_0)) settings().set(mk_db_0, kDefaultSet);
}

C_db::GameSet C_db::f_Get() { return parse(settings().get(mk_db_0).value_or("")).value_or(*parse(kDefaultSet)); }

void C_db::f_Set(const GameSet& _gameSet) {
  std::string text;
  for (const int code : _gameSet) text += std::to_string(code) + kSeparator;
  text.pop_back();
  settings().set(mk_db_0, text);
}

}  // namespace game
