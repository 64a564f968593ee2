/*
 * The root of the menu scene, which can hide its rate button.
 */
#pragma once

#include "services/extras/zirk_extra.h"
#include "shell/scene_root.h"

namespace game {

struct MainMenuData {
  Object& mh_buttonRate;
};

class C_MainMenu : public Behaviour<MainMenuData, SceneRoot> {
 public:
  using Behaviour::Behaviour;

  /// For the rest of the launch.
  void ButtonRateHide() { mh_buttonRate.setActive(false); }

 private:
  // Runs each time the menu is loaded, so a rating known by then hides the button.
  void f_StartLevel(const SceneArgs&) override {
    if (ZirkExtra::isRated()) ButtonRateHide();
  }
};

}  // namespace game
