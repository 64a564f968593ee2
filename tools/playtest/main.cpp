// Runs the real game without a window: one command a line in, one line of JSON out. See docs/playtest.md.

#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/address.h"
#include "host/painter.h"
#include "playtest/look.h"
#include "playtest/session.h"

namespace {

using namespace playtest;
using Json = nlohmann::ordered_json;

/// A fault of the command, as against one of the game.
struct BadCommand : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Rounds to five decimals, so a float 0.1 does not print as 0.10000000149. Adding 0.0 turns the
// negative zero left by rounding -0.000001 into plain 0.
double tidy(double value) {
  constexpr double kSteps = 100000;
  return std::round(value * kSteps) / kSteps + 0.0;
}

Json toJson(const Sight& sight) {
  Json json{{"name", sight.name},
            {"tag", sight.tag},
            {"x", tidy(sight.position.x)},
            {"y", tidy(sight.position.y)},
            {"rotation", tidy(sight.rotation)},
            {"scale", {tidy(sight.scale.x), tidy(sight.scale.y)}},
            {"alpha", tidy(sight.alpha)},
            {"visible", sight.visible},
            {"picture", sight.picture},
            {"animation", sight.animation}};
  if (!sight.text.empty()) json["text"] = sight.text;
  // Four numbers in a flat array: left, bottom, right, top in the order min x, min y, max x, max
  // y.
  const auto corners = [](const Rect& box) {
    return Json{tidy(box.min.x), tidy(box.min.y), tidy(box.max.x), tidy(box.max.y)};
  };
  if (const auto& box = sight.touch) json["touch"] = corners(*box);
  if (const auto& box = sight.bounds) json["bounds"] = corners(*box);
  return json;
}

/// A command's arguments.
class Words {
 public:
  // Arguments are read from left to right. The readers built on last also refuse anything left
  // over on the line.
  explicit Words(const std::string& line) : stream_(line) {}

  std::string word() { return next<std::string>("a word"); }
  // Braces fix the order of evaluation, so X is read before Y; as plain function arguments the two
  // could be swapped.
  Vec2 lastPoint() { return last(Vec2{next<float>("X Y"), next<float>("X Y")}); }
  double lastSeconds() {
    constexpr double kLongest = 1e7;
    const double seconds = last(next<double>("seconds"));
    if (seconds < 0 || seconds > kLongest) throw BadCommand("that is no time to wait");
    return seconds;
  }
  std::string rest() {
    std::string text;
    // Takes the remainder of the line after leading blanks, so a file name may contain spaces.
    if (!std::getline(stream_ >> std::ws, text) || text.empty()) throw BadCommand("expected a file");
    return text;
  }
  // The 0 is a dummy; only the check for leftover words matters.
  void end() { last(0); }

 private:
  template <class T>
  T next(const std::string& what) {
    T value;
    if (!(stream_ >> value)) throw BadCommand("expected " + what);
    return value;
  }
  template <class T>
  T last(T value) {
    if (std::string more; stream_ >> more) throw BadCommand("did not expect " + more);
    return value;
  }

  std::istringstream stream_;
};

class Driver {
 public:
  explicit Driver(const app::Options& options)
      : options_(options), assets_(app::Assets::locate()), session_(assets_, options) {}

  // The command is carried out before the state is gathered, so the answer shows its effect. A
  // BadCommand, which an empty line also raises, becomes an error object and the next line can
  // follow. Other exceptions pass on to main and end the program.
  Json answer(const std::string& line) {
    try {
      Words words(line);
      const std::string command = words.word();
      carryOut(command, words);
      return state(command == "look");
    } catch (const BadCommand& error) {
      return {{"error", line + ": " + error.what()}};
    }
  }

 private:
  void carryOut(const std::string& command, Words& words) {
    if (command == "wait") return session_.wait(words.lastSeconds());
    if (command == "press") return session_.press(words.lastPoint());
    if (command == "move") return session_.move(words.lastPoint());
    if (command == "shot") return shoot(words.rest());
    if (command == "play" || command == "dawdle") {
      // Set on each play or dawdle, so neither inherits the other's style.
      session_.autoplayer().style.isPatient = command == "dawdle";
      session_.play(words.lastSeconds());
      return;
    }
    if (command != "release" && command != "look") throw BadCommand("there is no such command");
    // Checked before the release, so a line with surplus words leaves the finger where it is.
    words.end();
    if (command == "release") session_.release();
  }

  void shoot(const std::string& file) {
    // Window and painter are made at the first shot and reused, so a run without shots opens
    // neither.
    if (!window_)
      window_.emplace("playtest", glm::ivec2{options_.width, options_.height}, host::Window::Mode::offscreen);
    if (!painter_) painter_.emplace(*window_, assets_.art);
    if (!painter_->saveShot(session_.world(), file)) throw BadCommand("the file cannot be written");
  }

  Json state(bool withObjects) {
    World& world = session_.world();
    Json json{{"time", tidy(world.time())},
              {"scene", session_.scene()},
              {"roots", session_.roots()},
              {"locked", session_.isLocked()},
              {"quit", world.application().isQuitting()},
              {"sounds", Json::array()},
              {"playing", session_.playing()},
              {"urls", world.application().takeUrls()}};
    // exchange empties the session's list, so a sound is reported in one answer and not again in
    // the next.
    for (const auto& [time, clip] : std::exchange(session_.sounds, {})) {
      json["sounds"].push_back({{"time", tidy(time)}, {"clip", clip->name}});
    }
    if (!withObjects) return json;
    json["objects"] = Json::array();
    for (const Sight& sight : look(world)) json["objects"].push_back(toJson(sight));
    return json;
  }

  // Members are built in this order and destroyed in reverse: session_ is built from assets_, and
  // painter_ from window_, so moving them would break construction or teardown.
  app::Options options_;
  app::Assets assets_;
  Session session_;
  std::optional<host::Window> window_;  // opened for the first shot
  std::optional<host::Painter> painter_;
};

}  // namespace

int main(int argc, char** argv) {
  try {
    const auto options = app::parseOptions(app::Program::playtest, argc, argv);
    // No options without an exception means there is nothing to run, and counts as success.
    if (!options) return 0;
    Driver driver(*options);
    for (std::string line; std::getline(std::cin, line);) {
      // Indent -1 keeps the answer on one line, and endl flushes it so that a program at the other
      // end of a pipe is not left waiting. Invalid UTF-8, which an echoed command may contain, is
      // replaced where dump would otherwise throw.
      std::cout << driver.answer(line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << engine::printable(error.what()) << '\n';
    return 1;
  }
}
