#pragma once

#include "support/game.h"

namespace tests {

using Lines = std::vector<std::string>;

/// The shipped settings, with some fields of ads.json replaced by those of a JSON object.
class AdsSettings : public TempFolder {
 public:
  explicit AdsSettings(const std::string& changes);
};

struct Recording {
  /// Every call to a plugin, as `Method(1, true, 'text')`.
  Lines calls;
  /// The proxies that the game has handed over, by the method that took them and their interface.
  std::map<std::string, BridgeRef> proxies;
};

/// The game with a tap on its plugins.
class RecordedGame : public Recording, public Game {
 public:
  explicit RecordedGame(const app::Options& options, app::Surroundings surroundings = {});

  /// Taps an object, and waits until its press has been shown and answered.
  void tapOn(std::string_view name);
  /// Taps a button of a developers' panel that has that many rows.
  void tapCell(int column, int row, int rows);
  int timesCalled(std::string_view method) const;
  Lines urls() { return world().application().takeUrls(); }
  bool hasQuit() { return world().application().isQuitting(); }
};

}  // namespace tests
