/*
 * Ties each window id of the season pass to the view class that shows it, so that the window
 * manager can make the view when that id is opened; an id not registered here has no class.
 */
#include "pass/register_pass.h"

#include "pass/views/ui_pass_start_view.h"
#include "pass/views/ui_pass_views.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RegisterPassViews(UIManager& views) {
  views.Register<UIPassGateView>(UIDefine::UIPassGateView);
  views.Register<UIPassPreView>(UIDefine::UIPassPreView);
  views.Register<UIPassStartView>(UIDefine::UIPassStartView);
  views.Register<UIPassPayView>(UIDefine::UIPassPayView);
  views.Register<UIPassPaySuccessView>(UIDefine::UIPassPaySuccessView);
  views.Register<UIPassGiftView>(UIDefine::UIPassGiftView);
}

}  // namespace fern
