#include <gtest/gtest.h>

#include "config/localization.h"
#include "core/bus/message.h"
#include "heroes/views/ui_hero_pop_up_model.h"
#include "heroes/views/ui_hero_popups.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "tests/support/map_game.h"
#include "tests/support/views.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_pop_up_base_model.h"

namespace fern {
namespace {

constexpr char kOutposts[] = "id,PlanID,PlanNameKey\n1,5,营地1名称\n2,7,营地2名称";
constexpr char kPlots[] =
    "id,GroupLeveID,GroupID,CloudHeadResource\n999871,9990,71,hero_heron\n999872,9990,72,no_such_head";

std::string TextAt(MapGame& game, std::string_view path) {
  return game.Find(path)->GetComponent<platform::Text>()->GetText();
}

// The queue's hero popup names the plan of the plot's outpost and shows the plot's hero, half as big again as its
// picture; a plan that no outpost has leaves the name empty, and a head the atlas lacks leaves the picture as it was.
// A change of language rewrites the text with the same plot.
TEST(HeroPopUp, NamesThePlansOutpostAndShowsThePlotsHero) {
  MapGame game({.rows = {{"table_outpost", kOutposts}, {"table_level_cloudgroup", kPlots}}});
  Notify(MSG_UI_OPEN_POPUPPANEL, Ptr<UIPopUpBaseModel>(Make<UIHeroPopUpModel>(7, "999871")));
  WaitForView(game, UIDefine::UIHeroPopUpView);
  EXPECT_EQ(TextAt(game, "UIHeroPopUpView/Panel/Content/text_Desc"),
            Localize("弹框英雄迷雾界面内容", Localize("营地2名称")));
  EXPECT_EQ(TextAt(game, "UIHeroPopUpView/Panel/text_Title"), Localize("弹框英雄迷雾界面标题"));
  const Vec2 heron = platform::RectLayout::Of(*game.Find("UIHeroPopUpView/Panel/Content/img_Icon"))->SizeDelta();

  Localization::GetInstance().SetLanguage(LanguageType::CN);
  game.Wait(0.5f);
  EXPECT_EQ(TextAt(game, "UIHeroPopUpView/Panel/Content/text_Desc"), "迷雾后面有一位英雄。完成第二营地即可解救它。");
  Localization::GetInstance().SetLanguage(LanguageType::EN);
  UIManager::GetInstance().Close(UIDefine::UIHeroPopUpView);
  game.Wait(1);

  Notify(MSG_UI_OPEN_POPUPPANEL, Ptr<UIPopUpBaseModel>(Make<UIHeroPopUpModel>(99, "999872")));
  WaitForView(game, UIDefine::UIHeroPopUpView);
  EXPECT_EQ(TextAt(game, "UIHeroPopUpView/Panel/Content/text_Desc"), Localize("弹框英雄迷雾界面内容", ""));
  EXPECT_EQ(platform::RectLayout::Of(*game.Find("UIHeroPopUpView/Panel/Content/img_Icon"))->SizeDelta(), heron);
}

// The skill popup shows one level's pages, the arrows only where there is a page to go to; a level above three
// shows the third and is lowered in the model.
TEST(HeroSkillPopUp, PagesThroughOneLevelAndArrowsShowOnlyWhereThereIsMore) {
  MapGame game;
  const auto shows = [&game](std::string_view path) { return game.Find(path)->ActiveSelf(); };
  const auto model = Make<UIHeroSkillModel>();
  model->TipsIndex = 1;
  UIManager::GetInstance().Open(UIDefine::UIHeroSkillView, model);
  game.Wait(0.5f);
  EXPECT_TRUE(shows("UIHeroSkillView/Panel/Content/level1/Page1"));
  EXPECT_FALSE(shows("UIHeroSkillView/Panel/Content/level1/Page2"));
  EXPECT_FALSE(shows("UIHeroSkillView/Panel/Left"));
  EXPECT_TRUE(shows("UIHeroSkillView/Panel/Right"));
  game.Tap("UIHeroSkillView/Panel/Right");
  game.Wait(0.3f);
  EXPECT_TRUE(shows("UIHeroSkillView/Panel/Content/level1/Page2"));
  EXPECT_TRUE(shows("UIHeroSkillView/Panel/Left"));
  EXPECT_FALSE(shows("UIHeroSkillView/Panel/Right"));
  game.Tap("UIHeroSkillView/Panel/Close");
  game.Wait(1);
  EXPECT_FALSE(IsOpen(UIDefine::UIHeroSkillView));

  model->TipsIndex = 5;
  UIManager::GetInstance().Open(UIDefine::UIHeroSkillView, model);
  game.Wait(0.5f);
  EXPECT_EQ(model->TipsIndex, 3);
  EXPECT_FALSE(shows("UIHeroSkillView/Panel/Content/level1"));
  EXPECT_TRUE(shows("UIHeroSkillView/Panel/Content/level3"));
  EXPECT_FALSE(shows("UIHeroSkillView/Panel/Left")) << "a level of one page has no arrows";
  EXPECT_FALSE(shows("UIHeroSkillView/Panel/Right"));
}

// The buff show slides its word in and closes itself 1.6 seconds after opening, with no input.
TEST(HeroBuffShow, ClosesItselfAfterItsSlide) {
  MapGame game;
  UIManager::GetInstance().Open(UIDefine::UIHeroBuffShowView, Make<UIHeroBuffShowModel>());
  game.Wait(0.7f);
  ASSERT_TRUE(IsOpen(UIDefine::UIHeroBuffShowView));
  EXPECT_TRUE(game.Find("UIHeroBuffShowView/Content/BuffShow/Dialog")->ActiveSelf());
  game.Wait(0.7f);
  EXPECT_TRUE(IsOpen(UIDefine::UIHeroBuffShowView)) << "1.4 s after opening";
  game.Wait(0.5f);
  EXPECT_FALSE(IsOpen(UIDefine::UIHeroBuffShowView));
}

}  // namespace
}  // namespace fern
