/*
 * Buys the extra worker as a player would, by tapping from the currency bar through the store's
 * sheet to the thanks, then opens the window again to see it changed. The helpers read the screen
 * by node paths and the worker's state from the player. Each step waits for its window or state
 * before the next tap.
 */
#include <gtest/gtest.h>

#include <string>

#include "ai/energy/worker_control.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "tests/support/island_player.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

bool Showing(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }
// False both when nothing stands at the path and when the node or one of its parents is switched
// off.
bool Shown(Playtest& game, std::string_view path) {
  const Ref<platform::Node> node = game.Find(path);
  return node && node->ActiveInHierarchy();
}
// The node and its text must exist, so call this only once the window is open.
std::string TextAt(Playtest& game, std::string_view path) {
  return game.Find(path)->GetComponent<platform::Text>()->GetText();
}
const WorkerControl& Workers() { return *GameServer::GetInstance().player->workerControl; }

// Used before and after the purchase: popups are put away first, so that none is left over the
// button.
void OpenWorkers(Playtest& game) {
  IslandPlayer(game).PutAwayPopups();
  game.WaitUntil("the workers' button", [&] { return Shown(game, "UIHeroCoinBarView/Work/Button"); });
  game.Tap("UIHeroCoinBarView/Work/Button");
  game.WaitUntil("the extra worker's window", [] { return Showing(UIDefine::UIBuyWorkerView); });
  game.Wait(1);
}

// The workers' button on the currency bar sells one more pair of hands at the store's price; once paid, the worker
// works beside the others for the days that the settings give, and the window says how long is left.
TEST(ExtraWorkerInPlay, TheWorkersButtonSellsAnExtraWorkerAtItsPriceForAWeek) {
  Playtest game;
  game.Start();
  OpenWorkers(game);
  EXPECT_EQ(TextAt(game, "UIBuyWorkerView/Panel/Bg/BuyContent/text_Price"), "$ 2.99");
  const int workers = Workers().MaxWorkerCount();
  // Without this, the wait for the extra worker below could end at once and prove nothing.
  ASSERT_FALSE(Workers().HasExtra());

  game.Tap("UIBuyWorkerView/Panel/Bg/BuyContent/btn_Buy");
  game.WaitUntil("the store's sheet", [] { return Showing(UIDefine::UIPretendStoreView); });
  game.Wait(1);
  game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay");
  game.WaitUntil("the extra worker", [] { return Workers().HasExtra(); });
  EXPECT_EQ(Workers().MaxWorkerCount(), workers + 1);
  // Between six and seven days in seconds, 518400 to 604800, as some of the week may already have
  // run by the time it is read.
  EXPECT_GT(Workers().LeftTime(), 6 * 86400);
  EXPECT_LE(Workers().LeftTime(), 7 * 86400);
  game.WaitUntil("the thanks", [] { return Showing(UIDefine::UIPureTextPopUpView); });
  game.Wait(1);
  game.Tap("UIPureTextPopUpView/Panel/BtnGroup/btn_OK");
  game.Wait(1);

  OpenWorkers(game);
  EXPECT_TRUE(Shown(game, "UIBuyWorkerView/Panel/Bg/ShowContent"));
  EXPECT_FALSE(Shown(game, "UIBuyWorkerView/Panel/Bg/BuyContent"));
  // The time left keeps running, so the text is only checked for being there.
  EXPECT_FALSE(TextAt(game, "UIBuyWorkerView/Panel/Bg/ShowContent/Timer/text_Time").empty());
  game.Tap("UIBuyWorkerView/Panel/Bg/ShowContent/OK");
  game.Wait(1);
  EXPECT_FALSE(Showing(UIDefine::UIBuyWorkerView));
}

}  // namespace
}  // namespace fern
