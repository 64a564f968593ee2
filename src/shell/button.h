#pragma once

#include "shell/common/game.h"

namespace game {

struct ButtonData {
  C_Enums::Button me_button;
};

/// Play, Back and the menu's other buttons. The collider on its own object is its touch area.
class C_Button : public Behaviour<ButtonData> {
 public:
  using Behaviour::Behaviour;

 private:
  void onEnable() override;
  void update() override;
  void f_CheckClick();
  void f_Click();
  Routine Click();

  bool m_isClicked = false;
};

}  // namespace game
