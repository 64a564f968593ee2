#include "stage/game_scene.h"

#include "engine/render/shade.h"
#include "shell/audio/audio.h"
#include "shell/core.h"
#include "shell/fader.h"
#include "stage/props/controls.h"
#include "stage/scenes.h"
#include "stage/shell/celebration.h"

namespace stage {
namespace {

/// In the order of `SceneType`.
constexpr std::array<SceneRoot& (*)(Object&), kSceneCount> kBuilders{
    buildMainMenu,     buildSelectShip,     buildLevelSea,      buildLevelDrown,   buildLevelCollect,
    buildLevelStorm,   buildLevelLost,      buildLevelVillage,  buildLevelFishing, buildLevelPirates,
    buildLevelTornado, buildLevelCrabs,     buildLevelSeahorse, buildLevelOctopus, buildTalkStart,
    buildTalkCollect,  buildTalkLost,       buildTalkFishing,   buildTalkSeahorse, buildTalkSeahorseEnd,
    buildTalkOctopus,  buildTalkOctopusEnd, buildTalkEnd,       buildTalkEndBox0,  buildTalkEndBox1};

template <size_t Count>
std::array<SoundSource*, Count> addSources(Object& parent, const std::string& prefix, bool loops) {
  std::array<SoundSource*, Count> sources{};
  for (size_t i = 0; i < Count; ++i) {
    sources[i] = &parent.addChild(prefix + std::to_string(i)).add<SoundSource>();
    sources[i]->loops = loops;
  }
  return sources;
}

C_Audio& addAudio(Object& top) {
  Object& audio = top.addChild("audio");
  return audio.add<C_Audio>({.au_musicBG = addSources<3>(audio, "au_musicBG_", true),
                             .au_soundsLP = addSources<3>(audio, "au_soundLP_", true),
                             .au_soundsFX = addSources<20>(audio, "au_soundFX_", false),
                             .au_soundsVC = addSources<7>(audio, "au_soundVC_", false),
                             .au_soundUI = audio.addChild("au_sound_UI").add<SoundSource>()});
}

C_Fader& addFader(Object& top) {
  Object& fader = top.addChild("fader");
  fader.setActive(false);
  return fader.add<C_Fader>({.m_spRen = fader.add<Shade>(Layer::Fader)});
}

SceneRoot& addScene(Object& top, SceneType type) {
  SceneRoot& scene = top.instantiate<SceneRoot>(kBuilders.at(indexOf(type)), std::string(nameOf(type)), false);
  scene.me_sceneType = type;
  if (type != SceneType::mainMenu) addBackButton(scene.object());
  return scene;
}

}  // namespace

void buildGameScene(Object& top, std::optional<Shortcut> shortcut) {
  std::array<SceneRoot*, kSceneCount> roots{};
  for (size_t i = 0; i < kSceneCount; ++i) roots[i] = &addScene(top, static_cast<SceneType>(i));
  Object& core = top.addChild("core");
  core.add<C_Core>({.mc_Fader = addFader(top),
                    .mc_Audio = addAudio(top),
                    .mc_EndingFX = addCelebration(top),
                    .mc_GameScenes = core.add<C_GameScenes>(),
                    .mmc_roots = roots,
                    .m_shortcut = shortcut});
}

}  // namespace stage
