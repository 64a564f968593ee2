#pragma once

#include "shell/common/player.h"
#include "shell/scene_root.h"
#include "story/ending/gift_holder.h"

namespace game {

using C_TalkEndShip = SailInShip;
using C_TalkEndShipsPool = ShipsPoolOf<C_TalkEndShip>;
using C_TalkEndBear = Bear;

/// Shows the drag without the tip sound.
class C_TalkEndHelp : public DragHint {
 public:
  using DragHint::DragHint;

  void f_ShowHelp() override;
};

struct TalkEndAnimalData {
  std::array<Skeleton*, kPassangerCount> mh_objAnimal;
};

/// One of the six animals, which takes the box in silence.
class C_TalkEndAnimal : public Behaviour<TalkEndAnimalData, GiftHolder> {
 public:
  C_TalkEndAnimal(TalkEndAnimalData data, const GiftHolderData& gift, Curve hop)
      : Behaviour(data, gift, std::move(hop),
                  Handover{.dropTag = "Player", .isAudible = false, .deliveredLayer = Layer::Background}) {}

  void f_ResetAnimal() override;
  void f_SetAnimal(size_t animal);
  size_t f_GetAnimalNumber() const { return m_animal; }
  Skeleton& skeleton() const { return *mh_objAnimal.at(m_animal); }

 private:
  size_t m_animal = 0;
};

struct TalkEndPlayerData {
  C_TalkEndAnimal& mc_TalkEndAnimal;
  C_TalkEndShipsPool& mc_TalkEndShipsPool;
};

/// A greeting and thanks without a word. Only then may the box be dragged.
class C_TalkEndPlayer : public Behaviour<TalkEndPlayerData, Player> {
 public:
  using Behaviour::Behaviour;

  void f_PlayScenario() { start("playScenario", playScenario()); }

 private:
  Routine playScenario();
};

struct TalkEndData {
  C_TalkEndShipsPool& mc_TalkEndShipsPool;
  C_TalkEndPlayer& mc_TalkEndPlayer;
  C_TalkEndAnimal& mc_TalkEndAnimal;
  C_TalkEndHelp& mc_TalkEndHelp;
};

/// An ending without a finale. No scene leads to it, and only Back leaves it.
class C_TalkEnd : public Behaviour<TalkEndData, SceneRoot> {
 public:
  using Behaviour::Behaviour;

 private:
  void f_ResetLevel() override;
  void f_StartLevel(const SceneArgs& args) override;
};

}  // namespace game
