#include "playtest/toddler.h"

#include "playtest/session.h"
#include "shell/game_scenes.h"
#include "shell/scene_table.h"

namespace playtest {
namespace {

constexpr Range kFrameRates{10, 240};
constexpr int kScreenHeight = 720;
constexpr double kLongestLock = 4;     // seconds; a change holds it 1.7 to its switch and 1 more, 0.3 more at 10 fps
constexpr double kLongestScene = 300;  // seconds for the autoplayer
constexpr int kMostScenesInVoyage = 30;

void require(bool holds, const char* what) {
  if (!holds) throw std::runtime_error(what);
}

void requireFinite(const Object& object) {
  const Affine place = object.toScreenPlane();
  const Renderer* renderer = object.find<Renderer>();
  const float sum = glm::dot(place.x + place.y + place.origin, Vec2{1}) + (renderer ? renderer->color.a : 0);
  if (!std::isfinite(sum)) throw std::runtime_error(object.name + " is not finite");
  for (const auto& child : object.children()) {
    if (child->isActive()) requireFinite(*child);
  }
}

bool isFaderOn(World& world) {
  const auto& roots = world.top().children();
  return std::ranges::any_of(roots, [](const auto& root) { return root->name == "fader" && root->isActive(); });
}

app::Options optionsFor(std::uint64_t seed, Random& whim) {
  const size_t scene = whim.index(game::kSceneCount + 1);
  return {.seed = seed,
          .width = static_cast<int>(kScreenHeight * whim.real(Screen::kNarrowest, Screen::kWidest)),
          .height = kScreenHeight,
          .scene = scene < game::kSceneCount ? std::string(nameOf(static_cast<game::SceneType>(scene))) : "",
          .ship = whim.integer(0, game::kShipCount)};
}

class Toddler {
 public:
  Toddler(const app::Assets& assets, std::uint64_t seed, ToddlerVisit& visit)
      : whim_(seed), visit_(visit), session_(assets, optionsFor(seed, whim_), quiet()) {
    session_.runFrame = [this](World& world, float seconds) { checkedFrame(world, seconds); };
  }

  void play(double seconds) {
    while (elapsed_ < seconds && !hasQuit()) {
      doSomething();
      session_.sounds.clear();
      visit_.seconds = elapsed_;
    }
  }

  /// Up to the ending and back to the menu.
  void handOverToAutoplayer() {
    session_.release();
    session_.wait(kLongestLock);
    if (hasQuit()) return;
    if (session_.scene() == "talkEnd") tapBack();  // it has no end of its own
    for (int scenes = 0; scenes < kMostScenesInVoyage; ++scenes) {
      require(session_.play(kLongestScene), "the autoplayer is stuck");
      if (session_.scene() == "mainMenu") return;
    }
    require(false, "the voyage does not end");
  }

  std::string_view scene() const { return session_.scene(); }

 private:
  bool hasQuit() { return session_.world().application().isQuitting(); }

  void doSomething() {
    // The frame rate changes now and then, and jitters in between.
    if (whim_.integer(0, 20) == 0) usualRate_ = whim_.real(kFrameRates);
    const int choice = whim_.integer(0, 200);
    if (choice < 2) return tapBack();
    if (choice < 16) return static_cast<void>(session_.play(whim_.real(0, 6)));  // a grown-up helps
    if (choice < 20) return session_.wait(whim_.real(3, 12));
    if (choice < 80) return session_.wait(whim_.real(0, 0.8f));

    session_.press(somewhere());
    if (choice < 130) {
      const Vec2 from = session_.world().pointer().position;
      const Vec2 to = somewhere();
      const int steps = whim_.integer(1, 40);
      for (int i = 1; i <= steps; ++i) session_.move(lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    }
    if (choice % 10 != 0) session_.release();  // or the finger stays down
  }

  void tapBack() {
    constexpr Vec2 kFromCorner{0.22f, -0.22f};
    session_.press(Vec2{-session_.world().screen().halfWidth(), 1} + kFromCorner);
    session_.release();
  }

  /// Anywhere, but more often on something that can be touched.
  Vec2 somewhere() {
    const Rect view = session_.world().screen().view();
    Vec2 at{};
    for (int tries = whim_.integer(1, 8); tries > 0; --tries) {
      at = {whim_.real(view.min.x, view.max.x), whim_.real(view.min.y, view.max.y)};
      const Hits hits = session_.world().physics().hitsAt(at);
      if (!hits.empty() && hits.front()->object().name.starts_with("button") && whim_.integer(0, 4) > 0)
        ++tries;
      else if (!hits.empty())
        break;
    }
    return at;
  }

  void checkedFrame(World& world, float seconds) {
    world.frame(seconds);
    elapsed_ += seconds;
    ++visit_.frames;
    // A tap in the very frame that a fade ends takes the lock again at once, and a scene may ask for its own change as
    // the screen clears: each is a new change, so the count starts again at the end of a fade and at each switch.
    const bool isFading = isFaderOn(world);
    const bool hasFaded = std::exchange(wasFading_, isFading) && !isFading;
    const bool hasSwitched = std::exchange(sceneWas_, std::string(session_.scene())) != session_.scene();
    const bool isNewChange = hasFaded || hasSwitched;
    lockedFor_ = session_.isLocked() && !world.isPaused() && !isNewChange ? lockedFor_ + seconds : 0;
    require(lockedFor_ < kLongestLock, "the lock does not free");
    require(session_.scene() == "logo" || session_.roots().size() == 1, "not exactly one root is on");
    requireFinite(world.top());
    session_.setFrameTime(1 / std::clamp(usualRate_ * whim_.real(0.5f, 1.5f), kFrameRates.min, kFrameRates.max));
  }

  Random whim_;
  ToddlerVisit& visit_;
  Session session_;
  float usualRate_ = whim_.real(kFrameRates);
  double elapsed_ = 0;
  double lockedFor_ = 0;
  bool wasFading_ = false;
  std::string sceneWas_;
};

}  // namespace

ToddlerVisit letToddlerPlay(const app::Assets& assets, std::uint64_t seed, double seconds) {
  ToddlerVisit visit;
  Toddler toddler(assets, seed, visit);
  try {
    toddler.play(seconds);
    toddler.handOverToAutoplayer();
  } catch (const std::exception& error) {
    visit.failure = "seed " + std::to_string(seed) + ", in " + std::string(toddler.scene()) + ": " + error.what();
  }
  return visit;
}

}  // namespace playtest
