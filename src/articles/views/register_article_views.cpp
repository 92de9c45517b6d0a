/*
 * Binds the article popup classes to their UIDefine ids in the manager it is given, so that they
 * can be opened by id. The upgrade HUD takes another way: it goes into the static registry of
 * HUDKind under its HUDType and does not touch the manager.
 */
#include "articles/views/register_article_views.h"

#include "articles/upgrade/views/hud_up_grade.h"
#include "articles/upgrade/views/ui_up_grade_pop_up_view.h"
#include "articles/views/ui_article3_choose1_view.h"
#include "articles/views/ui_treasure_pop_up_views.h"
#include "hud/core/hud_kind.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RegisterArticleViews(UIManager& views) {
  views.Register<UIArticle3Choose1View>(UIDefine::UIArticle3Choose1View);
  views.Register<UIPopUpNewTreasureOpenView>(UIDefine::UIPopUpNewTreasureOpenView);
  views.Register<UIPopUpNewTreasureQualityView>(UIDefine::UIPopUpNewTreasureQualityView);
  views.Register<UITreasureBoxPreviewPopUpView>(UIDefine::UITreasureBoxPreviewPopUpView);
  views.Register<UIUnlockTreasureBoxPopUpView>(UIDefine::UIUnlockTreasureBoxPopUpView);
  views.Register<UIUpGradePopUpView>(UIDefine::UIUpGradePopUpView);
  HUDKind::Register<HUDUpGrade>(HUDType::UpGrade);
}

}  // namespace fern
