#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "checkin_mail/mail_post_controller.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "level/bubble_item.h"
#include "level/messages.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/player_data_helper.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/error_log.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

using namespace GameConstants;

TEST(OverflowPilesInPlay, GoldAndOreOverTheirCapsBecomePilesOnTheMap) {
  MapGame game;
  ErrorLog errors;
  CoinProxy& coin = *GameServer::GetInstance().player->coin;
  for (const auto& [figure, pile, cap] : {std::tuple{GAMEOBJECT_FIGURE_GOLD, 10101, coin.GoldMax()},
                                          std::tuple{GAMEOBJECT_FIGURE_ORE, 10201, coin.OreMax()}}) {
    SCOPED_TRACE(pile);
    const int held = game.Coins(figure);
    ASSERT_LT(held, cap);
    EXPECT_TRUE(coin.OperationCoin(figure, cap - held + 40, MonitorOperation::Plus, BI::ObtainPath::GM));
    game.Settle();
    EXPECT_EQ(game.Coins(figure), cap);
    ASSERT_EQ(game.CountOf(pile), 1);

    // Once there is room again, a tap hands over what the pile holds, and the pile is gone.
    EXPECT_TRUE(coin.OperationCoin(figure, 100, MonitorOperation::Minus, BI::ObtainPath::GM));
    game.Tap(GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(pile).front()->Coordinate());
    game.Settle();
    EXPECT_EQ(game.Coins(figure), cap - 60);
    EXPECT_EQ(game.CountOf(pile), 0);
  }
  EXPECT_EQ(errors.text, "");
}

// A parcel names its goods by kind and count, and a bubble's item has no amount: a pile sent on to another map goes as
// the coins it holds, and one that an older parcel kept without its amount is left out rather than standing worth -1.
TEST(OverflowPilesInPlay, APileSentToAnotherMapArrivesAsTheCoinsItHolds) {
  constexpr int kPets = 9997;
  MapGame game;
  MailPostController& mail = *GameServer::GetInstance().mailPost;
  DropEntityData drop(-1, SPRITE_SOURCE_FIGURE_GREATER_MAX, Cell(0), 40, -1);
  drop.DropItem(GAMEOBJECT_SPRITE_ARTICLE, 10101, 1);
  drop.dropPlaceType = DropPlaceType::TO_SPECIFIC_LEVEL;
  drop.toLevelId = kPets;
  Notify(MSG_DROP_ITEM_EVENT, drop);
  game.Settle();
  EXPECT_EQ(game.CountOf(10101), 0);

  std::vector<std::string> heard;
  Object listener;
  mail._onMailSprite.Add({&listener, [&](int id, int64_t kind, int count, int) {
                            heard.push_back(Format("{0} {1} x{2}", id, kind, count));
                          }});
  mail.PopMail(kPets);
  EXPECT_EQ(heard, std::vector<std::string>{"1000 1000 x40"});
  game.Settle();

  const size_t before = GameServer::GetInstance().spriteProxy->GetAllSprites().size();
  // As a parcel of articles comes down: by table id and count.
  const BubbleItem pile{.tableId = 10101, .count = 3, .itemType = GAMEOBJECT_SPRITE_ARTICLE};
  Notify(MSG_DROP_BUBBLE_ITEM, 3, std::vector<BubbleItem>{pile}, Vec3(0));
  game.Settle();
  EXPECT_EQ(GameServer::GetInstance().spriteProxy->GetAllSprites().size(), before);
  const BubbleItem sprig{.tableId = 20101, .count = 1, .itemType = GAMEOBJECT_SPRITE_ARTICLE};
  Notify(MSG_DROP_BUBBLE_ITEM, 3, std::vector<BubbleItem>{sprig}, Vec3(0));
  game.Settle();
  EXPECT_EQ(GameServer::GetInstance().spriteProxy->GetAllSprites().size(), before + 1);
  EXPECT_EQ(game.CountOf(10101), 0);
}

}  // namespace
}  // namespace fern
