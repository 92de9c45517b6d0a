#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads_analytics/obtain_path.h"
#include "ai/energy/physical_proxy.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/states/game_control.h"
#include "core/time/time_helper.h"
#include "persistence/player.h"
#include "persistence/player/player_data_helper.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "tests/outpost/outpost_journey.h"
#include "tests/support/console.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr char kColumn[] = "UIHomelandView/Panel/Content_RM/";

bool Showing(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

std::string Text(Playtest& game, std::string_view path) {
  return std::string(game.Find(path)->GetComponent<platform::Text>()->GetText());
}

// The newbie pack's feature opens on the homeland: its button shows and counts the feature's three days down; tapped,
// it opens the newbie pack. The lucky rainbow's button opens its own pack.
TEST(HomelandPacksInPlay, TheNewbieAndRainbowButtonsShowWhileTheirFeaturesAreOpenAndOpenTheirPacks) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  EnterTheHomelandByConsole(game);
  const std::string newbie = std::string(kColumn) + "btn_Newbie";
  EXPECT_FALSE(game.Find(newbie)->ActiveInHierarchy());
  Notify(MSG_SYSTEM_OPEN, 101, TimeHelper::GetTimeStamp(false) - 100);
  game.Wait(2);
  ASSERT_TRUE(game.Find(newbie)->ActiveInHierarchy());
  EXPECT_EQ(Text(game, newbie + "/text_Timer").substr(0, 7), "2D:23h:") << "three days less the 100 s gone";

  game.Tap(newbie);
  game.WaitUntil("the newbie pack", [] { return Showing(UIDefine::UINewbiePackageView); }, 5);
  UIManager::GetInstance().Close(UIDefine::UINewbiePackageView);
  game.Wait(1);

  // A rainbow whose time is over when its feature is announced closes at once.
  Notify(MSG_SYSTEM_OPEN, 102, TimeHelper::GetTimeStamp(false) - 172800);
  game.Wait(1);
  EXPECT_FALSE(game.Find(std::string(kColumn) + "btn_LuckyRainbow_0")->ActiveInHierarchy());
  Notify(MSG_SYSTEM_OPEN, 100, TimeHelper::GetTimeStamp(false));
  game.Wait(1);
  ASSERT_TRUE(game.Find(std::string(kColumn) + "btn_LuckyRainbow_1")->ActiveInHierarchy());
  game.Tap(std::string(kColumn) + "btn_LuckyRainbow_1");
  game.WaitUntil("the little rainbow", [] { return Showing(UIDefine::UILuckyRainbowView); }, 5);
}

// With little energy left, the first outpost offers its energy pack by itself once its cutscene's step is over.
TEST(HomelandPacksInPlay, TheOutpostOffersTheEnergyPackWhenTheEnergyIsLow) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  EnterTheHomelandByConsole(game);
  PhysicalProxy& energy = *GameServer::GetInstance().player->physical;
  energy.OperationCoin(energy.Physical() - 10, MonitorOperation::Minus, BI::ObtainPath::GM);
  ASSERT_LE(energy.Physical(), 20);
  TravelFromTheHomelandToTheFirstOutpost(game);
  game.WaitUntil("the outpost", [] { return GameControl::GetCurrentStateId() == GAME_STATE_OUTPOST; });
  bool duringTheStep = false;
  for (int tries = 0; tries < 30 && !Showing(UIDefine::UIEnergyPackView); ++tries) {
    game.Wait(1);
    duringTheStep |= Showing(UIDefine::UIEnergyPackView) && !Showing(UIDefine::UIOutpostView);
    // The cutscene waits for a tap at its greeting.
    if (!Showing(UIDefine::UIOutpostView)) game.TapAt({800, 450});
  }
  EXPECT_TRUE(Showing(UIDefine::UIEnergyPackView));
  EXPECT_FALSE(duringTheStep) << "offered while the cutscene's step played";
}

}  // namespace
}  // namespace fern
