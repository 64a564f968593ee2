#pragma once

#include "shell/common/game.h"

namespace game {

struct JawsData {
  Object& mh_objLeftHook;
  Object& mh_objRightHook;
  float m_hookMaxAngle;  // degrees that each jaw opens
};

/// The two jaws of a claw. Each movement starts from what they show, takes an eighth of a second and ends the last.
class Jaws : public Behaviour<JawsData> {
 public:
  using Behaviour::Behaviour;

  void f_OpenHook();
  void f_CloseHook();
  /// Shut, at once.
  void f_ResetHook();
  bool isClosing() const { return isRunning("closeHook"); }

 private:
  Routine openHook();
  Routine closeHook();
  Routine swingTo(float opening);
  /// From 0, shut, to 1, wide open.
  void showOpening(float opening);

  float m_opening = 0;  // as shown
};

}  // namespace game
