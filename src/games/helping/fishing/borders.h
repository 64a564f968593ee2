#pragma once

#include "shell/common/game.h"

namespace game {

struct FishingBordersData {
  Object& mh_BorderLeftTransf;
  Object& mh_BorderRightTransf;
  Object& mh_BorderTopTransf;
  Object& mh_BorderBottomTransf;
};

/// Where the fish swim. The left and right borders lie off the screen.
class C_FishingBorders : public Behaviour<FishingBordersData> {
 public:
  using Behaviour::Behaviour;

  float f_GetLeft() const { return mh_BorderLeftTransf.position().x; }
  float f_GetRight() const { return mh_BorderRightTransf.position().x; }
  float f_GetTop() const { return mh_BorderTopTransf.position().y; }
  float f_GetBottom() const { return mh_BorderBottomTransf.position().y; }
};

}  // namespace game
