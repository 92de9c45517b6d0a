#include <utility>

#include "app/game_root.h"
#include "app/game_setup.h"
#include "app/shaders.h"
#include "core/register_core.h"
#include "map/asset/level_reader.h"
#include "platform/scene/component_registry.h"
#include "ui/register_ui.h"

namespace fern {

void RegisterGameComponents() {
  static bool registered = false;
  if (std::exchange(registered, true)) return;

  DefineSortingLayers();
  DefineShaders();
  platform::ComponentRegistry::Register<GameRoot>();
  RegisterLevelLoaders();
  RegisterCoreComponents();
  RegisterUIComponents();
}

}  // namespace fern
