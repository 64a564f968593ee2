#pragma once

#include "shell/common/game.h"

namespace game {

class CanvText;

struct CharactCanvData {
  std::vector<Skeleton*> mmh_Characters;  // each on an object of its own, which gives it its name
  Link<CanvText> mc_canvText;
};

/// The viewer's cast: one character is on show, and plays one of its animations once.
class CharactCanv : public Behaviour<CharactCanvData> {
 public:
  using Behaviour::Behaviour;

  /// Shows a character, with its first animation.
  void f_SetCharacter(size_t _characterNumb);
  void f_SetAnimation(size_t _characterNumb, size_t _animationNumber);

  size_t f_GetCharacterNumber() const { return m_currentCharcterNumber; }
  size_t f_GetAnimationNumber() const { return m_currentAnimationNumber; }
  const std::vector<std::string>& f_GetCharacterNames() const { return mm_CharacterNames; }
  /// By character, then by animation. The durations are in seconds.
  const std::vector<std::vector<std::string>>& f_GetAnimationNames() const { return mm_AnimationNames; }
  const std::vector<std::vector<float>>& f_GetAnimationDurations() const { return mm_AnimationDurations; }

 private:
  void onStart() override;
  void f_SetNames();

  std::vector<std::vector<std::string>> mm_AnimationNames;
  std::vector<std::vector<float>> mm_AnimationDurations;
  std::vector<std::string> mm_CharacterNames;
  size_t m_currentCharcterNumber = 0;
  size_t m_currentAnimationNumber = 0;
};

}  // namespace game
