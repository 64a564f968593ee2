/*
 * Numbers a view and lists it with its world while it is switched on.
 */
#include "engine/platform/system_view.h"

#include "engine/scene/world.h"

namespace engine {

void SystemView::onEnable() {
  id_ = world().numberView();
  world().systemViews().add(*this);
}
void SystemView::onDisable() { world().systemViews().remove(*this); }

}  // namespace engine
