#include <gtest/gtest.h>

#include <vector>

#include "ads_analytics/ad_system.h"
#include "config/localization.h"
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

constexpr int64_t kNoToken = 987654;  // a kind of reward that has no token to draw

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
  open({Reward(kNoToken, 0, 3)});

  const auto view = views.GetPanelView<UIBeachRewardView>(UIDefine::UIBeachRewardView);
  ASSERT_EQ(view->Items().Count(), 1);
  const UIBeachRewardItem& row = view->Items()[0];
  EXPECT_EQ(row.Get<platform::Text>("text_Title")->GetText(), "");
  EXPECT_FALSE(row.Child("Picture/img_Icon")->ActiveSelf());
  EXPECT_EQ(row.Get<platform::Text>("Picture/text_Count")->GetText(),
            PhotoTextHelper::ConvertString2RichText_NumAndLevel("x3"));
  // Its advert button stands while the advert can play, and in its place a line that says when it comes.
  const bool ready = AdSystem::GetInstance().AdIsReady(5);
  EXPECT_EQ(row.Child("UIVideoButton")->ActiveSelf(), ready);
  EXPECT_NE(row.Child("text_AdvertWaiting")->ActiveSelf(), ready);
}

// Every currency with a token shows its picture and name, as the three of the old homeland do: on the home island
// the bottle's gold beans came as a bare "x125".
TEST(BeachRewardInPlay, EachCurrencyCardShowsItsPictureAndName) {
  MapGame game;
  UIManager& views = UIManager::GetInstance();
  views.Open(
      UIDefine::UIBeachRewardView,
      Make<UIBeachRewardModel>(
          5, std::vector{Reward(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT, 0, 125), Reward(GAMEOBJECT_FIGURE_DIAMOND, 0, 3)},
          Action<int, int>()));
  game.Frames(2);
  const auto view = views.GetPanelView<UIBeachRewardView>(UIDefine::UIBeachRewardView);
  ASSERT_EQ(view->Items().Count(), 2);
  for (const auto& [index, name] : {std::pair{0, "货币名称蕨谷金币"}, std::pair{1, "货币名称钻石"}}) {
    const UIBeachRewardItem& row = view->Items()[index];
    EXPECT_EQ(row.Get<platform::Text>("text_Title")->GetText(), Localize(name)) << index;
    EXPECT_TRUE(row.Child("Picture/img_Icon")->ActiveSelf()) << index;
    EXPECT_NE(row.Get<platform::Image>("Picture/img_Icon")->Sprite(), nullptr) << index;
  }
}

}  // namespace
}  // namespace fern
