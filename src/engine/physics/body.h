#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Lets its object fall and spin. It collides with nothing.
class Body : public Component {
 public:
  struct Data {
    float gravityScale = 1;
    float inertia = 1;  // the torque that speeds the spin up by one radian a second in a second
  };

  explicit Body(Data data) : data_(data) {}

  /// A body begins kinematic: only code moves it. Each change starts it from rest.
  void setDynamic(bool dynamic);
  /// Anticlockwise, for the next step only.
  void addTorque(float torque) { torque_ += torque; }

  void step(float seconds);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  Data data_;
  bool dynamic_ = false;
  float fallSpeed_ = 0;  // units a second
  float spin_ = 0;       // radians a second
  float torque_ = 0;
};

}  // namespace engine
