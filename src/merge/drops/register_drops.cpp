/*
 * Ties the three article deletion screens to their ids in the manager that is passed in, and the
 * two drop widgets to their HUD types. The widgets go through a static call, so they do not depend
 * on that manager.
 */
#include "merge/drops/register_drops.h"

#include "hud/core/hud_kind.h"
#include "merge/drops/views/hud_click_drop_popup_confirm.h"
#include "merge/drops/views/hud_time_drop.h"
#include "merge/views/ui_delete_article_views.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RegisterDropViews(UIManager& views) {
  views.Register<UIDeleteArticleGateView>(UIDefine::UIDeleteArticleGateView);
  views.Register<UIDeleteArticleConfirmView>(UIDefine::UIDeleteArticleConfirmView);
  views.Register<UIDeleteArticleIntroduceView>(UIDefine::UIDeleteArticleIntroduceView);
  HUDKind::Register<HUDTimeDrop>(HUDType::TimeDrop);
  HUDKind::Register<HUDClickDropPopupConfirm>(HUDType::ClickDropPupupConfirm);
}

}  // namespace fern
