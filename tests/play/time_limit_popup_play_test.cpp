/*
 * Opens the time-limit window on a hand-made model, counts its marks, then sends it bubble
 * messages to see which one shuts it.
 */
#include <gtest/gtest.h>

#include "articles/messages.h"
#include "articles/views/ui_time_limit_pop_up_model.h"
#include "platform/scene/node.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using CostType = NormalArticleTableData::CostType;

TEST(TimeLimitPopUpInPlay, ShowsTheAdvertsWatchedAndClosesOnTheBubblesLastSecondOnly) {
  MapGame game;
  UIManager& views = UIManager::GetInstance();
  const Ptr<UITimeLimitPopUpModel> model = Make<UITimeLimitPopUpModel>();
  model->spriteID = 7;
  model->tableID = 20102;
  model->currentTimes = 1;
  model->totleTimes = 3;
  model->countdown = 75;
  model->totleTime = 120;
  views.Open(UIDefine::UITimeLimitPopUpView, model);
  game.Frames(2);
  const Ref<platform::Node> marks = views.GetPanelView(UIDefine::UITimeLimitPopUpView)->Child("Panel/Bg/Marks");
  int shown = 0;
  // ActiveSelf reads each mark's own switch, so marks turned off are left out. The 3 expected is
  // totleTimes, not the currentTimes of 1.
  for (const Ptr<platform::Node>& mark : marks->Children()) shown += mark->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shown, 3);

  // Each of these two differs from the closing message below in one argument: sprite 8 instead of
  // the model's 7, then Diamond instead of PlayAds. The window must still be open after both, or
  // the last check would prove nothing.
  Notify(MSG_BUBBLE_BIG_INFO, 8, 20102, CostType::PlayAds, 2, 1, 120);
  Notify(MSG_BUBBLE_BIG_INFO, 7, 20102, CostType::Diamond, 2, 1, 120);
  game.Frames(2);
  EXPECT_TRUE(views.PanelIsOpen(UIDefine::UITimeLimitPopUpView))
      << "another bubble's time, or a price, changes nothing";
  Notify(MSG_BUBBLE_BIG_INFO, 7, 20102, CostType::PlayAds, 2, 1, 120);
  game.Frames(10);
  EXPECT_FALSE(views.PanelIsOpen(UIDefine::UITimeLimitPopUpView));
}

}  // namespace
}  // namespace fern
