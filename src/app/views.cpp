#include "app/game_setup.h"
#include "core/register_core.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RegisterGameViews() {
  UIManager& views = UIManager::GetInstance();
  RegisterCoreViews(views);
}

}  // namespace fern
