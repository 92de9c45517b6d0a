/*
 * Plays a sprig wrapped in a big bubble through the ways it can end: paid for with diamonds,
 * opened by three adverts, or lost when its time runs out. The fixture listens for the unlock
 * message, which a tap on the bubble brings with a cost, a price and a callback, and keeps these
 * instead of answering at once. A test therefore wraps, taps and then pays, in that order, and
 * paying runs the latest callback with success or failure.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "articles/messages.h"
#include "core/game_constants.h"
#include "hud/core/hud_base.h"
#include "hud/core/hud_type.h"
#include "hud/hud_manager.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "merge/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"
#include "tests/support/error_log.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;
using CostType = NormalArticleTableData::CostType;

constexpr int kSprig = 20102;

class BigBubbleInPlay : public testing::Test, public Object {
 protected:
  BigBubbleInPlay() {
    AddEventListener(MSG_BUBBLE_BIG_UNLOCK,
                     {this, [this](int, int, CostType cost, int price, int, int, Action<bool> unlock, Action<bool>) {
                        costs.push_back(cost);
                        prices.push_back(price);
                        unlocks.push_back(unlock);
                      }});
  }

  // Fills in the record by hand, announces it by message and gives the game a second to put the
  // article on the map. The returned record is the one the game goes on changing, so tests read
  // state, life and advert count from it.
  Ptr<NormalArticleData> Wrap(int bubbleBigId, Cell at) {
    const Ptr<NormalArticleData> record = Make<NormalArticleData>();
    record->SetDataValue(kSprig, GlobalGrid::ConvertCellToWorld(at), true);
    record->articleStateType = ARTICLE_STATE_BUBBLE_BIG;
    record->bubbleBigId = bubbleBigId;
    Notify(MSG_CREATE_SPRITE, record, nullptr);
    game.Wait(1);
    return record;
  }

  // Calls the click handler directly, without any input, and only on cell (0, 1), so the article
  // must have been wrapped there first.
  void TapBubble() {
    game.ArticleAt({0, 1})->OnClick();
    game.Frames(2);
  }

  // The purchase popup holds the game; paying closes it.
  void Pay(bool paid) {
    // Needs an earlier tap, since back() on an empty list is undefined. The callback stays in the
    // list, so one offer can be answered more than once.
    unlocks.back()(paid);
    UIManager::GetInstance().CloseAll();
    game.Wait(1);
  }

  MapGame game;
  std::vector<CostType> costs;
  std::vector<int> prices;
  std::vector<Action<bool>> unlocks;
};

TEST_F(BigBubbleInPlay, APaidBubbleOpensIntoAnOrdinaryArticle) {
  ErrorLog errors;
  const Ptr<NormalArticleData> record = Wrap(1, {0, 1});
  EXPECT_LT(record->bubbleBigSurvial, 120) << "its life runs down";
  TapBubble();
  ASSERT_EQ(costs.size(), 1u);
  EXPECT_EQ(costs[0], CostType::Diamond);
  EXPECT_EQ(prices[0], 5);
  Pay(true);
  // Answering the same offer twice must change nothing more: the article stays standard and no
  // error is logged.
  Pay(true);
  EXPECT_EQ(record->articleStateType, ARTICLE_STATE_STANDARD);
  EXPECT_TRUE(record->bubbleBigUnLock);
  EXPECT_EQ(game.TableIdAt({0, 1}), kSprig);
  EXPECT_EQ(errors.text, "");
}

TEST_F(BigBubbleInPlay, AnAdvertBubbleOpensAfterItsThirdAdvertOnly) {
  const Ptr<NormalArticleData> record = Wrap(2, {0, 1});
  for (int advert = 1; advert <= 3; ++advert) {
    SCOPED_TRACE(advert);
    EXPECT_EQ(record->articleStateType, ARTICLE_STATE_BUBBLE_BIG);
    TapBubble();
    ASSERT_EQ(prices.size(), static_cast<size_t>(advert));
    // The price counts the adverts still to be watched: 3, then 2, then 1.
    EXPECT_EQ(prices.back(), 4 - advert);
    // Both answers go to the callback of one tap: on the second pass the failure leaves the count
    // at 1 and the success makes it 2.
    Pay(false);
    EXPECT_EQ(record->bubbleBigPlayAdsTimes, advert - 1) << "a failed advert counts for nothing";
    Pay(true);
    EXPECT_EQ(record->bubbleBigPlayAdsTimes, advert);
  }
  EXPECT_EQ(record->articleStateType, ARTICLE_STATE_STANDARD);
}

// The player's finger reaches the article in its bubble, also where its timer shows, and the popup asks for the price.
TEST_F(BigBubbleInPlay, AFingerOnTheBubbleAsksForItsPrice) {
  ErrorLog errors;
  Wrap(1, {0, 1});
  const Ptr<HUDBase> timer =
      HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(game.ArticleAt({0, 1})->SpriteID(), HUDType::CountDown);
  ASSERT_TRUE(timer && timer->IsShowing());
  // Taps a point on the screen instead of calling OnClick, so the timer drawn there must not keep
  // the tap from the article.
  game.TapAt(Vec2(platform::Camera::Main()->WorldToScreenPoint(timer->HudObject()->Position())));
  game.Wait(1);
  // A picture is written only when FERN_SHOTS names a folder; the checks do not depend on it.
  if (const char* folder = std::getenv("FERN_SHOTS")) game.Shot(std::filesystem::path(folder) / "big_bubble_tap.png");
  ASSERT_EQ(costs.size(), 1u);
  EXPECT_EQ(prices[0], 5);
  EXPECT_TRUE(UIManager::GetInstance().PanelIsOpen(UIDefine::UICommonPopUpView));
  EXPECT_EQ(errors.text, "");
}

// Time away runs its life down, and the bubble floats off with its article.
TEST_F(BigBubbleInPlay, ABubbleThatIsNotPaidForInTimeGoesWithItsArticle) {
  Wrap(1, {0, 1});
  // The life is already below 120 a second after wrapping, so 200 seconds away outlast it.
  game.Away(200);
  game.Settle();
  EXPECT_EQ(game.CountOf(kSprig), 0);
}

}  // namespace
}  // namespace fern
