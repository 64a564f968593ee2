#pragma once

#include "shell/common/game.h"

namespace game {

struct FaderData {
  Renderer& m_spRen;  // covers the screen; only its alpha is driven
};

/// Fades the screen out in a second and back in another. The scene controller asks for each fade of a scene change,
/// and holds the input lock for as long as it runs.
class C_Fader : public Behaviour<FaderData> {
 public:
  using Behaviour::Behaviour;

  void f_Init();
  /// `_onCovered` runs in the frame the screen is covered, `_onClear` in the frame it is clear again. A fade that is
  /// clearing turns back from where it is, and its `_onClear` is forgotten.
  static void f_Start(std::function<void()> _onCovered, std::function<void()> _onClear);

 private:
  void update() override;

  std::function<void()> m_methodCallback;
  std::function<void()> m_onClear;
  bool m_isOn = false;  // covering, as against uncovering
  float m_step = 0;
};

}  // namespace game
