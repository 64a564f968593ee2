#pragma once

#include "shell/common/game.h"

namespace game {

struct FaderData {
  Renderer& m_spRen;  // covers the screen; only its alpha is driven
};

/// Fades the screen out in a second and back in another, and holds the input lock meanwhile.
class C_Fader : public Behaviour<FaderData> {
 public:
  using Behaviour::Behaviour;

  void f_Init();
  /// `_callback` runs when the screen is covered. A fade under way starts again, and its callback is forgotten.
  static void f_Start(std::function<void()> _callback);

 private:
  void update() override;

  std::function<void()> m_methodCallback;
  bool m_isOn = false;  // covering, as against uncovering
  float m_step = 0;
};

}  // namespace game
