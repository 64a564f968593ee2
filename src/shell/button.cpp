#include "shell/button.h"

#include "shell/audio/audio.h"
#include "shell/common/math.h"
#include "shell/core.h"
#include "shell/game_scenes.h"

namespace game {

void C_Button::onEnable() {
  m_isClicked = false;
  object().setLocalScale(Vec3{1});  // it may have been switched off while squeezed
}

void C_Button::update() {
  if (!m_isClicked && pointer().pressed) f_CheckClick();
}

// Whatever is drawn in front at the finger takes the press alone.
void C_Button::f_CheckClick() {
  if (!isInFrontAt(pointer().position) || C_GameScenes::f_IsLockedFor(pointer())) return;
  f_Click();
  C_GameScenes::f_SetIsClicked(true);
}

void C_Button::f_Click() {
  m_isClicked = true;
  C_Audio::f_PlayUI(UiSound::Button);
  start("Click", Click());
}

Routine C_Button::Click() {
  constexpr float kRate = 8;
  constexpr float kSqueezed = 0.9f;
  co_await animate(kRate, [this](float step) {
    const float scale = lerp(1, kSqueezed, C_Math::SemiCircle(0, 1, smoothstep(step)));
    object().setLocalScale({scale, scale, 0});
  });
  m_isClicked = false;
  C_Core::f_ClickButton(me_button);
}

}  // namespace game
