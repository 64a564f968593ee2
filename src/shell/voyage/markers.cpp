/*
 * Switches on the chosen variant of each stop's marker and, for the lost and drowning animals,
 * writes the choice into `C_GameScenes`, so that marker and game show the same ones. The pirates'
 * waves and the storm's lightning are endless routines started whenever their marker is enabled.
 */
#include "shell/voyage/markers.h"

#include "shell/common/random_pick.h"
#include "shell/game_scenes.h"

namespace game {
namespace {

using enum C_Enums::PassangerType;

void hideAll(const MarkerAnimals& animals) {
  for (Object* animal : animals) animal->setActive(false);
}

/// Who calls for help with the same voice.
struct Twin {
  PassangerType animal;
  PassangerType twin;
};

constexpr std::array<Twin, kPassangerCount> kSoundsLike{{
    {Cat, Sheep},
    {Dog, Elephant},
    {Elephant, Dog},
    {Mouse, Rabbit},
    {Rabbit, Mouse},
    {Sheep, Cat},
}};
// `drawSwimmers` looks up a row by the animal's number, so a misplaced row would give the wrong
// twin.
static_assert(isInEnumOrder(kSoundsLike, &Twin::animal));

/// Three with different voices. The mouse is kept for getting lost.
AnimalTrio drawSwimmers(Random& random) {
  std::vector<int> used{static_cast<int>(Mouse)};
  AnimalTrio swimmers{};
  for (PassangerType& swimmer : swimmers) {
    swimmer = static_cast<PassangerType>(drawUnused(random, used, kPassangerCount));
    // The mouse is in `used` from the start, so the rabbit's twin is not added again. If the cat
    // is drawn, the sheep is barred; if the dog follows, the elephant is barred too, and only the
    // rabbit is left for the third place.
    if (const PassangerType twin = kSoundsLike[indexOf(swimmer)].twin; twin != Mouse)
      used.push_back(static_cast<int>(twin));
  }
  return swimmers;
}

}  // namespace

void C_SeaLost::f_StartLevel() {
  show(true);
  C_GameScenes::f_SetPassangerType(Mouse);
  f_SetAnimal(C_GameScenes::f_GetPassangerType());
}

void C_SeaLost::f_SetAnimal(PassangerType animal) {
  hideAll(mmh_objAnimals);
  mmh_objAnimals[indexOf(animal)]->setActive(true);
}

void C_SeaDrown::f_StartLevel() {
  show(true);
  C_GameScenes::f_SetDrownArray(drawSwimmers(random()));
  f_SetAnimals(C_GameScenes::f_GetDrownArray());
}

void C_SeaDrown::f_SetAnimals(const AnimalTrio& animals) {
  hideAll(mmh_objAnimals);
  for (size_t i = 0; i < animals.size(); ++i) {
    // The animal is found by its type, but its point by its place in the trio.
    Object& animal = *mmh_objAnimals[indexOf(animals[i])];
    animal.setActive(true);
    animal.setPosition(mmh_objPoints[i]->position());
  }
}

void C_SeaFishing::f_StartLevel() {
  show(true);
  f_SetFishing(true);
}

void RobbersMarker::showWithWish(bool isShown) {
  show(isShown);
  // The picture follows the box of the current run, so it is set anew at each showing.
  mh_objTalkCloudSprRend.picture = mm_talkClouds[indexOf(C_GameScenes::f_GetBoxType())];
}

Routine C_SeaPirates::moveWaves() {
  constexpr float kBorder = 0.25f;  // local units to each side
  constexpr float kSpeed = 0.2f;    // local units a second
  const auto wash = [this](float from, float to) {
    // Dividing by the distance keeps the pace equal: 0.25 units give a rate of 0.8 and 0.5 units a
    // rate of 0.4, so the longer way takes twice as long.
    return animate(kSpeed / std::abs(to - from), [this, from, to](float step) {
      mh_objWavesTransf.setLocalPosition({lerp(from, to, step), 0, 0});
    });
  };
  while (true) {
    co_await wash(0, -kBorder);
    co_await wash(-kBorder, kBorder);
  }
}

Routine C_SeaStorm::lightning() {
  constexpr float kBetweenFlashes = 4;  // seconds
  while (true) {
    co_await seconds(kBetweenFlashes);
    mh_skeletonAnimation.playOnce("lightning");
    // Queued behind the flash, so that idling resumes when it is over instead of cutting it off.
    mh_skeletonAnimation.queueLoop("idle");
  }
}

}  // namespace game
