/*
 * Builds the object tree of the whole game: one root per scene, then the core object, which is
 * handed those roots, the fader, the audio and the celebration effects. buildGameScene() walks
 * kBuilders, and addScene() builds each scene and puts its type on the root. The roots must exist
 * before C_Core is added, since its data takes the list of them.
 */
#include "stage/game_scene.h"

#include "engine/render/shade.h"
#include "shell/audio/audio.h"
#include "shell/core.h"
#include "shell/fader.h"
#include "shell/scene_table.h"
#include "stage/props/controls.h"
#include "stage/scenes.h"
#include "stage/shell/celebration.h"

namespace stage {
namespace {

struct Builder {
  SceneType type;
  SceneRoot& (*build)(Object& root);
};

using enum C_Enums::SceneType;

// addScene() finds a builder by the scene's index, so a row's place matters as much as its type.
constexpr std::array kBuilders{
    Builder{mainMenu, buildMainMenu},
    Builder{selectShip, buildSelectShip},
    Builder{levelSea, buildLevelSea},
    Builder{levelDrown, buildLevelDrown},
    Builder{levelCollect, buildLevelCollect},
    Builder{levelStorm, buildLevelStorm},
    Builder{levelLost, buildLevelLost},
    Builder{levelVillage, buildLevelVillage},
    Builder{levelFishing, buildLevelFishing},
    Builder{levelPirates, buildLevelPirates},
    Builder{levelTornado, buildLevelTornado},
    Builder{levelCrabs, buildLevelCrabs},
    Builder{levelSeahorse, buildLevelSeahorse},
    Builder{levelOctopus, buildLevelOctopus},
    Builder{talkStart, buildTalkStart},
    Builder{talkCollect, buildTalkCollect},
    Builder{talkLost, buildTalkLost},
    Builder{talkFishing, buildTalkFishing},
    Builder{talkSeahorse, buildTalkSeahorse},
    Builder{talkSeahorseEnd, buildTalkSeahorseEnd},
    Builder{talkOctopus, buildTalkOctopus},
    Builder{talkOctopusEnd, buildTalkOctopusEnd},
    Builder{talkEnd, buildTalkEnd},
    Builder{talkEndBox0, buildTalkEndBox0},
    Builder{talkEndBox1, buildTalkEndBox1},
};
static_assert(isInSceneOrder(kBuilders), "one builder a scene, in the order of the scene table");

// Names count from 0, so the music sources are au_musicBG_0 to au_musicBG_2. The array only points
// at the components, which live on children of `parent`.
template <size_t Count>
std::array<SoundSource*, Count> addSources(Object& parent, const std::string& prefix, bool loops) {
  std::array<SoundSource*, Count> sources{};
  for (size_t i = 0; i < Count; ++i) {
    sources[i] = &parent.addChild(prefix + std::to_string(i)).add<SoundSource>();
    sources[i]->loops = loops;
  }
  return sources;
}

// Music and au_soundLP_ sources loop, effects and voices do not. The interface source is added on
// its own and keeps its default for looping.
C_Audio& addAudio(Object& top) {
  Object& audio = top.addChild("audio");
  return audio.add<C_Audio>({.au_musicBG = addSources<3>(audio, "au_musicBG_", true),
                             .au_soundsLP = addSources<3>(audio, "au_soundLP_", true),
                             .au_soundsFX = addSources<20>(audio, "au_soundFX_", false),
                             .au_soundsVC = addSources<kVoiceCount>(audio, "au_soundVC_", false),
                             .au_soundUI = audio.addChild("au_sound_UI").add<SoundSource>()});
}

C_Fader& addFader(Object& top) {
  Object& fader = top.addChild("fader");
  fader.setActive(false);
  return fader.add<C_Fader>({.m_spRen = fader.add<Shade>(Layer::Fader)});
}

SceneRoot& addScene(Object& top, SceneType type) {
  SceneRoot& scene = top.instantiate<SceneRoot>(kBuilders.at(indexOf(type)).build, std::string(nameOf(type)), false);
  scene.me_sceneType = type;
  // instantiate() has run the builder by now, so the button joins a root that already has its
  // contents.
  if (type != mainMenu) addBackButton(scene.object());
  return scene;
}

}  // namespace

void buildGameScene(Object& top, std::optional<Shortcut> shortcut) {
  // Filled in table order, so the root at index i is that of scene type i.
  std::vector<SceneRoot*> roots;
  for (const Builder& builder : kBuilders) roots.push_back(&addScene(top, builder.type));
  Object& core = top.addChild("core");
  core.add<C_Core>({.mc_Fader = addFader(top),
                    .mc_Audio = addAudio(top),
                    .mc_EndingFX = addCelebration(top),
                    .mc_GameScenes = core.add<C_GameScenes>(),
                    .mmc_roots = roots,
                    .m_shortcut = shortcut});
}

}  // namespace stage
