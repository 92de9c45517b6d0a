#include "outpost/register_outpost.h"

#include "outpost/views/ui_entrance_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RegisterOutpostViews(UIManager& views) {
  views.Register<UIEntranceView>(UIDefine::UIEntranceView);
  views.Register<UIEntranceUnlockExplainView>(UIDefine::UIEntranceUnlockExplainView);
}

}  // namespace fern
