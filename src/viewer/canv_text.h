#pragma once

#include "engine/render/text.h"
#include "viewer/charact_canv.h"

namespace game {

struct CanvTextData {
  Text& mh_characterName;
  Text& mh_animationName;
  CharactCanv& mc_CharacterCanv;
};

/// The viewer's two lines of text.
class CanvText : public Behaviour<CanvTextData> {
 public:
  using Behaviour::Behaviour;

  void f_SetCharacterName(size_t _characterNumb);
  /// With its duration in seconds: "idle : 3.6".
  void f_SetAnimationName(size_t _characterNumb, size_t _animationNumb);
};

}  // namespace game
