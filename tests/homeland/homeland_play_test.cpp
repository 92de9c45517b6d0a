#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads_analytics/ui_authorization_tips_button.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "level/messages.h"
#include "outpost/messages.h"
#include "outpost/outpost_proxy.h"
#include "persistence/player.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/widgets/rect_layout.h"
#include "playtest/playtest.h"
#include "progression/messages.h"
#include "shop/messages.h"
#include "shop/shop_tab_type.h"
#include "shop/ui_shop_red_points_control.h"
#include "shop/views/ui_shop_model_new.h"
#include "tasks/messages.h"
#include "tests/outpost/outpost_journey.h"
#include "tests/support/console.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

// The console's map command takes the player from the new homeland to the homeland, whose main screen opens with its
// task button and panel. Its world-map button opens the world map over it even before the first outpost is complete
// (the outpost's own map button leads only back here), and the map's home button takes the player to the island.
TEST(HomelandInPlay, TheConsolesMapCommandOpensTheHomelandWhoseWorldMapLeadsBackToTheIsland) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  EnterByConsole(game, "9999");
  game.WaitUntil("the homeland", [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL_HOMELAND; });
  game.Wait(1.5f);
  UIManager& views = UIManager::GetInstance();
  EXPECT_TRUE(views.PanelIsOpen(UIDefine::UIHomelandView));
  EXPECT_EQ(GameServer::GetInstance().player->GetCurrentLevelID(), HomeLandLevelID);

  game.Tap("UIHomelandTaskGateView/Panel/Left/btn_homelandTask");
  game.Wait(1);
  EXPECT_TRUE(views.PanelIsOpen(UIDefine::UIHomelandTaskView));
  game.Tap("UIHomelandTaskView/Panel/btn_Close");
  game.Wait(1);

  // A level that no way out of the homeland leads to is refused before the screen closes, so the map stays usable.
  Notify(MSG_GAME_LEVELTOLEVEL, 201);
  game.Wait(1.5f);
  EXPECT_EQ(GameControl::GetCurrentStateId(), GAME_STATE_LEVEL_HOMELAND);
  EXPECT_TRUE(views.PanelIsOpen(UIDefine::UIHomelandView));

  ASSERT_FALSE(PlayerHelper::outpost()->IsFirstOutpostIsComplete());
  game.Tap("UIHomelandView/Panel/btn_WorldMap");
  game.WaitUntil("the world map", [&] { return views.PanelIsOpen(UIDefine::UIWorldMapView); });
  game.Wait(1);
  EXPECT_EQ(GameControl::GetCurrentStateId(), GAME_STATE_LEVEL_HOMELAND) << "it opens over the homeland";
  const Ref<platform::Node> home =
      game.Find("UIWorldMapView/Panel/Scroll View/Viewport/Content/img_btnHomaland/btn_Homeland");
  ASSERT_TRUE(home);
  EXPECT_TRUE(home->ActiveInHierarchy()) << "the way home is in sight";
  EXPECT_EQ(TextAt(game, "UIWorldMapView/Panel/Scroll View/Viewport/Content/img_btnHomaland/btn_Homeland/Text"),
            "Home Island")
      << "named after where it leads from here";
  game.Tap("UIWorldMapView/Panel/Scroll View/Viewport/Content/img_btnHomaland/btn_Homeland");
  EXPECT_FALSE(views.PanelIsOpen(UIDefine::UIWorldMapView));
  game.WaitUntil("the island", [] { return GameControl::GetCurrentStateId() == GAME_STATE_HEROIC_INSTANCE; }, 15);
  EXPECT_EQ(GameServer::GetInstance().player->GetCurrentLevelID(), HeroicInstanceLevelID);
}

