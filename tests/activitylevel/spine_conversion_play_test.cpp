#include <gmock/gmock.h>

#include "activitylevel/activity_order_conversion_data.h"
#include "activitylevel/messages.h"
#include "core/game_constants.h"
#include "merge/normal_article.h"
#include "tests/support/error_log.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

using namespace GameConstants;
using OutputType = SpineConversionOutputType;

constexpr int kSeedling = 20101;
constexpr int kSprig = 20102;
constexpr int kReceiver = 20105;
constexpr int kOneDiamond = 3202;
constexpr int kPebble = 20401;

int Pending() {
  Object owner;
  int pending = -1;
  Notify(MSG_SPINE_CONVERSION_DATA,
         Action<Ptr<ActivityOrderConversionData>>(&owner, [&](Ptr<ActivityOrderConversionData> data) {
           pending = data ? static_cast<int>(data->DataList.size()) : -1;
         }));
  return pending;
}

// Two conversions started in one frame each take their own articles off the map, are owed in the map's save while
// the pictures fly, and pay their own reward at the receiving article when they land: articles by table id, or a
// drop. One whose receiver is not on the map is ignored.
TEST(SpineConversion, EachConversionTakesItsArticlesAndPaysItsOwnRewardOnce) {
  ErrorLog errors;
  MapGame game;
  for (const Cell cell : {Cell(-3, 0), Cell(-3, 1), Cell(3, 3)}) game.Put(kSeedling, cell);
  game.Put(kPebble, {-3, 3});
  game.Put(kReceiver, {0, 0});
  game.Wait(0.5f);
  const int diamonds = game.Coins(GAMEOBJECT_FIGURE_DIAMOND);

  Notify(MSG_SPINE_CONVERSION_ARTICLE, 99999, 3, SpineConversionInput{{{kSeedling, 1}}}, SpineConversionOutput{});
  Notify(MSG_SPINE_CONVERSION_ARTICLE, kReceiver, 3, SpineConversionInput{{{kSeedling, 2}}},
         SpineConversionOutput{OutputType::TableId, {{kSprig, 1}}});
  Notify(MSG_SPINE_CONVERSION_ARTICLE, kReceiver, 3, SpineConversionInput{{{kPebble, 1}}},
         SpineConversionOutput{OutputType::Drop, {}, kOneDiamond});
  EXPECT_EQ(Pending(), 2);
  game.Wait(0.3f);
  EXPECT_EQ(game.CountOf(kSprig), 0) << "nothing is paid while the pictures fly";
  game.Wait(2);
  game.Settle();
  EXPECT_EQ(game.CountOf(kSeedling), 1);
  EXPECT_EQ(game.CountOf(kPebble), 0);
  EXPECT_EQ(game.CountOf(kSprig), 1);
  EXPECT_EQ(game.Coins(GAMEOBJECT_FIGURE_DIAMOND), diamonds + 1);
  EXPECT_EQ(Pending(), 0);
  EXPECT_EQ(errors.text, "");
}

// An article that is dying already is not among those taken: the order was found ready on the living ones, and those
// are the ones it is paid for.
TEST(SpineConversion, ADyingArticleIsNotTaken) {
  MapGame game;
  for (const Cell cell : {Cell(-3, 0), Cell(-3, 1), Cell(-3, 2)}) game.Put(kSeedling, cell);
  game.Put(kReceiver, {0, 0});
  game.Wait(0.5f);
  game.ArticleAt({-3, 0})->Dying();
  Notify(MSG_SPINE_CONVERSION_ARTICLE, kReceiver, 3, SpineConversionInput{{{kSeedling, 2}}},
         SpineConversionOutput{OutputType::TableId, {{kSprig, 1}}});
  game.Wait(2);
  game.Settle();
  EXPECT_EQ(game.CountOf(kSeedling), 0) << "the two living ones flew, and the dying one died";
  EXPECT_EQ(game.CountOf(kSprig), 1);
}

}  // namespace
}  // namespace fern
