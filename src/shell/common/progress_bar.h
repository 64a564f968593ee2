#pragma once

#include "shell/common/motions.h"

namespace game {

struct ProgressBarData {
  Object& mh_objValue;  // scaled along x, from 1 (a sliver) when empty
  float m_maxScaleX;    // when full
};

/// The bar that shows how near a game is to being won.
class ProgressBar : public Behaviour<ProgressBarData> {
 public:
  using Behaviour::Behaviour;

  void f_ResetProgress() { mh_objValue.setLocalScale(Vec3{1}); }
  /// 0 to 1, as drawn now.
  float shownShare() const { return length() / m_maxScaleX; }

 protected:
  float length() const { return mh_objValue.localScale().x; }
  /// The length that `count` out of `goal` stands for.
  float lengthOf(int count, int goal) const {
    return m_maxScaleX * static_cast<float>(count) / static_cast<float>(goal);
  }

  /// From its present length, and never beyond full.
  auto growTo(float newLength, float rate, Ease shape) {
    return resize(mh_objValue, mh_objValue.localScale(), {std::min(newLength, m_maxScaleX), 1, 1}, rate, shape);
  }
};

}  // namespace game
