/*
 * Drives the frame: posted work and the pointer come first, then the game unless it is paused,
 * then the tidying. Within play, newcomers start, contacts are told, components update, routines
 * resume and late updates follow. Destroyed objects, stopped routines and gaps in the rosters stay
 * in place until the tidying, as a walk may still be passing over them. A scene asked for during a
 * frame waits for it too.
 */
#include "engine/scene/world.h"

#include <stdexcept>

#include "engine/physics/collider.h"
#include "engine/platform/system_view.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

World* currentWorld = nullptr;

}  // namespace

World::World(Config config)
    : onSoundStarted(std::move(config.onSoundStarted)),
      art_(config.art),
      clips_(config.clips),
      screen_(config.screen),
      application_(std::move(config.application)),
      input_([this] { return judgePress(); }),
      random_(config.seed),
      cosmeticRandom_(~config.seed),
      top_(std::make_unique<Object>(*this, "")) {
  // Throws before currentWorld is touched, and no destructor runs for a world that was not built,
  // so the first one stays current.
  if (currentWorld) throw std::logic_error("there is a world already");
  currentWorld = this;
}

World::~World() { currentWorld = nullptr; }

World& World::current() {
  if (!currentWorld) throw std::logic_error("there is no world");
  return *currentWorld;
}

void World::frame(float seconds) {
  seconds = std::clamp(seconds, 0.0f, kLongestFrame);
  inFrame_ = true;
  scheduler_.beginFrame(seconds);
  frameTime_ = seconds;
  application_.runPosted();
  routePointer(seconds);
  if (!paused_) play();
  tidyUp();
  inFrame_ = false;
}

PressJudgement World::judgePress() const {
  const SystemView* modal = topModal();
  return {.isLocked = isInputLocked_ && isInputLocked_(), .view = modal ? modal->id() : 0};
}

const SystemView* World::topModal() const {
  const SystemView* modal = nullptr;
  // The last modal view in the walk wins, which is the one that came on latest.
  systemViews_.forEach([&modal](const SystemView& view) { modal = view.isModal() ? &view : modal; });
  return modal;
}

// A gesture goes to what lay on top as its press was made, or to nothing: never to a dialog that has opened since, nor
// to the game under one that has closed since.
void World::routePointer(float seconds) {
  const Pointer touch = input_.next(seconds);
  const SystemView* modal = topModal();
  const bool isOnTop = touch.madeUnder.view == (modal ? modal->id() : 0);
  const Pointer untouched{.position = pointer_.position};
  // With no modal view open, a touch that belongs on top goes to every system view; with one open,
  // to that one alone.
  systemViews_.forEach(
      [&](SystemView& view) { view.systemFrame(isOnTop && (!modal || modal == &view) ? touch : untouched); });
  refreshPaused();
  if (paused_) return;  // a touch that ends now is released in the game's next frame

  // The game sees only touches that began on it; one that a dialog interrupts is released.
  const bool wasHeld = pointer_.held;
  pointer_ = !modal && isOnTop && (touch.pressed || wasHeld) ? touch : untouched;
  // Judged by what the game saw, so it is released even if the finger is still down but a dialog
  // has taken over.
  pointer_.released = wasHeld && !pointer_.held;
}

void World::setPausedByHost(bool paused) {
  pausedByHost_ = paused;
  refreshPaused();
}

void World::refreshPaused() {
  bool paused = pausedByHost_;
  systemViews_.forEach([&paused](const SystemView& view) { paused = paused || view.pausesGame(); });
  // Components hear only of a change, and paused_ already holds the new state when they do.
  if (paused == std::exchange(paused_, paused)) return;
  components_.forEach([paused](Component& component) { component.onApplicationPause(paused); });
}

void World::play() {
  time_ += frameTime_;
  startNewcomers();
  for (const auto& [a, b] : physics_.step(frameTime_)) {
    // A listener told of an earlier pair may have switched one of these off.
    if (!a->isActive() || !b->isActive()) continue;
    tellContact(*a, *b);
    tellContact(*b, *a);
  }
  // A component that came on after startNewcomers, say during a contact, gets no update until it
  // has had its onStart.
  components_.forEach([](Component& component) {
    if (component.started_) component.update();
  });
  scheduler_.resumeAll();
  components_.forEach([](Component& component) { component.lateUpdate(); });
}

void World::startNewcomers() {
  components_.forEach([](Component& component) {
    // The mark stays for good, so a component that goes off and on again is not started twice.
    if (!std::exchange(component.started_, true)) component.onStart();
  });
}

void World::tellContact(Collider& collider, Collider& other) {
  const auto& listeners = collider.object().components_;
  // By index, as a listener may add components to the object.
  for (size_t i = 0; i < listeners.size(); ++i) {
    if (listeners[i]->isActive()) listeners[i]->onTrigger(other);
  }
}

void World::tidyUp() {
  if (wantedScene_ >= 0) {
    // Cleared before the scene is built, so that a request made while building is not lost.
    loadedScene_ = std::exchange(wantedScene_, -1);
    // Destroying leaves this list as it is. An object that an onDisable adds here is reached and
    // destroyed too, unless it is kept.
    for (size_t i = 0; i < top_->children().size(); ++i) {
      Object& object = *top_->children()[i];
      if (std::ranges::count(kept_, &object) == 0) object.destroy();
    }
    scenes_.at(loadedScene_)(*top_);
    startNewcomers();  // or the scene would be drawn once before it has set itself up
  }
  // Comes before the objects are freed, so that the locals of a stopped routine go while its
  // component still exists.
  scheduler_.sweep();
  freeDestroyed();
  components_.closeGaps();
  renderers_.closeGaps();
  soundSources_.closeGaps();
  systemViews_.closeGaps();
}

// All are cut loose before any is freed, since one may lie below another.
void World::freeDestroyed() {
  std::pmr::vector<std::unique_ptr<Object>> loose(pooledMemory());
  for (Object* object : destroyed_) {
    // Otherwise a later object at the same address would count as kept.
    std::erase(kept_, object);
    loose.push_back(object->leaveParent());
  }
  destroyed_.clear();
}

void World::draw(DrawList& list) {
  list.begin(screen_.view());
  renderers_.forEach([&list](const Renderer& renderer) { renderer.draw(list); });
  list.end();
}

void World::defineScene(int buildIndex, std::function<void(Object&)> build) { scenes_[buildIndex] = std::move(build); }

void World::loadScene(int buildIndex) {
  if (!scenes_.contains(buildIndex)) throw std::out_of_range("there is no scene " + std::to_string(buildIndex));
  wantedScene_ = buildIndex;
  // Outside a frame the scene is built before this returns. Within one, a later request replaces
  // an earlier one.
  if (!inFrame_) tidyUp();
}

void World::defineResource(const std::string& name, std::function<void(Object&)> furnish) {
  resources_[name] = std::move(furnish);
}

Object& World::instantiateResource(const std::string& name) {
  const auto found = resources_.find(name);
  if (found == resources_.end()) throw std::out_of_range("there is no template " + name);
  // The stored function returns nothing, so this hands back the object in its place. The captured
  // reference holds, as the recipe is used only within this call.
  const Template<Object> recipe = [&found](Object& object) -> Object& {
    found->second(object);
    return object;
  };
  return top_->instantiate(recipe, name);
}

}  // namespace engine
