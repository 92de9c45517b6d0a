/*
 * Binds the ranking window classes to their UIDefine keys in the UI manager passed in. Ranking
 * code then opens a window by key alone: the score store opens UIScoreRankView when the player
 * joins, and the race's list page opens UILevelRankRewardView in the reward phase. A class and its
 * key must stay paired here.
 */
#include "ranking/register_ranking.h"

#include "ranking/views/level_rank_view.h"
#include "ranking/views/ui_level_activity_view.h"
#include "ranking/views/ui_new_level_activity_shop_view.h"
#include "ranking/views/ui_score_rank_view.h"
#include "ranking/views/ui_score_rank_windows.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RegisterRankingViews(UIManager& views) {
  views.Register<UIScoreRankView>(UIDefine::UIScoreRankView);
  views.Register<UIScoreRankRewardView>(UIDefine::UIScoreRankRewardView);
  views.Register<UIScoreRankGradingChangeView>(UIDefine::UIScoreRankGradingChangeView);
  views.Register<UIScoreRankGradingView>(UIDefine::UIScoreRankGradingView);
  views.Register<UIPopReplacementRewardView>(UIDefine::UIPopReplacementRewardView);
  views.Register<UINewLevelActivityShopView>(UIDefine::UINewLevelActivityShopView);
  views.Register<UILevelActivityView>(UIDefine::UILevelActivityView);
  views.Register<UINewLevelActivityProfileView>(UIDefine::UINewLevelActivityProfileView);
  views.Register<UILevelRankRewardView>(UIDefine::UILevelRankRewardView);
}

}  // namespace fern
