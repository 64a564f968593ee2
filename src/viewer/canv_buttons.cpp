/*
 * Steps the viewer through its characters and animations. The current numbers are read from
 * CharactCanv each time, and a step within the list updates both the cast and the text.
 */
#include "viewer/canv_buttons.h"

namespace game {

void CanvButtons::f_IncreaseCharacterNumber() {
  // Adding 1 on the left avoids size() - 1, which would wrap round for an empty list.
  if (character() + 1 < mc_charactCanv.f_GetCharacterNames().size()) showCharacter(character() + 1);
}

void CanvButtons::f_DecreaseCharacterNumber() {
  // The number is unsigned: 0 - 1 would become a huge index.
  if (character() > 0) showCharacter(character() - 1);
}

void CanvButtons::f_IncreaseAnimationNumber() {
  if (animation() + 1 < mc_charactCanv.f_GetAnimationNames().at(character()).size()) showAnimation(animation() + 1);
}

void CanvButtons::f_DecreaseAnimationNumber() {
  if (animation() > 0) showAnimation(animation() - 1);
}

void CanvButtons::showCharacter(size_t number) {
  mc_canvText.f_SetCharacterName(number);
  mc_canvText.f_SetAnimationName(number, 0);
  mc_charactCanv.f_SetCharacter(number);
}

void CanvButtons::showAnimation(size_t number) {
  mc_charactCanv.f_SetAnimation(character(), number);
  mc_canvText.f_SetAnimationName(character(), number);
}

}  // namespace game
