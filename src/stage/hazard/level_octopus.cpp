#include "stage/props/sea.h"
#include "stage/scenes.h"

namespace stage {

SceneRoot& buildLevelOctopus(Object& root) {
  addSea(root, {});
  return root.add<SceneRoot>();
}

}  // namespace stage
