#pragma once

#include "shell/common/widgets.h"

namespace game {

struct BearData {
  Skeleton& mh_skelAnimation;
};

/// The bear cub.
class Bear : public Behaviour<BearData> {
 public:
  using Behaviour::Behaviour;

  Skeleton& f_GetSkelAnimation() const { return mh_skelAnimation; }
  void f_ResetBear(std::string_view restAnimation) { mh_skelAnimation.loop(restAnimation); }
  void f_SetPosition(Vec3 _position) { object().setPosition(_position); }
};

struct PlayerData {
  Bear& mc_Bear;
  C_Box* mc_Box;  // null in a scene without the gift box
};

/// How a scene's root resets, sets up and ends the cub's side of things.
class Player : public Behaviour<PlayerData> {
 public:
  /// The cub loops `restAnimation` after each reset.
  explicit Player(PlayerData data, std::string_view restAnimation = "idle")
      : Behaviour(data), restAnimation_(restAnimation) {}

  virtual void f_ResetPlayer();
  void f_SetPlayer(BoxType _boxNumber);
  /// The cub cheers.
  virtual void f_EndLevel() { cub().loop("happy2"); }

  Skeleton& cub() const { return mc_Bear.f_GetSkelAnimation(); }

 private:
  std::string_view restAnimation_;
};

/// A player whose cub says hello when he is tapped. His collider is tagged "Player".
class GreetingPlayer : public Player {
 public:
  using Player::Player;

  void f_ResetPlayer() override;
  void f_CheckCharacter(Vec2 _point);
  void f_SetHappy() { start("setHappy", setHappy()); }
  /// Ends a greeting, and refuses more until he is set idle again.
  void f_InteruptHappy();
  void f_SetIsIdle(bool _state) { m_isBearIdle = _state; }
  bool f_GetIsIdle() const { return m_isBearIdle; }

 private:
  void update() override;
  Routine setHappy();

  bool m_isBearIdle = true;
};

}  // namespace game
