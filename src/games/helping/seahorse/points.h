#pragma once

#include <optional>

#include "games/helping/seahorse/house_part.h"

namespace game {

struct SeahorsePointsData {
  std::array<Object*, kHousePartCount> mmh_objPointsHouse;
};

/// The spots on the sea floor where the materials lie.
class C_SeahorsePoints : public Behaviour<SeahorsePointsData> {
 public:
  using Behaviour::Behaviour;

  void f_ResetLevel() { md_pointsState.fill(true); }
  Vec3 f_GetPointPosition(size_t point) const { return mmh_objPointsHouse.at(point)->position(); }
  /// Whether the spot is free.
  bool f_GetPoinState(size_t point) const { return md_pointsState.at(point); }
  void take(size_t point) { md_pointsState.at(point) = false; }
  /// Takes a free spot at random, if there is one.
  std::optional<size_t> f_GetRandomPoint();

 private:
  std::array<bool, kHousePartCount> md_pointsState{};
};

struct SeahorseBathyscapheLineData {
  Object& mh_objLeftPoint;
  Object& mh_objCenterPoint;
  Object& mh_objRightPoint;
};

/// The three stops of the bathyscaphe.
class C_SeahorseBathyscapheLine : public Behaviour<SeahorseBathyscapheLineData> {
 public:
  using Behaviour::Behaviour;

  static constexpr int kLeft = -1;
  static constexpr int kCentre = 0;
  static constexpr int kRight = 1;

  Vec3 f_GetPointPosition(int point) const;
  /// The stop that a tap at world `x` asks for.
  static int stopAt(float x);
};

}  // namespace game
