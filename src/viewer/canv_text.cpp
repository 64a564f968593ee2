/*
 * Writes the viewer's two lines from the lists in CharactCanv, which must be filled first: at()
 * throws for a number outside them.
 */
#include "viewer/canv_text.h"

#include <sstream>

namespace game {

void CanvText::f_SetCharacterName(size_t _characterNumb) {
  mh_characterName.text = mc_CharacterCanv.f_GetCharacterNames().at(_characterNumb);
}

void CanvText::f_SetAnimationName(size_t _characterNumb, size_t _animationNumb) {
  std::ostringstream line;
  line << mc_CharacterCanv.f_GetAnimationNames().at(_characterNumb).at(_animationNumb) << " : "
       << mc_CharacterCanv.f_GetAnimationDurations().at(_characterNumb).at(_animationNumb);
  mh_animationName.text = line.str();
}

}  // namespace game
