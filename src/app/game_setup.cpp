/*
 * Registers components and views before it instantiates the templates that may need them.
 */
#include "app/game_setup.h"

#include "platform/scene/scene.h"

namespace fern {

void SetUpGame() {
  RegisterGameComponents();
  RegisterGameViews();
  platform::Scene::Instantiate("MainCamera");
  platform::Scene::Instantiate("GameRoot");
}

}  // namespace fern
