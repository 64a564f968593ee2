#pragma once

#include "shell/common/ships_pool.h"
#include "shell/common/widgets.h"
#include "story/kit/drag_hint.h"
#include "story/kit/story_ships.h"

namespace game {

using EndingShipsPool = ShipsPoolOf<SailInShip>;

struct GiftHolderData {
  C_Box& mc_Box;
  Object& mh_objBoxPointTransf;  // where the delivered box rests
  EndingShipsPool& mc_ShipsPool;
  Link<DragHint> mc_Help;
};

/// Whoever waits ashore for the gift box, which the child drags over from the deck.
class GiftHolder : public Behaviour<GiftHolderData, DragHolder> {
 public:
  /// How an ending takes its box.
  struct Handover {
    std::string_view dropTag = "animal";
    bool glidesFromFinger = true;  // otherwise it shows just above its point and settles
    bool isAudible = true;
    SortingLayer deliveredLayer = Layer::FrontalEnvironment;
  };

  GiftHolder(const GiftHolderData& data, Curve hop, Handover handover);

  virtual void f_ResetAnimal() { resetDrag(); }
  /// The miss: back to the deck.
  void f_ToShip();
  /// The delivery.
  void f_ToPort() { start("toPort", toPort()); }

 protected:
  void onPress() override { mc_Help->f_HideHelp(); }
  void onPickUp() override;
  virtual void onDelivered() {}

 private:
  void onDrop(const Hits& hits) override { f_CheckAnimal(hits); }
  void f_CheckAnimal(const Hits& hits);

  Routine toShip();
  Routine toPort();

  Handover handover_;
};

}  // namespace game
