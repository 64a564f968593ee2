#pragma once

#include "shell/common/game.h"

namespace game {

struct CascadeData {
  std::vector<Object*> mmh_objPieces;
  Particles& mh_objSparks;  // they run ahead, from piece to piece
  float m_time;             // seconds from the first piece to the last
};

/// Shows a row of pieces one after another, as if a wand drew them.
class Cascade : public Behaviour<CascadeData> {
 public:
  using Behaviour::Behaviour;

  void reset();
  void play() { start("reveal", reveal()); }

 private:
  Routine reveal();
};

}  // namespace game
