/*
 * Builds a game whose plugin bridge has a listener that writes calls down as text. The constructor
 * wraps the caller's surroundings before the game is built with them, and the listener is attached
 * once the plugins are installed. Recording is the first base, so its lists exist before the
 * game's construction makes its first calls.
 */
#include "services/recorded_game.h"

#include <nlohmann/json.hpp>

namespace tests {
namespace {

constexpr double kAnswerTime = 0.4;  // seconds

struct Printer {
  std::string operator()(std::monostate) const { return "nothing"; }
  std::string operator()(bool value) const { return value ? "true" : "false"; }
  std::string operator()(int value) const { return std::to_string(value); }
  std::string operator()(float value) const { return std::to_string(value); }
  std::string operator()(const std::string& value) const { return "'" + value + "'"; }
  std::string operator()(const BridgeRef& value) const { return value->typeName(); }
};

app::Surroundings recordedIn(Recording& recording, app::Surroundings surroundings) {
  const auto record = [&recording](const std::string& method, const BridgeArguments& arguments) {
    std::string list;
    for (const BridgeValue& argument : arguments) {
      list += (list.empty() ? "" : ", ") + std::visit(Printer{}, argument);
      // The key is the method, a space and the interface; a later proxy under the same key
      // replaces the earlier one.
      if (const auto* proxy = std::get_if<BridgeRef>(&argument))
        recording.proxies[method + " " + (*proxy)->typeName()] = *proxy;
    }
    recording.calls.push_back(method + "(" + list + ")");
  };
  surroundings.onPluginsInstalled = [record, adjust = surroundings.onPluginsInstalled](Bridge& bridge) {
    // The caller's hook goes first, so a system it sets is in place before recording begins.
    if (adjust) adjust(bridge);
    bridge.listen(record);
  };
  return surroundings;
}

}  // namespace

AdsSettings::AdsSettings(const std::string& changes) {
  std::filesystem::copy(assets().folder / "settings", path());
  auto fields = nlohmann::json::parse(read("ads.json"));
  // A merge patch goes into nested objects field by field, and a null removes the field.
  fields.merge_patch(nlohmann::json::parse(changes));
  write("ads.json", fields.dump());
}

RecordedGame::RecordedGame(const app::Options& options, app::Surroundings surroundings)
    : Game(options, recordedIn(*this, std::move(surroundings))) {}

void RecordedGame::tapOn(std::string_view name) {
  tap(object(name).position());
  wait(kAnswerTime);
}

void RecordedGame::tapCell(int column, int row, int rows) {
  const Screen& screen = world().screen();
  // Adding a half aims at the middle of the cell: with 8 rows on a 1200 by 800 screen, column 1,
  // row 2 is tapped at (600, 250).
  tap(screen.toWorld((Vec2{column, row} + 0.5f) * Vec2{screen.width() / 3, screen.height() / rows}));
  wait(kAnswerTime);
}

int RecordedGame::timesCalled(std::string_view method) const {
  return static_cast<int>(std::ranges::count_if(
      calls, [method](const std::string& call) { return call.substr(0, call.find('(')) == method; }));
}

}  // namespace tests
