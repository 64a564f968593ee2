#pragma once

#include <optional>

#include "shell/scene_root.h"

namespace game {

class C_EndingFX;
class C_LevelSea;
class C_MainMenu;

// The flags of `f_ChangeScene`, named where it is called.
inline constexpr bool kFirstTime = true;   // a fresh scene, or the first half of a story around a game
inline constexpr bool kReturning = false;  // the hub as it was left, or the second half of such a story
inline constexpr bool kCompleted = true;
inline constexpr bool kNotCompleted = false;  // a stop left by Back before it was won

/// A start somewhere other than the menu, for trying a scene out.
struct Shortcut {
  SceneType scene;
  ShipType ship;
  BoxType box;
};

/// The scene controller: it knows every root, keeps what scenes hand on to one another, and changes between them.
class C_GameScenes : public Component {
 public:
  /// Before the roots are registered.
  void f_Init();
  /// Registers a root under its own scene type.
  void f_SetRoot(SceneRoot& root);
  void f_SetEndingFX(C_EndingFX& endingFX) { mc_EndingFX = &endingFX; }

  /// Fades sound and screen out, switches scenes, and fades back. `_isFirstTime` chooses between a fresh hub and a
  /// return to it, or between the two halves of a story scene; `_isCompleted` tells the hub that the stop was won.
  /// The first change asked for is the one that happens: until its new scene is on, any other is dropped.
  static void f_ChangeScene(SceneType _from, SceneType _to, bool _isFirstTime, bool _isCompleted);
  /// Whether a change is under way, from its request until the screen is clear again.
  static bool f_IsChanging() { return self().m_change.has_value(); }
  /// Opens a scene at once, as if a voyage had led there.
  static void f_StartAt(const Shortcut& shortcut);
  /// Whether both are in one music group.
  static bool f_CheckIfIdentical(SceneType _from, SceneType _to);

  static SceneRoot& f_GetRoot(SceneType scene) { return *self().roots_.at(indexOf(scene)); }
  static C_MainMenu& f_GetMainMenu();
  static C_LevelSea& f_GetLevelSea();
  static SceneRoot& f_GetLevelDrown();
  static SceneRoot& f_GetLevelCollect();
  static SceneRoot& f_GetLevelStorm();
  static SceneRoot& f_GetLevelVillage();
  static SceneRoot& f_GetLevelFishing();
  static SceneRoot& f_GetLevelPirates();
  static SceneRoot& f_GetLevelTornado();
  static SceneRoot& f_GetLevelCrabs();
  static SceneRoot& f_GetTalkSeahorseEnd();
  static SceneRoot& f_GetTalkOctopusEnd();
  static SceneRoot& f_GetTalkEndBox0();
  static SceneRoot& f_GetTalkEndBox1();
  static C_EndingFX& f_GetEndingFX() { return *self().mc_EndingFX; }

  static ShipType f_GetShipType() { return self().me_shipType; }
  static void f_SetShipType(ShipType _type) { self().me_shipType = _type; }
  static BoxType f_GetBoxType() { return self().me_boxType; }
  static void f_SetBoxType(BoxType _type) { self().me_boxType = _type; }
  static PassangerType f_GetPassangerType() { return self().me_passangerType; }
  static void f_SetPassangerType(PassangerType _type) { self().me_passangerType = _type; }
  static C_Enums::SeahorseHouse f_GetSeahorseHouse() { return self().me_seahorseHouse; }
  static void f_SetSeahorseHouse(C_Enums::SeahorseHouse _house) { self().me_seahorseHouse = _house; }
  static AnimalTrio f_GetDrownArray() { return self().mm_drownAnimals; }
  static void f_SetDrownArray(AnimalTrio _animals) { self().mm_drownAnimals = _animals; }
  static AnimalTrio f_GetVillagersArray() { return self().mm_villagers; }
  static void f_SetVillagersArray(AnimalTrio _villagers) { self().mm_villagers = _villagers; }
  static SceneType f_GetSceneType() { return self().me_sceneType; }
  static C_Enums::GameStep f_GetGameStep() { return self().me_gameStep; }
  /// The stop under way has been won, from its celebration or its last piece on; leaving any scene of it, by Back too,
  /// then counts it done. Outside a stop it does nothing.
  static void f_WinStop();
  static bool f_IsStopWon() { return self().m_isStopWon; }

  /// The input lock: while it is set, no button and no ship on offer takes a tap. A tap that is taken sets it, and it
  /// holds for as long as a change is under way, whatever is set meanwhile.
  static bool f_GetIsClicked() { return self().m_isClicked || f_IsChanging(); }
  static void f_SetIsClicked(bool _isClicked);
  /// Whether the lock holds now, or held when `_press` was made: a press that waited for its frame while the lock
  /// came free was made too soon, however often the lock came and went meanwhile.
  static bool f_IsLockedFor(const Pointer& _press);

 private:
  struct Change {
    SceneType from;
    SceneType to;
    bool isFirstTime;
    bool isCompleted;
    bool isSwitched = false;  // the new scene is on, and the screen clears
  };

  static C_GameScenes& self();

  Routine stopSounds();
  void OnNext();
  void f_EndChange();
  static void f_SceneOff(SceneType _from) { f_GetRoot(_from).f_GoToAnotherScene(); }
  void f_SceneOn(SceneType _to, bool _isFirstTime, bool _isCompleted);
  static void f_IsInterShow(SceneType _from, SceneType _to);

  std::vector<SceneRoot*> roots_;  // one a scene, in the order of `SceneType`, from `f_Init` on
  C_EndingFX* mc_EndingFX = nullptr;
  std::optional<Change> m_change;  // from its request until the screen is clear again

  ShipType me_shipType = ShipType::ship_0;
  BoxType me_boxType = BoxType::box_0;
  PassangerType me_passangerType = PassangerType::Cat;
  C_Enums::SeahorseHouse me_seahorseHouse = C_Enums::SeahorseHouse::house0;
  AnimalTrio mm_drownAnimals{};
  AnimalTrio mm_villagers{};
  SceneType me_sceneType{};  // the main menu
  C_Enums::GameStep me_gameStep = C_Enums::GameStep::stepMenu;
  bool m_isClicked = false;  // a tap taken; a change under way also locks
  bool m_isStopWon = false;  // until the hub or the menu comes on
};

}  // namespace game
