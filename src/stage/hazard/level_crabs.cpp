#include "stage/props/sea.h"
#include "stage/scenes.h"

namespace stage {

SceneRoot& buildLevelCrabs(Object& root) {
  addSea(root, {});
  return root.add<SceneRoot>();
}

}  // namespace stage
