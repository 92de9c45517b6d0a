#include <gtest/gtest.h>

#include <string>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "outpost/outpost_proxy.h"
#include "outpost/views/ui_selection_level_view.h"
#include "persistence/player.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "progression/level_control.h"
#include "tests/outpost/outpost_journey.h"
#include "tests/support/daisy_dell.h"
#include "tests/support/views.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kFirstSprouts = 100;
constexpr char kHint[] = "UILevelCompleteView/Panel/CompletePanel/text_Hint";

// A level begun from a camp's level selection ends where it was begun: the complete screen names the camp, and its
// tap leads back into the camp with the level selection open over it, where the next level waits, not to the island.
TEST(CampReturnInPlay, AWinInACampsLevelLeadsBackToItsLevelSelection) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  GameServer::GetInstance().player->levelControl->RecordPass(kFirstSprouts, 3, 100, 30);
  OpenTheFirstOutpostsLevelSelection(game);
  game.Wait(1.5f);
  UIManager& views = UIManager::GetInstance();
  const auto selection = views.GetPanelView<UISelectionLevelView>(UIDefine::UISelectionLevelView);
  const Ref<platform::Node> button = selection->Page(1)->GetLevelTranform(kDaisyDell);
  ASSERT_TRUE(button);
  const std::string path = button->Path();
  game.Tap(path.substr(path.find("UISelectionLevelView")) + "/btn_Level");
  game.WaitUntil("the level's popup", [] { return IsOpen(UIDefine::UILevelMsgView); });
  game.Wait(1);
  game.Tap("UILevelMsgView/btn_Begin");
  game.WaitUntil("the level", [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL; });
  game.Wait(2);

  WinDaisyDell(game);
  game.WaitUntil("the level is won", [] { return IsOpen(UIDefine::UILevelCompleteView); });
  game.Wait(3);
  CloseTheNewFind(game);
  EXPECT_EQ(TextAt(game, kHint), "Tap to go back to Dawn Camp");
  game.Tap("UILevelCompleteView/Panel");
  game.WaitUntil("the camp", [] { return GameControl::GetCurrentStateId() != GAME_STATE_LEVEL; }, 10);
  EXPECT_EQ(GameControl::GetCurrentStateId(), GAME_STATE_OUTPOST) << "not the island";
  EXPECT_EQ(PlayerHelper::outpost()->currOutpostId, 1);
  game.WaitUntil("its level selection", [] { return IsOpen(UIDefine::UISelectionLevelView); }, 10);
}

}  // namespace
}  // namespace fern
