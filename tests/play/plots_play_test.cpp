/*
 * Opens one map plot through the message bus in a running game and reads the result from the group
 * logic, the cell states and the article on the shore. A listener gathers the plot number of each
 * unlock notice, so a repeated request can be told from the first.
 */
#include <gmock/gmock.h>

#include "core/bus/message.h"
#include "core/game_server.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "map/occupancy/treasure_proxy.h"
#include "map/plots/group_logic.h"
#include "merge/normal_article.h"
#include "playtest/playtest.h"

namespace fern {
namespace {

// The new homeland's front shore lies under clouds until it opens.
TEST(PlotsInPlay, APlotOpensOnceAndItsGroundComesFree) {
  Playtest game;
  game.Start();
  const MapLogic& logic = GameServer::GetInstance().mapProxy->Logic();
  const TreasureProxy& ground = *GameServer::GetInstance().treasureProxy;
  // Plot 1 has to start locked, or the checks after the unlock would prove nothing.
  ASSERT_FALSE(logic.groupLogic->IsUnlocked(1));
  EXPECT_FALSE(ground.GetNormalArticle({1, -10}));
  EXPECT_TRUE(ground.IsCellState({0, -10}, CellState::Locked));

  const Ptr<Object> listener = Make<Object>();
  std::vector<int> opened;
  AddEventListener(MSG_MAP_NOTIFY_ON_CELL_UNLOCKED,
                   {listener.Get(), [&opened](int, int plot) { opened.push_back(plot); }});
  Notify(MSG_MAP_GROUP_UNLOCK, 1);
  game.Wait(1);
  EXPECT_TRUE(logic.groupLogic->IsUnlocked(1));
  EXPECT_TRUE(ground.IsCellState({0, -10}, CellState::Normal));
  EXPECT_TRUE(ground.IsCellState({6, -7}, CellState::Locked)) << "the next shore stays shut";
  const Ptr<NormalArticle> sack = ground.GetNormalArticle({1, -10});
  ASSERT_TRUE(sack) << "what the level puts on the shore appears with it";
  EXPECT_EQ(sack->TableID(), 30301);

  Notify(MSG_MAP_GROUP_UNLOCK, 1);
  // The list is not cleared between the two requests, so a single 1 covers both.
  EXPECT_THAT(opened, testing::ElementsAre(1)) << "a plot opens once";
}

}  // namespace
}  // namespace fern
