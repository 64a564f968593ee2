#include "shell/menus/main_menu.h"

#include "stage/props/controls.h"
#include "stage/props/sea.h"
#include "stage/scenes.h"

namespace stage {

SceneRoot& buildMainMenu(Object& root) {
  addSea(root, {});
  addButton(root, C_Enums::Button::Play, {0, 0});
  addButton(addEdge(root, 1), C_Enums::Button::Exit, {-0.2f, 0.8f});
  addButton(addEdge(root, 1), C_Enums::Button::Zirk, {-0.2f, -0.8f});
  return root.add<C_MainMenu>({.mh_buttonRate = addButton(addEdge(root, -1), C_Enums::Button::Rate, {0.2f, 0.8f})});
}

}  // namespace stage
