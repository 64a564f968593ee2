/*
 * Switches on a row of hidden pieces in order over a set time, moving the sparks to each as it
 * appears.
 */
#include "story/ending/crystals/cascade.h"

namespace game {

void Cascade::reset() {
  for (Object* piece : mmh_objPieces) piece->setActive(false);
}

Routine Cascade::reveal() {
  size_t shown = 0;
  mh_objSparks.play();
  co_await animate(1 / m_time, [&](float step) {
    // Of 4 pieces, 2 are on at step 0.5 and all at 1; a long frame can show several.
    while (static_cast<float>(shown) < step * static_cast<float>(mmh_objPieces.size())) {
      Object& piece = *mmh_objPieces[shown++];
      piece.setActive(true);
      mh_objSparks.object().setPosition(piece.position());
    }
  });
  mh_objSparks.stop();
}

}  // namespace game
