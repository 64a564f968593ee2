#include "shell/voyage/level_sea.h"

#include "stage/props/sea.h"
#include "stage/scenes.h"

namespace stage {

SceneRoot& buildLevelSea(Object& root) {
  addSea(root, {});
  return root.add<C_LevelSea>();
}

}  // namespace stage
