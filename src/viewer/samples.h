#pragma once

#include "shell/common/game.h"

// Trials of motions and of a dusk. The game uses none of them.

namespace game {

/// Moves its object along two curves of a second each, again and again.
class test : public Component {
 private:
  void update() override;
  Routine timer();

  bool isLerping = false;
};

struct SlideData {
  Vec3 _startPos{-3, 0, 0};
  Vec3 _endPos{3, 0, 0};
};

/// Slides its object along a straight line, and jumps back to the start.
class RepeatingSlide : public Behaviour<SlideData> {
 protected:
  /// `rate` is slides a second.
  RepeatingSlide(SlideData data, float rate) : Behaviour(data), rate_(rate) {}

 private:
  void update() override;

  float rate_;
  float m_step = 0;
};

class test2 : public RepeatingSlide {
 public:
  explicit test2(SlideData data) : RepeatingSlide(data, 1) {}
};

class testskat : public RepeatingSlide {
 public:
  explicit testskat(SlideData data) : RepeatingSlide(data, 0.1f) {}
};

struct DuskData {
  Sprite& mh_objThisSprRend;  // the sky
  Sprite& mh_objSunSprRend;
  Gradient m_gradient;
  std::vector<Sprite*> mmh_clouds;
};

/// The sky runs through a gradient while the sun and clouds fade out; after a pause it is day again.
class test3 : public Behaviour<DuskData> {
 public:
  using Behaviour::Behaviour;

  void f_Dusk() { start("duskGradient", duskGradient()); }

 private:
  void onStart() override { f_Dusk(); }
  Routine duskGradient();
};

}  // namespace game
