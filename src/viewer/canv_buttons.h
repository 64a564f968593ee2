#pragma once

#include "viewer/canv_text.h"

namespace game {

struct CanvButtonsData {
  CharactCanv& mc_charactCanv;
  CanvText& mc_canvText;
};

/// What the viewer's four arrows do. At the end of a list they do nothing.
class CanvButtons : public Behaviour<CanvButtonsData> {
 public:
  using Behaviour::Behaviour;

  void f_IncreaseCharacterNumber();
  void f_DecreaseCharacterNumber();
  void f_IncreaseAnimationNumber();
  void f_DecreaseAnimationNumber();

 private:
  size_t character() const { return mc_charactCanv.f_GetCharacterNumber(); }
  size_t animation() const { return mc_charactCanv.f_GetAnimationNumber(); }
  void showCharacter(size_t number);
  void showAnimation(size_t number);
};

}  // namespace game