// The homeland's world map leads into the first outpost, whose cutscene plays to the plan's step (a tap lets it go
// on past its greeting, where a hint asks for it) and opens the outpost's screen; its level selection leads through the
// level's popup into the level.
TEST(OutpostInPlay, TheHomelandLeadsIntoTheFirstOutpostWhoseCutscenePlaysToItsStepAndLeadsIntoALevel) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  EnterByConsole(game, "9999");
  game.WaitUntil("the homeland", [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL_HOMELAND; });
  game.Wait(1.5f);
  TravelFromTheHomelandToTheFirstOutpost(game);
  game.WaitUntil("the outpost", [] { return GameControl::GetCurrentStateId() == GAME_STATE_OUTPOST; });
  UIManager& views = UIManager::GetInstance();
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  EXPECT_EQ(outposts->currOutpostId, 1);
  game.Wait(1);
  EXPECT_FALSE(views.PanelIsOpen(UIDefine::UIOutpostView)) << "the cutscene waits for a tap at its greeting";
  // Our friends greet the player in words, line by line, and say what the camp asks of them.
  ASSERT_TRUE(IsOpen(UIDefine::UIDialogBoxView)) << "the greeting has words";
  const std::vector<std::string> lines = ReadTheFirstOutpostsGreeting(game);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_THAT(lines[0], testing::HasSubstr("Dawn Camp"));
  EXPECT_THAT(lines[2], testing::HasSubstr("tap the boat"));
  EXPECT_FALSE(IsOpen(UIDefine::UIDialogBoxView));
  game.Wait(5);
  EXPECT_TRUE(platform::Scene::Find("TapHint")) << "and says so, however long the player waits";
  game.TapAt({800, 450});
  game.Wait(0.5f);
  EXPECT_FALSE(platform::Scene::Find("TapHint")) << "the tap lets the cutscene go on";
  game.WaitUntil("the outpost's screen", [&] { return views.PanelIsOpen(UIDefine::UIOutpostView); }, 10);
  EXPECT_EQ(outposts->ChapterData(1)->step, 1);
  game.Wait(1.5f);
  EXPECT_EQ(TextAt(game, "UIOutpostView/Panel/RightDown/img_btnWorldMap/btn_ToWorldMap/Text"), "Old Homeland")
      << "before the world map opens, the button leads home";
  // A level whose type no way out of the outpost plays is refused before the screens close over it.
  Notify(MSG_GAME_OUTPOSTTOLEVEL, HeroicInstanceLevelID);
  game.Wait(1.5f);
  EXPECT_TRUE(views.PanelIsOpen(UIDefine::UIOutpostView));
  EXPECT_EQ(GameControl::GetCurrentStateId(), GAME_STATE_OUTPOST);

  game.Tap("UIOutpostView/Panel/LeftDown/img_btnLevelSelection/btn_LevelSelectionView/icon");
  game.WaitUntil("the level selection", [&] { return views.PanelIsOpen(UIDefine::UISelectionLevelView); });
  game.Wait(1);
  game.Tap(
      "UISelectionLevelView/Panel/BG/Middle/OutPost_View_0/Viewport/Content/Btns/Item_0/LevelBtns/levelBtn_0/"
      "NormalLevelBtn/btn_Level");
  game.WaitUntil("the level's popup", [&] { return views.PanelIsOpen(UIDefine::UILevelMsgView); });
  game.Wait(1);
  // The popup's ribbon covers the level selection's, so that no second banner shows behind it.
  const Rect ribbon = platform::RectLayout::Of(*game.Find("UILevelMsgView/Panel/Up/img_TitleBg"))->WorldBounds();
  const Rect behind =
      platform::RectLayout::Of(*game.Find("UISelectionLevelView/Panel/BG/Frame/img_TitleBg"))->WorldBounds();
  EXPECT_TRUE(ribbon.Contains(behind.Min() + Vec2(0.5f)) && ribbon.Contains(behind.Max() - Vec2(0.5f)));
  game.Tap("UILevelMsgView/Panel/Down/btn_Begin");
  game.WaitUntil("the level", [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL; });
  EXPECT_EQ(GameServer::GetInstance().player->GetCurrentLevelID(), 100);

  // An outpost task that moves in the level shows its note on the level screen for two and a half seconds.
  game.WaitUntil("the level screen", [&] { return views.PanelIsOpen(UIDefine::UILevelView); });
  const Ref<platform::Node> note = game.Find("UILevelView/Panel/UpMiddle/OutpostTaskTips");
  EXPECT_FALSE(note->ActiveSelf());
  Notify(MSG_DAILYTASK_NOTIFY_OUTPOSTTASK_REFRESHOUTPOSTTASKITEMCONTROL, 0, std::string("4011"), 1, 1);
  game.Frames(2);
  EXPECT_TRUE(note->ActiveSelf());
  // It names the camp whose task it is, over the task's place in the camp's list and its count.
  EXPECT_EQ(TextAt(game, "UILevelView/Panel/UpMiddle/OutpostTaskTips/text_Camp"), "Dawn Camp");
  EXPECT_THAT(TextAt(game, "UILevelView/Panel/UpMiddle/OutpostTaskTips/text_TaskSchedule"),
              testing::StartsWith("Camp task [1]"));
  game.Wait(2);
  EXPECT_TRUE(note->ActiveSelf());
  game.Wait(1);
  EXPECT_FALSE(note->ActiveSelf());
}

