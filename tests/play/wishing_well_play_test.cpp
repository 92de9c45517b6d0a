#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/game_server.h"
#include "hud/core/hud_type.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/app/files.h"
#include "playtest/playtest.h"
#include "tests/support/another_run.h"
#include "tests/support/game_time.h"
#include "tests/support/map_queries.h"
#include "tests/support/widgets_on_map.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

// The wishing well's chain and its site, laid out on free ground of the meadow.
constexpr int kSeed = 70101;
constexpr int kSprout = 70102;
constexpr int kCoin = 70103;
constexpr int kWell = 70104;
constexpr int kStone = 70203;
constexpr int kSite = 70301;

constexpr char kHowToRaise[] = "UIMiracleUpInfoSpecificationView";
constexpr char kNewStar[] = "UIMiracleUpLevelView";

const Cell kSiteCell{1, 1};

int64_t Gold() { return GameServer::GetInstance().player->coin->CoinValue(1000); }
const Cell kStoneCells[] = {{-1, 1}, {-1, 2}, {0, 3}, {2, 3}};
const Cell kCoinCell{-1, 1};
const Cell kSproutCell{-1, 2};

// Four well stones, tapped one by one, fill the well site, which then builds the wishing well. A wish coin tapped
// flies into the well and a sprout dropped on it is eaten, each for its star experience; the well's harvest, started
// and taken by taps, is the drop of the star that it has reached. Then it rests for a minute, which a restart
// neither starts again nor forgets, and which runs down while the game is in the background or closed.
TEST(WishingWell, StonesBuildItAndWhatItIsFedRaisesTheStarThatItsHarvestFollows) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(2);

    game.Put(kSite, kSiteCell);
    for (const Cell cell : kStoneCells) game.Put(kStone, cell);
    game.Wait(1);
    for (const Cell cell : kStoneCells) {
      const int inlaid = ArticleAt(kSiteCell)->ArticleData().inlayCount;
      game.Tap(cell);
      EXPECT_TRUE(ComesWithin(game, 3, [&] { return ArticleAt(kSiteCell)->ArticleData().inlayCount == inlaid + 1; }))
          << "the stone on " << cell.x << "," << cell.y << " flies into the site";
    }
    game.Wait(2);
    EXPECT_EQ(LivingCountOf(kStone), 0);

    // The full site offers its build, and starting it tells how the wonder is raised. The build takes a minute.
    TapWidget(game, kSiteCell, HUDType::BuildingPanel_Heroic, "part_1/btn_Send");
    ASSERT_TRUE(UIManager::GetInstance().PanelIsOpen(kHowToRaise));
    game.Tap(std::string(kHowToRaise) + "/Panel/BG/CloseBtn");
    game.Wait(1);
    EXPECT_FALSE(UIManager::GetInstance().PanelIsOpen(kHowToRaise));
    EXPECT_TRUE(WidgetShowing(kSiteCell, HUDType::BuildingCD_Heroic));
    ASSERT_TRUE(ComesWithin(game, 65, [] { return TableIdAt(kSiteCell) == kWell; }))
        << "the filled site builds the well";

    game.Put(kCoin, kCoinCell);
    game.Put(kSprout, kSproutCell);
    game.Wait(1);
    game.Tap(kCoinCell);
    EXPECT_TRUE(ComesWithin(game, 3, [] { return ArticleAt(kSiteCell)->ArticleData().levelEmpirical == 10; }));
    // Ten is the first star, which the well shows off until a tap.
    ASSERT_TRUE(ComesWithin(game, 3, [] { return UIManager::GetInstance().PanelIsOpen(kNewStar); }));
    game.Tap(std::string(kNewStar) + "/BG");
    game.Wait(1);
    EXPECT_FALSE(UIManager::GetInstance().PanelIsOpen(kNewStar));
    EXPECT_EQ(LivingCountOf(kCoin), 0);
    game.Drag(kSproutCell, kSiteCell);
    EXPECT_TRUE(ComesWithin(game, 3, [] { return ArticleAt(kSiteCell)->ArticleData().levelEmpirical == 15; }));

    // The first star's harvest: a tap shows the harvest's energy and what it may give, the panel's button starts it,
    // and the mark of the finished harvest gives it out.
    game.Wait(2);
    EXPECT_EQ(LivingCountOf(kSprout), 0);
    const int seeds = LivingCountOf(kSeed);
    game.Tap(kSiteCell);
    game.Wait(0.5f);
    TapWidget(game, kSiteCell, HUDType::CollectPanel_Heroic, "btn_Collect");
    EXPECT_TRUE(ComesWithin(game, 5, [] { return ArticleAt(kSiteCell)->ArticleData().miracleStatus == 2; }))
        << "produced";
    // The star's harvest draws one of its two stores by their priority: two wish seeds, or 10 to 20 gold.
    const int64_t goldBefore = Gold();
    TapWidget(game, kSiteCell, HUDType::IconMark_Heroic, "");
    EXPECT_TRUE(ComesWithin(game, 3, [&] {
      const int64_t gold = Gold() - goldBefore;
      return LivingCountOf(kSeed) == seeds + 2 || (gold >= 10 && gold <= 20);
    })) << "the harvest is given out";
    EXPECT_EQ(ArticleAt(kSiteCell)->ArticleData().miracleStatus, 3) << "it rests";
    game.Wait(5);
  });

  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(1);
    const NormalArticleData& well = ArticleAt(kSiteCell)->ArticleData();
    EXPECT_EQ(TableIdAt(kSiteCell), kWell);
    EXPECT_EQ(well.levelEmpirical, 15);
    EXPECT_EQ(well.miracleStatus, 3);
    EXPECT_GT(well.miracleRecoverTime, 35);
    EXPECT_LT(well.miracleRecoverTime, 56);
    const float resting = well.miracleRecoverTime;
    game.Away(20);
    game.Wait(1);
    EXPECT_EQ(ArticleAt(kSiteCell)->ArticleData().miracleStatus, 3) << "still resting";
    EXPECT_LT(ArticleAt(kSiteCell)->ArticleData().miracleRecoverTime, resting - 19);
  });

  Playtest::StayClosed(folder, 40);
  Playtest game({.dataFolder = folder});
  game.Start();
  game.Wait(1);
  EXPECT_EQ(ArticleAt(kSiteCell)->ArticleData().miracleStatus, 0) << "ready for the next harvest";
}

}  // namespace
}  // namespace fern
