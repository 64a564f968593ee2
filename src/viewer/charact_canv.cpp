/*
 * Collects the names, animations and durations of the cast at the start, then shows one character
 * at a time. A new character begins with its animation 0, and the two numbers kept here are what
 * the buttons step from.
 */
#include "viewer/charact_canv.h"

#include "viewer/canv_text.h"

namespace game {

void CharactCanv::onStart() {
  for (Skeleton* character : mmh_Characters) character->mixTime = 0;
  // The lists must be filled first: the text and f_SetCharacter read them, and at() would throw on
  // empty ones.
  f_SetNames();
  mc_canvText->f_SetCharacterName(0);
  mc_canvText->f_SetAnimationName(0, 0);
  f_SetCharacter(0);
}

void CharactCanv::f_SetNames() {
  for (const Skeleton* character : mmh_Characters) {
    mm_CharacterNames.push_back(character->object().name);
    // A character without animations still gets a row, which keeps the three lists on one index.
    auto& names = mm_AnimationNames.emplace_back();
    auto& durations = mm_AnimationDurations.emplace_back();
    for (const Animation& animation : character->rig().animations) {
      names.push_back(animation.name);
      durations.push_back(animation.duration);
    }
  }
}

void CharactCanv::f_SetCharacter(size_t _characterNumb) {
  for (Skeleton* character : mmh_Characters) character->object().setActive(false);
  mmh_Characters.at(_characterNumb)->object().setActive(true);
  m_currentCharcterNumber = _characterNumb;
  f_SetAnimation(_characterNumb, 0);
}

void CharactCanv::f_SetAnimation(size_t _characterNumb, size_t _animationNumber) {
  Skeleton& character = *mmh_Characters.at(_characterNumb);
  // Without this, parts that the new animation does not move would keep the pose of the last one.
  character.setToSetupPose();
  character.playOnce(mm_AnimationNames[_characterNumb].at(_animationNumber));
  m_currentAnimationNumber = _animationNumber;
}

}  // namespace game
