#include <gtest/gtest.h>

#include "config/localization.h"
#include "platform/draw/picture.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "tasks/views/ui_daily_task_view.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

// A completed task's ribbon, shut before it ended as when the map changes: the next ribbon takes the first slot with
// its own text, and no ribbon of before is left showing or holding a slot.
TEST(DailyTaskTips, ARibbonShutBeforeItsEndLeavesNoSlotTakenOrShowing) {
  MapGame game;
  UIManager& views = UIManager::GetInstance();
  const auto tip = [&](std::string_view key) {
    const auto model = Make<UIDailytaskCompleteTipsViewModel>();
    model->descKey = key;
    views.Open(UIDefine::UIDailytaskCompleteTipsView, model);
  };
  const auto slot = [&](int index) {
    return views.GetPanelView(UIDefine::UIDailytaskCompleteTipsView)
        ->Root()
        ->Find(Format("Panel/Item_Panel/Item_{0}", index));
  };
  tip("每日任务20007");
  game.Wait(0.2f);
  ASSERT_TRUE(slot(0)->ActiveSelf());
  views.Close(UIDefine::UIDailytaskCompleteTipsView, true);
  game.Wait(0.2f);

  tip("每日任务20001");
  game.Wait(0.2f);
  EXPECT_EQ(slot(0)->Find("MsgPanel/text_Desc")->GetComponent<platform::Text>()->GetText(),
            Localization::GetInstance().Format("每日任务20001"));
  EXPECT_FALSE(slot(1)->ActiveSelf());
  EXPECT_FALSE(slot(2)->ActiveSelf());
  // A finished task's ribbon is green, as what is done is, so that it does not read as a warning.
  EXPECT_EQ(slot(0)->Find("MsgPanel/Bg")->GetComponent<platform::Image>()->Sprite()->Name(), "ui_ribbon_green");
}

// A daily task and a pass task done by one merge: both ribbons play at once, one under the other, and neither covers
// the other's words once they have sprung up.
TEST(DailyTaskTips, TwoRibbonsAtOnceStandApartAndReadWhole) {
  MapGame game;
  UIManager& views = UIManager::GetInstance();
  for (const int color : {0, 1}) {
    const auto model = Make<UIDailytaskCompleteTipsViewModel>();
    model->descKey = "每日任务20007";
    model->colorType = color;
    views.Open(UIDefine::UIDailytaskCompleteTipsView, model);
  }
  game.Wait(0.4f);
  const auto ribbon = [&](int index) {
    const Ref<platform::Node> bg = views.GetPanelView(UIDefine::UIDailytaskCompleteTipsView)
                                       ->Root()
                                       ->Find(Format("Panel/Item_Panel/Item_{0}/MsgPanel/Bg", index));
    EXPECT_TRUE(bg->ActiveInHierarchy()) << "slot " << index;
    return platform::RectLayout::Of(*bg)->WorldBounds();
  };
  const Rect first = ribbon(0);
  const Rect second = ribbon(1);
  EXPECT_FALSE(first.Overlaps(second)) << "the second ribbon covers the first";
  EXPECT_GT(first.Min().y - second.Max().y, 0.1f * first.Size().y) << "the ribbons touch";
  views.Close(UIDefine::UIDailytaskCompleteTipsView, true);
}

}  // namespace
}  // namespace fern
