#pragma once

#include "shell/common/game.h"

namespace game {

struct SeahorseEngineData {
  float m_time;  // seconds of one turn
};

/// The bathyscaphe's propeller, which turns about its x axis until the scene is switched off.
class C_SeahorseEngine : public Behaviour<SeahorseEngineData> {
 public:
  using Behaviour::Behaviour;

  void f_StartEngine() { start("startEngine", startEngine()); }

 private:
  Routine startEngine();
};

}  // namespace game