// Once the first outpost is complete the homeland's world-map button opens the world map; the second outpost, open but
// never entered, is entered by its lock and then travelled to; its world-map button opens the map again, whose home
// button leads back to the homeland.
TEST(WorldMapInPlay, AfterTheFirstOutpostTheWorldMapLeadsToTheOtherOutpostsAndHome) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  outposts->PlanId(1)->SetData(108);
  outposts->ChapterData(2)->statu = 1;  // as the last plan's pass leaves them
  ASSERT_TRUE(outposts->IsFirstOutpostIsComplete());
  EnterByConsole(game, "9999");
  game.WaitUntil("the homeland", [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL_HOMELAND; });
  game.Wait(1.5f);
  UIManager& views = UIManager::GetInstance();
  game.Tap("UIHomelandView/Panel/btn_WorldMap");
  game.WaitUntil("the world map", [&] { return views.PanelIsOpen(UIDefine::UIWorldMapView); });
  game.Wait(1);
  // It carries the hint that leads to the tracking setting, hidden where the player need not be asked.
  const Ref<platform::Node> hint = game.Find("UIWorldMapView/UIAuthorizationTipsButton");
  ASSERT_TRUE(hint);
  EXPECT_FALSE(hint->ActiveSelf());
  EXPECT_TRUE(hint->GetComponent<UIAuthorizationTipsButton>()->OwningViewName().empty());
  EXPECT_EQ(GameControl::GetCurrentStateId(), GAME_STATE_LEVEL_HOMELAND) << "it opens over the homeland";
  const std::string second = "UIWorldMapView/Panel/Scroll View/Viewport/Content/Button_1";
  EXPECT_FALSE(outposts->ChapterData(2)->IsEnteredOutpost);
  game.Tap(second + "/img_Lock");
  EXPECT_TRUE(outposts->ChapterData(2)->IsEnteredOutpost);
  game.Tap(second + "/btn_OutPost");
  game.WaitUntil("the second outpost", [] { return GameControl::GetCurrentStateId() == GAME_STATE_OUTPOST; });
  EXPECT_EQ(outposts->currOutpostId, 2);
  game.WaitUntil("the outpost's screen", [&] { return views.PanelIsOpen(UIDefine::UIOutpostView); }, 10);
  game.Wait(1.5f);
  EXPECT_EQ(TextAt(game, "UIOutpostView/Panel/RightDown/img_btnWorldMap/btn_ToWorldMap/Text"), "Map");
  game.Tap("UIOutpostView/Panel/RightDown/img_btnWorldMap/btn_ToWorldMap");
  game.WaitUntil("the world map", [&] { return views.PanelIsOpen(UIDefine::UIWorldMapView); });
  game.Wait(1);
  EXPECT_EQ(TextAt(game, "UIWorldMapView/Panel/Scroll View/Viewport/Content/img_btnHomaland/btn_Homeland/Text"),
            "Old Homeland")
      << "from an outpost it leads to the homeland";
  game.Tap("UIWorldMapView/Panel/Scroll View/Viewport/Content/img_btnHomaland/btn_Homeland");
  game.WaitUntil("the homeland", [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL_HOMELAND; });
}

// The homeland's shop button opens the shop once, on the page that its red dots point at (the lucky draw when none
// does), and takes down the arrow that a task's go-to put on it.
TEST(HomelandInPlay, TheShopButtonOpensTheShopOnceOnItsPageAndTakesItsArrowDown) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  EnterTheHomelandByConsole(game);
  UIManager& views = UIManager::GetInstance();
  ASSERT_TRUE(views.PanelIsOpen(UIDefine::UIHomelandView));

  Notify(MSG_ARROWS_SHOW_SHOP);
  game.Wait(0.5f);
  const Ref<platform::Node> arrow = game.Find("UIHomelandView/Panel/Content_RB/btn_Shop/Arrows/Image");
  ASSERT_TRUE(arrow->ActiveInHierarchy());

  // What the shop's red dots stand for, and the page that the homeland opens for them.
  ShopRedPointsResult result = CheckShopRedPoints_Logic::GetInstance().CheckShopRedPoints(HomeLandLevelID, true);
  std::pair<int, int> page{
      static_cast<int>(result.Contains(eShopRedPointsType::SPECIAL_TABLE) ? ShopTabType::SpecialPackageTab
                                                                          : ShopTabType::KaraTab),
      0};
  for (const eShopRedPointsType kind :
       {eShopRedPointsType::KARA_REWARD, eShopRedPointsType::FREE_GOODS_CAN_COLLECT, eShopRedPointsType::DAIYL_BOX,
        eShopRedPointsType::MONTHLY_CARD, eShopRedPointsType::NEW_MARK}) {
    const auto* tabs = result.Find(kind);
    if (!tabs || tabs->Empty()) continue;
    page = {tabs->begin()->first, tabs->begin()->second.empty() ? 0 : tabs->begin()->second.front()};
    break;
  }

  std::vector<std::pair<int, int>> opened;
  Object owner;
  Subscriptions bus;
  bus.Add(MSG_UI_SHOP_OPEN, {&owner, [&](Ptr<UIShopModel_new> model) {
                               opened.emplace_back(static_cast<int>(model->ShopTab_FirstShow),
                                                   model->GoodsID_FirstShow);
                             }});
  game.Tap("UIHomelandView/Panel/Content_RB/btn_Shop");
  EXPECT_FALSE(arrow->ActiveInHierarchy()) << "the tap takes the arrow down at once";
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened.front(), page);
  game.Wait(1);
  EXPECT_TRUE(views.PanelIsOpen(UIDefine::UIShopView_new));
}

}  // namespace
}  // namespace fern
