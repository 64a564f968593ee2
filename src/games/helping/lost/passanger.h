#pragma once

#include "games/helping/lost/houses.h"

namespace game {

struct PassangerSeatData {
  std::array<Template<Skeleton>, kPassangerCount> mmh_objAnimalPrefabs;  // by `PassangerType`
};

/// Keeps one animal on its object, which the ships pool puts on deck.
class PassangerSeat : public Behaviour<PassangerSeatData> {
 public:
  using Behaviour::Behaviour;

  void seat(PassangerType type);
  void clear();

  /// Only while an animal is seated.
  Skeleton& f_GetSkelAnimation() const { return *mh_SkelAnimation; }

 private:
  Skeleton* mh_SkelAnimation = nullptr;
};

struct LostPassangerData {
  C_LostHousesPool& mc_LostHousesPool;
};

/// The lost animal on its way home. Who it is decides who lives in the village.
class C_LostPassanger : public Behaviour<LostPassangerData, PassangerSeat> {
 public:
  C_LostPassanger(LostPassangerData data, PassangerSeatData animals) : Behaviour(data, std::move(animals)) {}

  void f_SetPassanger(PassangerType type);
  void f_ResetPassanger();
};

}  // namespace game
