#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "config/table_row.h"
#include "core/game_server.h"
#include "outpost/outpost_proxy.h"
#include "outpost/views/ui_selection_level_model.h"
#include "outpost/views/ui_selection_level_view.h"
#include "persistence/player.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/scroll_view.h"
#include "playtest/playtest.h"
#include "progression/level_control.h"
#include "tests/outpost/outpost_journey.h"
#include "tests/support/views.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

float ScreenY(Vec3 world) { return UIManager::GetInstance().UICamera()->WorldToScreenPoint(world).y; }

// Within half a point on the screen.
bool SameOnScreen(Vec3 a, Vec3 b) {
  const platform::Camera& camera = *UIManager::GetInstance().UICamera();
  const Vec3 difference = camera.WorldToScreenPoint(a) - camera.WorldToScreenPoint(b);
  return std::abs(difference.x) < 0.5f && std::abs(difference.y) < 0.5f;
}

bool LevelScreenOpen() { return IsOpen(UIDefine::UILevelMsgView) || IsOpen(UIDefine::UITimeLevelMsgView); }

// Opened with the up request, the page brings the furthest open level of the main line level with its middle point,
// held to its ends while it scrolls, and the balloon goes there and marks it as the level last gone to. A tap on the
// balloon's own level opens it at once. Opened without the request, the balloon keeps to the button it followed last.
TEST(LevelSelectionInPlay, TheBalloonGoesToTheFurthestOpenLevelAndATapOnItsLevelOpensAtOnce) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  OutpostProxy& outposts = *GameServer::GetInstance().player->outpost;
  std::vector<int> mainLine;
  for (const int id : outposts.GetLevelIds(1)) {
    if (TableRow("table_level", id).Int("FlowType", 0) == 1) mainLine.push_back(id);
  }
  ASSERT_GT(mainLine.size(), 9u);
  const int furthest = mainLine[8];
  GameServer::GetInstance().player->levelControl->UnlockLogic().ForceUnlockLevel(furthest);
  outposts.FinallyCompleteLevelId = mainLine[0];

  OpenTheFirstOutpostsLevelSelection(game);
  game.Wait(1.5f);
  UIManager& views = UIManager::GetInstance();
  const auto selection = views.GetPanelView<UISelectionLevelView>(UIDefine::UISelectionLevelView);
  UISelectionLevelOutpostItem& page = *selection->Page(1);
  const Ref<platform::Node> balloon = page.Root()->Find("Viewport/Content/Img_HotAirBalloon");
  const Ref<platform::Node> button = page.GetLevelTranform(furthest);
  ASSERT_TRUE(button);
  EXPECT_EQ(outposts.FinallyCompleteLevelId, furthest);
  EXPECT_TRUE(balloon->ActiveSelf());
  EXPECT_TRUE(SameOnScreen(balloon->Position(), button->Position()));
  EXPECT_NEAR(ScreenY(button->Position()), ScreenY(selection->Child("Panel/BG/MiddlePoint")->Position()), 2);

  // The balloon's marker turns 30 degrees a second while the page is shown.
  const Ref<platform::Node> marker = balloon->Find("Image");
  const float before = marker->LocalEulerAngles().z;
  game.Wait(1);
  EXPECT_NEAR(std::remainder(marker->LocalEulerAngles().z - before, 360.0f), 30, 1.5f);

  platform::ScrollView& scroll = *page.Root()->GetComponent<platform::ScrollView>();
  game.Tap("UISelectionLevelView/Panel/BG/Middle/btn_Up");
  EXPECT_FALSE(scroll.elastic) << "held to its ends while it scrolls";
  game.Wait(0.3f);
  EXPECT_TRUE(scroll.elastic);

  const std::string path = button->Path();
  game.Tap(path.substr(path.find("UISelectionLevelView")) + "/btn_Level");
  game.WaitUntil("the level's screen at once", LevelScreenOpen, 0.15f);
  game.Wait(1);
  views.CloseAll();
  game.WaitUntil("the screens close", [] { return !LevelScreenOpen() && !IsOpen(UIDefine::UISelectionLevelView); });

  outposts.FinallyCompleteLevelId = mainLine[0];
  views.Open(UIDefine::UISelectionLevelView, Make<UISelectionLevelModel>(1, false));
  game.WaitUntil("the level selection", [] { return IsOpen(UIDefine::UISelectionLevelView); });
  game.Wait(1.5f);
  EXPECT_EQ(outposts.FinallyCompleteLevelId, mainLine[0]) << "only the up request moves the mark";
  EXPECT_TRUE(SameOnScreen(balloon->Position(), button->Position())) << "the balloon keeps to the button it followed";
}

// With every level of the first outpost open, each level's stars stand clear of every other level's name: the next
// level of a column is far enough below for its stars not to cover the name of the one above.
TEST(LevelSelectionInPlay, EveryLevelsStarsStandClearOfTheOtherLevelsNames) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  OutpostProxy& outposts = *GameServer::GetInstance().player->outpost;
  LevelControl& levels = *GameServer::GetInstance().player->levelControl;
  for (const int id : outposts.GetLevelIds(1)) levels.UnlockLogic().ForceUnlockLevel(id);
  OpenTheFirstOutpostsLevelSelection(game);
  game.Wait(1.5f);
  const auto selection = UIManager::GetInstance().GetPanelView<UISelectionLevelView>(UIDefine::UISelectionLevelView);
  UISelectionLevelOutpostItem& page = *selection->Page(1);
  struct Shown {
    int level;
    Rect stars;
    Rect name;
  };
  std::vector<Shown> shown;
  for (const int id : outposts.GetLevelIds(1)) {
    const Ref<platform::Node> button = page.GetLevelTranform(id);
    if (!button || !button->ActiveInHierarchy()) continue;
    const Ref<platform::Node> stars = button->Find("StarsPanel");
    const Ref<platform::Node> name = button->Find("img_NameBg");
    ASSERT_TRUE(stars->ActiveInHierarchy()) << id;
    shown.push_back(
        {id, platform::RectLayout::Of(*stars)->WorldBounds(), platform::RectLayout::Of(*name)->WorldBounds()});
  }
  ASSERT_GT(shown.size(), 8u);
  for (const Shown& one : shown) {
    for (const Shown& other : shown) {
      if (one.level != other.level)
        EXPECT_FALSE(one.stars.Overlaps(other.name)) << one.level << " over " << other.level;
    }
  }
}

}  // namespace
}  // namespace fern
