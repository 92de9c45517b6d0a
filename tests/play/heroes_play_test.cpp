#include <gmock/gmock.h>

#include "core/game_server.h"
#include "heroes/buffs/buff_manager.h"
#include "heroes/hero_info_data.h"
#include "heroes/receipts/receipt_proxy.h"
#include "heroes/views/ui_hero_view.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "persistence/player.h"
#include "platform/app/files.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/another_run.h"
#include "tests/support/map_queries.h"
#include "tests/support/views.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int kPerch = 61101;
constexpr int kRoost = 61102;
constexpr int kOwl = 46101;
constexpr int kSeedling = 20101;
constexpr int kMergeCloud = 51001;
constexpr char kPanel[] = "UIHeroView/Panel/";

bool Shows(Playtest& game, std::string_view path) {
  const Ref<platform::Node> node = game.Find(path);
  return node && node->ActiveInHierarchy();
}

// A new find opens the book's popup; a tap on it puts it away, as a player does.
void PutAwayNewFinds(Playtest& game) {
  for (int i = 0; i < 8 && IsOpen(UIDefine::UIIllustrationPopUpNewOneView); ++i) {
    game.Tap("UIIllustrationPopUpNewOneView/Panel");
    game.Wait(1);
  }
}

bool Raining() { return static_cast<bool>(BuffManager::GetInstance().GetBuff(BuffType::RAIN_CLOUD)); }

// The owl's perch stands on the orchard's shore; here it is put on the meadow, where the shore would have it.
Cell PutPerch(Playtest& game) {
  const Cell perch = FreeRowStart(3) + Cell(1, 0);
  game.Put(kPerch, perch);
  game.Wait(2);
  PutAwayNewFinds(game);
  return perch;
}

Ptr<NormalArticle> Perch() {
  for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
    if (article->TableID() == kPerch || article->TableID() == kRoost) return article;
  }
  return nullptr;
}

// A tap on the perch opens the hero panel at its owl. The owl's receipts are handed in with one tap: each takes
// exactly what it asks from the map, an article that cannot be handed in stays, and the altar starts to raise its owl.
// Finishing the upgrade at once costs exactly its price in diamonds, and the perch becomes the roost.
TEST(HeroesInPlay, ThePerchsPanelTakesTheReceiptsAndTheUpgradeCostsItsPrice) {
  Playtest game;
  game.Start();
  game.Wait(2);
  const Cell perch = PutPerch(game);
  EXPECT_EQ(CountOf(kOwl), 1) << "the owl comes out of its new perch";

  // Three rows of one free stretch: the rows above and below it are open meadow too.
  const Cell row = FreeRowStart(3);
  for (int i = 0; i < 3; ++i) game.Put(20104, row + Cell(i, 0));  // one more tulip than the receipt asks
  for (int i = 0; i < 3; ++i) game.Put(20203, row + Cell(i, -1));
  game.Put(20303, row + Cell(0, 1));
  game.Wait(1);
  PutAwayNewFinds(game);
  game.Wait(1);

  game.Tap(perch);
  WaitForView(game, UIDefine::UIHeroView);
  EXPECT_EQ(UIManager::GetInstance().GetPanelView<UIHeroView>(UIDefine::UIHeroView)->HeroParam().tableId, "61101");
  game.Tap(std::string(kPanel) + "Frame/Hero/Panels/DetailsPanel/Content/Part2/ShowUpgrade");
  game.Wait(1);
  ASSERT_TRUE(Shows(game, std::string(kPanel) + "Upgrade"));
  const std::string commitAll = std::string(kPanel) + "Upgrade/Content/Panel/Receipts/CommitAll";
  game.Tap(commitAll);
  game.TapAt(Vec2(0, 0));  // a second tap, at once, finds the panel closing
  game.Wait(2);
  EXPECT_FALSE(IsOpen(UIDefine::UIHeroView));
  EXPECT_EQ(LivingCountOf(20104), 1) << "two of three tulips handed in";
  EXPECT_EQ(LivingCountOf(20203), 0);
  EXPECT_EQ(LivingCountOf(20303), 0);
  const Ptr<ReceiptItemData> receipts =
      GameServer::GetInstance().player->receiptProxy->GetReceiptItemData(Perch()->ArticleData().altarID);
  ASSERT_TRUE(receipts);
  EXPECT_TRUE(receipts->AllComplete());
  EXPECT_EQ(Perch()->ArticleData().upgradeAltarId, kRoost);

  // The owl walks to its perch, and the perch raises it; the panel then shows the upgrade under way.
  game.Wait(20);
  game.Tap(perch);
  WaitForView(game, UIDefine::UIHeroView);
  game.Tap(std::string(kPanel) + "Frame/Hero/Panels/DetailsPanel/Content/Part2/ShowUpgrade");
  game.Wait(1);
  ASSERT_TRUE(Shows(game, std::string(kPanel) + "Upgrade/Content/Panel/Upgrading"));
  const int diamonds = Diamonds();
  const int price = UIManager::GetInstance().GetPanelView<UIHeroView>(UIDefine::UIHeroView)->UpgradePrice();
  ASSERT_GT(price, 0);
  game.Tap(std::string(kPanel) + "Upgrade/Content/Panel/Upgrading/Btns/UpgradeBtn");
  WaitForView(game, UIDefine::UICommonPopUpView);
  game.Tap("UICommonPopUpView/BtnGroup/UIBuyButton");
  game.Wait(3);
  EXPECT_EQ(Diamonds(), diamonds - price);
  EXPECT_EQ(TableIdAt(perch), kRoost);
}

// Four seedlings merged at once while the owl is fit bring a merge cloud, and the owl's buff is on again as soon as
// the island loads after a restart.
TEST(HeroesInPlay, TheOwlsRainBringsAMergeCloudAndHoldsAfterARestart) {
  const PlaytestOptions options{.dataFolder = platform::Files::MakeTemporaryFolder()};
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    game.Wait(2);
    PutPerch(game);
    ASSERT_TRUE(Raining());
    const Cell row = FreeRowStart(4);
    for (int i = 0; i < 3; ++i) game.Put(kSeedling, row + Cell(i, 0));
    game.Put(kSeedling, row + Cell(3, 0) + Cell(0, 1));
    game.Wait(1);
    game.Drag(row + Cell(3, 0) + Cell(0, 1), row + Cell(2, 0));
    game.Wait(3);
    EXPECT_GE(CountOf(kMergeCloud), 1) << "the merge of four brings a merge cloud";
    game.Quit();
  });

  Playtest game(options);
  game.Start();
  EXPECT_TRUE(Raining()) << "as the island loads";
}

}  // namespace
}  // namespace fern
