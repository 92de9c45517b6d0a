#include <gtest/gtest.h>

#include <string>

#include "ai/energy/physical_proxy.h"
#include "base/errors.h"
#include "config/localization.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "outpost/views/ui_selection_level_view.h"
#include "persistence/player.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "progression/level_control.h"
#include "tests/outpost/outpost_journey.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kTulipDash = 213;  // a time-limited level of the first outpost
constexpr char kPopup[] = "UITimeLevelMsgView/Panel/Down";

// A time-limited level's button on the level selection opens its own start screen: the time of its first star, the
// reward of each star, and its energy cost, which the begin button spends once as it enters the level.
TEST(TimedLevelPopupInPlay, ATimeLimitedLevelsButtonOpensItsStartScreenWhoseBeginEntersItForItsEnergy) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  LevelControl& levels = *GameServer::GetInstance().player->levelControl;
  levels.UnlockLogic().ForceUnlockLevel(kTulipDash);
  OpenTheFirstOutpostsLevelSelection(game);
  game.Wait(1);
  game.Tap("UISelectionLevelView/Panel/BG/Middle/btn_Up");  // to the furthest open level
  game.Wait(1.5f);
  const auto selection = UIManager::GetInstance().GetPanelView<UISelectionLevelView>(UIDefine::UISelectionLevelView);
  const Ref<platform::Node> button = selection->Page(1)->GetLevelTranform(kTulipDash);
  ASSERT_TRUE(button);
  const std::string path = button->Path();
  game.Tap(path.substr(path.find("UISelectionLevelView")) + "/btn_Level");
  game.WaitUntil("the time-limited start screen", [] { return IsOpen(UIDefine::UITimeLevelMsgView); });
  EXPECT_FALSE(IsOpen(UIDefine::UILevelMsgView));
  game.Wait(1);
  EXPECT_EQ(TextAt(game, std::string(kPopup) + "/img_TimeBg/text_Time"), "00:04:00");
  EXPECT_TRUE(game.Find(std::string(kPopup) + "/AwardPanel/RewardItem_0/img_Bg/img_Ok")->ActiveSelf())
      << "an article's reward shows its tick";
  EXPECT_EQ(TextAt(game, std::string(kPopup) + "/AwardPanel/RewardItem_1/img_Bg/img_Msg/text_Num"), "1");
  EXPECT_EQ(TextAt(game, std::string(kPopup) + "/btn_GameBegin/Cost/Text"), "3");

  PhysicalProxy& energy = *GameServer::GetInstance().player->physical;
  const int before = energy.Physical();
  game.Tap(std::string(kPopup) + "/btn_GameBegin");
  try {
    game.Tap(std::string(kPopup) + "/btn_GameBegin");  // a second tap finds the popup closing or gone
  } catch (const Error&) {
  }
  game.WaitUntil("the time-limited level",
                 [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL_TIMELIMIT; });
  EXPECT_EQ(energy.Physical(), before - 3) << "paid once";
  EXPECT_EQ(GameServer::GetInstance().player->GetCurrentLevelID(), kTulipDash);
}

}  // namespace
}  // namespace fern
