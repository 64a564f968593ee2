/*
 * Keeps one registered notifier for each kind of advert and hands a reward's outcome to whoever
 * asked for it.
 */
#include "services/ads/notifiers.h"

namespace Zirk::Ads::Notifiers {

Notifier*& Notifier::mc_this(EAdUnitType type) {
  // A kind not seen before gets a null entry, which onAwake fills through the returned reference.
  return World::current().shared<std::map<EAdUnitType, Notifier*>>()[type];
}

void Notifier::onAwake() {
  if (mc_this(me_adUnitType)) return;
  mc_this(me_adUnitType) = this;
  AddNotifier(me_adUnitType);
}

void NotifierReward::SetOnRewarded(dg_OnRewardedNotifier callback, std::string key, std::string value) {
  mDel_onRewardedNotifier = std::move(callback);
  m_key = std::move(key);
  m_value = std::move(value);
}

void NotifierReward::Callback(bool isOK, std::string rewardKey, std::string rewardValue) {
  // The arguments are copies, so clearing the members does not empty what OnClosed passed.
  // Clearing before the callback runs also keeps the key and value of a new request made inside
  // it.
  m_key.clear();
  m_value.clear();
  runOnce(mDel_onRewardedNotifier, isOK, rewardKey, rewardValue);
}

}  // namespace Zirk::Ads::Notifiers
