#include <gtest/gtest.h>

#include <vector>

#include "core/game_constants.h"
#include "merge/drops/drop_entity_data.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "specials/flotage/views/ui_beach_reward_model.h"
#include "specials/flotage/views/ui_beach_reward_view.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/photo_text_helper.h"

namespace fern {
namespace {

using namespace GameConstants;

DropEntityData Reward(int64_t kind, int id, int count) {
  DropEntityData reward;
  reward.DropItem(kind, id, count);
  return reward;
}

// A row used again for a kind that it cannot draw shows nothing of the reward that it showed before.
TEST(BeachRewardInPlay, AReusedRowKeepsNoFaceOfTheRewardBeforeAndSurplusRowsHide) {
  MapGame game;
  UIManager& views = UIManager::GetInstance();
  const auto open = [&](std::vector<DropEntityData> rewards) {
    views.Open(UIDefine::UIBeachRewardView, Make<UIBeachRewardModel>(5, std::move(rewards), Action<int, int>()));
    game.Frames(2);
  };
  open({Reward(GAMEOBJECT_FIGURE_GOLD, 0, 120), Reward(GAMEOBJECT_SPRITE_ARTICLE, 20102, 1)});
  views.Close(UIDefine::UIBeachRewardView);
  game.Frames(2);
  open({Reward(GAMEOBJECT_FIGURE_LIMIT - 1, 0, 3)});

  const auto view = views.GetPanelView<UIBeachRewardView>(UIDefine::UIBeachRewardView);
  ASSERT_EQ(view->Items().Count(), 1);
  const UIBeachRewardItem& row = view->Items()[0];
  EXPECT_EQ(row.Get<platform::Text>("text_Title")->GetText(), "");
  EXPECT_FALSE(row.Child("Picture/img_Icon")->ActiveSelf());
  EXPECT_EQ(row.Get<platform::Text>("Picture/text_Count")->GetText(),
            PhotoTextHelper::ConvertString2RichText_NumAndLevel("x3"));
  EXPECT_FALSE(row.Child("UIVideoButton")->ActiveSelf()) << "no advert is ready";
}

}  // namespace
}  // namespace fern
