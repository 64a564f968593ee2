/*
 * Carries the passenger by drag and drop from the deck to a house. A pick-up turns the collider
 * off and shrinks the cloud; a drop then either wins and hops to the house, or settles back on the
 * ship, where the collider comes on again. The routines that show and hide the cloud stop each
 * other by name, so that they do not both set its scale.
 */
#include "games/helping/village/passanger.h"

#include "shell/audio/audio.h"
#include "shell/common/motions.h"

namespace game {
namespace {

constexpr Sorting kOnDeck{Layer::Bear, 2};
constexpr Sorting kCarried{Layer::UI, -2};
constexpr auto kAtHouse =
    rowsOf<Sorting, kHouseCount>({{Layer::VillageBack, 2}, {Layer::VillageBack, 5}, {Layer::VillageFront, 2}});
constexpr float kScaleAtHouse = 0.8f;
constexpr float kCloudRate = 2;
constexpr float kCloudDelay = 2;  // seconds

}  // namespace

void C_VillagePassanger::f_SetPassanger(PassangerType type) {
  mc_Seat.seat(type);
  m_passangerType = type;
  mc_VillageHousesPool.f_FillHouses();
  f_SetTalkState(true);
  drawAt(kOnDeck);

  // The cloud goes over to the stern, clear of the cub and the houses.
  cloud().findAll<Sprite>().front()->flipX = true;
  cloud().setLocalPosition({-cloud().localPosition().x, cloud().localPosition().y, 0});
  f_ShowTalkCloud();
}

void C_VillagePassanger::f_ResetPassanger() {
  mc_VillageHousesPool.emptyHouses();
  mc_Seat.clear();
  m_passangerType.reset();
  // A win leaves the collider off, since only the return to the ship turns it on, so the next
  // passenger depends on this.
  mh_collider.setEnabled(true);
  resetDrag();
}

void C_VillagePassanger::onPickUp() {
  mh_collider.setEnabled(false);
  object().setParent(mh_objPlayerTransf);
  object().setLocalRotation(kNoRotation);
  f_HideTalkCloud();
  drawAt(kCarried);
}

void C_VillagePassanger::f_CheckHouse(const Hits& hits) {
  const Collider* hit = hits.taggedThrough("villageHouse");
  const C_VillageHouse* house = hit ? hit->object().find<C_VillageHouse>() : nullptr;
  // A drop on nothing, on a tagged object without a house and on the wrong house all end on the
  // ship. The type is read only once a house is found, and must have been set since the last
  // reset.
  if (!house || !house->f_Compare(*m_passangerType)) return f_ReturnToShip();
  C_GameScenes::f_WinStop();  // home is the goal; the thanks follow
  // Set before the hop starts, so that the animal flies at the depth of the house it will stand
  // at.
  f_SetAnimalLayer(house->f_GetHouseNumber());
  f_GoToHouse(house->f_GetPoint());
}

void C_VillagePassanger::f_SetAnimalLayer(size_t houseNumber) {
  f_GetSkelAnimation().sorting = kAtHouse.at(houseNumber);
}

Routine C_VillagePassanger::goToHouse(Object& housePoint) {
  m_isOnBoard = true;
  co_await hop(object().position(), housePoint.position(), kScaleAtHouse);
  object().setParent(housePoint);
  C_Audio::f_PlayVCSecondary(Voice::ThanksLost, kOtherVoice, false);
  co_await f_GetSkelAnimation().play("thanks");
  C_GameScenes::f_GetLevelVillage().f_EndLevel();
}

void C_VillagePassanger::f_ReturnToShip() {
  f_ShowTalkCloud();
  drawAt(kOnDeck);
  start("returnToShip", returnToShip());
}

Routine C_VillagePassanger::returnToShip() {
  Object& spot = mc_VillageShipsPool.f_GetCurrentShip().f_GetPassangerSpot();
  co_await settleOn(spot);
  // Not before the glide has ended, or the animal could be caught on its way.
  mh_collider.setEnabled(true);
  object().standOn(spot);  // exactly, because the deck has rocked on meanwhile
}

void C_VillagePassanger::f_ShowTalkCloud() {
  stop("hideTalkCloud");
  start("showTalkCloud", showTalkCloud());
}

void C_VillagePassanger::f_HideTalkCloud() {
  stop("showTalkCloud");
  start("hideTalkCloud", resizeCloud(0, ease::coserp));
}

Routine C_VillagePassanger::showTalkCloud() {
  // A drop soon after the pick-up finds the cloud still partly open, and closes it first; one
  // already at 0 goes straight to the wait.
  if (cloud().localScale().x != 0) co_await resizeCloud(0, ease::sinerp);
  co_await seconds(kCloudDelay);
  co_await resizeCloud(1, ease::sinerp);
}

Routine C_VillagePassanger::resizeCloud(float scale, Ease shape) {
  co_await resize(cloud(), cloud().localScale(), Vec3{scale}, kCloudRate, shape);
}

void C_VillagePassanger::drawAt(Sorting sorting) {
  f_GetSkelAnimation().sorting = sorting;
  cloud().forEachBelow([sorting](const Object& part) {
    if (Sprite* sprite = part.find<Sprite>()) sprite->sorting = {sorting.layer, sorting.order + 1};
  });
}

}  // namespace game
