#pragma once

#include "games/helping/jaws.h"
#include "games/helping/seahorse/house.h"

namespace game {

class C_SeahorseHelp;

struct SeahorseBathyscapheData {
  Object& mh_objRopeTransf;        // hangs down its local -y, and is paid out by scaling that
  Object& mh_objHookPointTransf;   // the rope's end
  Jaws& mh_objHook;                // the claw, which follows that point
  Object& mh_objCatchPointTransf;  // between the jaws
  float m_maxSpeed;                // of the rope's scale, a second
  float m_smoothTime;              // seconds
  float m_drawInRate;              // of the glide of a caught material onto the claw: one over its seconds
  Skeleton& mh_skelAnimationBear;
  C_SeahorseMaterialsPool& mc_SeahorseMaterialsPool;
  C_SeahorseHouse& mc_SeahorseHouse;
  Link<C_SeahorseHelp> mc_SeahorseHelp;
  C_SeahorseBathyscapheLine& mc_SeahorseBathyscapheLine;
};

/// The cub's vessel. A tap drives it to the stop on that side, or lowers the claw if it stands there already.
class C_SeahorseBathyscaphe : public Behaviour<SeahorseBathyscapheData> {
 public:
  using Behaviour::Behaviour;

  void f_Reset();
  void f_StartLevel() { f_SetStartPosition(); }

  /// The part that the claw holds.
  std::optional<size_t> f_GetPartNumber() const { return m_isHookEmpty ? std::nullopt : m_partNumber; }
  /// Standing at a stop with the rope up, and no material on its way into the house.
  bool isIdle() const { return !m_isMoving && !m_isScaling && !m_isUpDown; }

 private:
  static constexpr int kUnderWay = 10;  // no stop, so any tap redirects the vessel

  void update() override;

  // Driving.
  void f_SetStartPosition();
  void f_CheckPosition(float x);
  void f_ForceTip();
  void f_MoveToPoint(int point);
  Routine moveToPoint(int point);

  // The rope and its load, in bathyscaphe_claw.cpp.
  void f_HookAction();
  /// Down to `_scale` and up again, or with 0 only up.
  void f_ScaleRope(float _scale);
  void useClaw();
  void f_PickUpPart(C_SeahorseHousePart& part);
  void f_Carrying(C_SeahorseHousePart& part) { start("carrying", carrying(part)); }
  void f_PutDownPart(C_SeahorseHousePart& part);
  void completePart(size_t partNumber);
  Routine scale(float _scale);
  Routine stretch(float length);
  Routine pickUp(C_SeahorseHousePart& part);
  Routine carrying(C_SeahorseHousePart& part);
  Routine putDown(C_SeahorseHousePart& part);

  int m_currentPoint = C_SeahorseBathyscapheLine::kRight;
  std::optional<size_t> m_partNumber;  // of the material picked up last
  bool m_isMoving = false;
  bool m_isScaling = false;
  bool m_isUpDown = false;  // travel is refused
  bool m_isHookEmpty = true;
};

}  // namespace game
