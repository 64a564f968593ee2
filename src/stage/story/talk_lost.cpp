#include "stage/props/sea.h"
#include "stage/scenes.h"

namespace stage {

SceneRoot& buildTalkLost(Object& root) {
  addSea(root, {});
  return root.add<SceneRoot>();
}

}  // namespace stage
