#include "playtest/players/players.h"
#include "shell/common/speedo.h"

namespace playtest {

// Pushes the lever to the top; a patient player leaves it be.
void playSailing(Turn& turn) {
  constexpr Vec2 kPush{0, 0.4f};
  const auto knobs = turn.touchable("switcher");
  if (turn.isPatient() || knobs.empty() || turn.the<game::C_Speedo>().f_GetSpeed() == 1) return;
  turn.drag(centreOf(*knobs.front()), centreOf(*knobs.front()) + kPush);
}

}  // namespace playtest
