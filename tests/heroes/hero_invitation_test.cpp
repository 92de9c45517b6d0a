#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/bus/message.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "heroes/invite/summoner_hero_controller.h"
#include "heroes/views/ui_activity_summon_hero_view.h"
#include "map/map_transfer.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "platform/scene/node.h"
#include "tests/support/map_game.h"
#include "tests/support/map_queries.h"
#include "tests/support/views.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kOwl = 46101;
constexpr char kRow[] = "UIActivitySummonHeroView/Panel/Scroll View/Content/0";  // the list's first row

// Two heroes that may be invited, for 40 and 90 diamonds; the rain owl has its perch, the badger none.
std::map<std::string, std::string> Invitable(int levelType) {
  return {{"table_hero", "id,invitation,price\n1,1,40\n2,1,90\n3,0,10"},
          {"table_level", Format("id,Type\n{0},{1}", HeroicInstanceLevelID, levelType)}};
}

// The list offers the invitable heroes, the first chosen, and three empty rows after them; a hero the homeland lacks
// comes as its altar's first creature. Choosing a row moves the mark; choosing the chosen one changes nothing.
TEST(HeroInvitation, ListsTheInvitableHeroesAndThreeEmptyRows) {
  MapGame game({.rows = Invitable(GAME_LEVEL_TYPE_ACTIVITY)});
  SummonerHeroController heroes;
  heroes.RefreshData();
  ASSERT_EQ(heroes.DataList().size(), 5u);
  EXPECT_EQ(heroes.DataList()[0]->creatureTableId, kOwl);
  EXPECT_EQ(heroes.DataList()[0]->price, 40);
  EXPECT_EQ(heroes.DataList()[0]->icon, "hero_owl");
  EXPECT_TRUE(heroes.DataList()[0]->select);
  EXPECT_EQ(heroes.DataList()[1]->price, 90);
  EXPECT_FALSE(heroes.DataList()[1]->select);
  for (int i = 2; i < 5; ++i) EXPECT_FALSE(heroes.DataList()[i]->isOpen);
  int last = -1;
  EXPECT_FALSE(heroes.ReSelect(0, last));
  EXPECT_FALSE(heroes.ReSelect(7, last));
  EXPECT_TRUE(heroes.ReSelect(1, last));
  EXPECT_EQ(last, 0);
  EXPECT_FALSE(heroes.DataList()[0]->select);
  EXPECT_EQ(heroes.SelectData(), heroes.DataList()[1]);
}

// On an activity map a tap on Invite spends exactly the price and drops the owl at the drop point; the owl's row then
// shows it as invited. Outside an activity map the button closes the popup and charges nothing.
TEST(HeroInvitation, InvitingSpendsThePriceOnceAndDropsTheHero) {
  MapGame game({.rows = Invitable(GAME_LEVEL_TYPE_ACTIVITY)});
  const Ptr<Object> ear = Make<Object>();
  Subscriptions heard;
  std::vector<int> dropped;
  heard.Add(MSG_DROP_ITEM_EVENT, {ear.Get(), [&dropped](const DropEntityData& drop) {
                                    if (drop.sourceType == SPRITE_SOURCE_ACTIVITY_INVITE)
                                      dropped.push_back(drop.tableId);
                                  }});
  const int diamonds = Diamonds();
  ASSERT_GE(diamonds, 40);
  UIManager::GetInstance().Open(UIDefine::UIActivitySummonHeroView);
  WaitForView(game, UIDefine::UIActivitySummonHeroView);
  game.Tap(std::string(kRow) + "/Open/InviteButton");
  game.Wait(1);
  EXPECT_EQ(Diamonds(), diamonds - 40);
  EXPECT_THAT(dropped, testing::ElementsAre(kOwl));
  EXPECT_FALSE(IsOpen(UIDefine::UIActivitySummonHeroView));
}

TEST(HeroInvitation, OutsideAnActivityMapTheButtonOnlyCloses) {
  MapGame game({.rows = Invitable(GAME_LEVEL_TYPE_HEROIC_INSTANCE)});
  const int diamonds = Diamonds();
  UIManager::GetInstance().Open(UIDefine::UIActivitySummonHeroView);
  WaitForView(game, UIDefine::UIActivitySummonHeroView);
  game.Tap(std::string(kRow) + "/Open/InviteButton");
  game.Wait(1);
  EXPECT_EQ(Diamonds(), diamonds);
  EXPECT_FALSE(IsOpen(UIDefine::UIActivitySummonHeroView));
}

}  // namespace
}  // namespace fern
