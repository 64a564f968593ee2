/*
 * Sets up one run of the game on a `World`: the services go in first, then the six build scenes
 * are defined by number, and last the first scene is loaded. A scene name from the options is of
 * one of two kinds. The name of a `SceneType` opens the game scene with a `Shortcut` to it, while
 * the name of a build scene loads that scene directly.
 */
#include "app/launch.h"

#include "services/plugins/desktop_ads.h"
#include "services/plugins/desktop_extras.h"
#include "services/preloader.h"
#include "services/templates.h"
#include "shell/common/scene_type.h"
#include "shell/scene_table.h"
#include "stage/game_scene.h"
#include "stage/services/plugin_look.h"
#include "stage/services/scenes.h"
#include "stage/viewer/viewer.h"

namespace app {
namespace {

using namespace game;

constexpr const char* kIdentifier = "org.example.cubahoy";

// These values are both the scene numbers given to the world and the positions in `kBuildScenes`.
// `startScenes` offers everything from `kViewer` on, so a scene placed after it becomes a choice
// of `--scene`.
enum BuildIndex { kLogo, kGame, kViewer, kSamples, kAdsPanel, kServicesPanel, kBuildIndexCount };

struct BuildScene {
  BuildIndex index;
  std::string_view name;
};

constexpr std::array<BuildScene, kBuildIndexCount> kBuildScenes{{
    {kLogo, "logo"},
    {kGame, "game"},
    {kViewer, "viewer"},
    {kSamples, "samples"},
    {kAdsPanel, "adsPanel"},
    {kServicesPanel, "servicesPanel"},
}};
static_assert(isInEnumOrder(kBuildScenes, &BuildScene::index));
// The preloader keeps its own number for the game scene, which has to stay equal to this one.
static_assert(kGame == ZirkPreloader::kGameScene);

/// The box whose voyage ends in `scene`; the first for a scene that is no ending.
BoxType boxEndingIn(SceneType scene) {
  const auto ending = std::ranges::find(kEndings, scene, &Ending::scene);
  return ending == kEndings.end() ? BoxType::box_0 : ending->box;
}

// Gives nothing for a name that is no `SceneType`, so the game scene then gets no shortcut. The
// casts check nothing: `ship` and `box` must already be in range, as `parseOptions` ensures.
std::optional<Shortcut> shortcutOf(const Options& options) {
  const std::optional<SceneType> scene = sceneNamed(options.scene);
  if (!scene) return std::nullopt;
  return Shortcut{*scene, static_cast<ShipType>(options.ship),
                  options.box ? static_cast<BoxType>(*options.box) : boxEndingIn(*scene)};
}

int firstScene(const Options& options) {
  if (options.scene.empty()) return kLogo;
  if (sceneNamed(options.scene)) return kGame;
  // The position found is the scene number, because the table is in enum order: "viewer" is at 2,
  // which is `kViewer`. A name in neither list would give `kBuildIndexCount`, which is no scene,
  // but `parseOptions` admits only names from `startScenes`.
  return static_cast<int>(std::ranges::find(kBuildScenes, options.scene, &BuildScene::name) - kBuildScenes.begin());
}

void installServices(World& world, const std::filesystem::path& settingsFolder, const Surroundings& surroundings) {
  Zirk::defineTemplates(world, Zirk::TemplateSettings(settingsFolder));
  plugins::installDesktopAds(world, stage::adsLook(), surroundings.makeCourier());
  plugins::installDesktopExtras(world, stage::extrasLook(), surroundings.makeCourier());
  // Runs after both plugins are installed and before the constructor loads a scene, so a listener
  // or replacement is in place in time.
  if (surroundings.onPluginsInstalled) surroundings.onPluginsInstalled(world.shared<Bridge>());
}

}  // namespace

std::vector<std::string> startScenes() {
  std::vector<std::string> names;
  for (size_t i = 0; i < kSceneCount; ++i) names.emplace_back(nameOf(static_cast<SceneType>(i)));
  // The logo and the game are left out: the logo comes first when no scene is named, and the game
  // is reached through the scene types above.
  for (size_t i = kViewer; i < kBuildIndexCount; ++i) names.emplace_back(kBuildScenes[i].name);
  return names;
}

// Only the log sink and the sound callback are moved out of `surroundings`; `installServices`
// still uses the rest of it in the body.
Launch::Launch(const Assets& assets, const Options& options, Surroundings surroundings)
    : world_({.art = assets.art,
              .clips = assets.clips,
              .screen = {options.width, options.height},
              .seed = options.seed.value_or(0),
              .application = {.identifier = kIdentifier,
                              .dataFolder = options.dataDir.value_or(""),
                              // A scene tried out reads the stored voyage set but leaves it for the next real voyage.
                              .settingsAccess =
                                  options.scene.empty() ? Settings::Access::readWrite : Settings::Access::readOnly,
                              .language = surroundings.language,
                              .logSink = std::move(surroundings.logSink)},
              .onSoundStarted = std::move(surroundings.onSoundStarted)}) {
  installServices(world_,
                  options.settingsDir.empty() ? assets.folder / "settings" : std::filesystem::path(options.settingsDir),
                  surroundings);
  world_.defineScene(kLogo, stage::buildLogo);
  world_.defineScene(kAdsPanel, stage::buildAdsPanel);
  world_.defineScene(kServicesPanel, stage::buildServicesPanel);
  // The shortcut is worked out now and captured by value, since `options` is a reference that may
  // be gone when the scene is built again later.
  world_.defineScene(kGame, [shortcut = shortcutOf(options)](Object& top) { stage::buildGameScene(top, shortcut); });
  world_.defineScene(kViewer, stage::buildViewer);
  world_.defineScene(kSamples, stage::buildSamples);
  if (firstScene(options) == kGame) ZirkPreloader::skip();
  world_.loadScene(firstScene(options));
}

bool Launch::isInGame() const { return world_.loadedScene() == kGame; }

// Outside the game, `at` throws if the loaded scene's number is not in the table; a negative one
// turns into a huge index and throws too.
std::string_view Launch::sceneName() const {
  return isInGame() ? nameOf(C_GameScenes::f_GetSceneType())
                    : kBuildScenes.at(static_cast<size_t>(world_.loadedScene())).name;
}

}  // namespace app
