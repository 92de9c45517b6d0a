#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "ads_analytics/ui_authorization_tips_button.h"
#include "base/errors.h"
#include "base/format.h"
#include "config/localization.h"
#include "core/game_constants.h"
#include "core/states/game_control.h"

#include "core/game_server.h"
#include "heroes/buffs/buff_manager.h"
#include "heroes/hero_info_data.h"
#include "heroes/receipts/receipt_proxy.h"
#include "heroes/views/ui_hero_view.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "persistence/player.h"
#include "platform/app/files.h"
#include "platform/draw/picture.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/another_run.h"
#include "tests/support/map_queries.h"
#include "tests/support/views.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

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
  // The hint that leads to the tracking setting, hidden where the player need not be asked, closes this window.
  const Ref<platform::Node> hint = game.Find(std::string(kPanel) + "Frame/Hero/UIAuthorizationTipsButton");
  ASSERT_TRUE(hint);
  EXPECT_FALSE(hint->ActiveSelf());
  EXPECT_EQ(hint->GetComponent<UIAuthorizationTipsButton>()->OwningViewName(), UIDefine::UIHeroView);
  // The owl's skill card shows the rain's picture beside its words, where it had shown an empty slot.
  const std::string skillIcon = std::string(kPanel) + "Frame/Hero/Panels/DetailsPanel/Content/Part3/Icon/img_Icon";
  ASSERT_TRUE(Shows(game, skillIcon));
  const Ptr<platform::Picture>& skill = game.Find(skillIcon)->GetComponent<platform::Image>()->Sprite();
  EXPECT_EQ(skill ? skill->Name() : std::string(), "buff_rain");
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

constexpr int kTidePools = 3101;
constexpr int64_t kFirstMorning = 1'767'607'200;  // when a play test's clock begins
constexpr char kInvitation[] = "UIActivitySummonHeroView";

// The tide pools, the level activity of map 9101, running from just before the game starts for a day.
std::filesystem::path TidePoolsRunning() {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  const nlohmann::json activity = {{"act_id", kTidePools},
                                   {"type", 1},
                                   {"line_id", kTidePools * 100},
                                   {"level_id", 9101},
                                   {"anchor", kFirstMorning - 10},
                                   {"period", 7 * 24 * 3600},
                                   {"preview", 0},
                                   {"start", 0},
                                   {"reward", 24 * 3600},
                                   {"close", 25 * 3600}};
  platform::Files::MakeFolder(folder / "services");
  platform::Files::Write(folder / "services" / "activities.json",
                         nlohmann::json{{"activities", nlohmann::json::array({activity})}}.dump());
  return folder;
}

// Whatever greets the player on the way is put away as a player would: task popups by a tap, the activity's start
// window by its close button.
void PutAwayGreetings(Playtest& game) {
  for (int round = 0; round < 8; ++round) {
    game.Wait(1.5f);
    bool any = false;
    for (const char* popup : {UIDefine::UINewHomeCompleteTaskView, UIDefine::UINewHomeCreateTaskView}) {
      if (!IsOpen(popup)) continue;
      any = true;
      game.Tap(std::string(popup) + "/BG");
      game.Wait(1);
    }
    if (IsOpen(UIDefine::UIActivityStartView)) {
      any = true;
      game.Tap(std::string(UIDefine::UIActivityStartView) + "/CodeControl/Close");
      game.Wait(1);
    }
    if (!any) return;
  }
}

// From the new homeland to the tide pools through the world map's card, as a player goes, with the greetings of the
// way put away.
void GoToTheTidePools(Playtest& game) {
  game.Tap("UIHeroInstanceView/Panel/Content_RB/btn_WorldMap");
  WaitForView(game, UIDefine::UIEntranceView);
  game.Wait(1);
  game.DragAt({1500, 540}, {300, 540});  // the activities' cards follow the home maps'
  game.Wait(1);
  game.Tap(Format("UIEntranceView/Panel/CardPanel/Scroll View/Viewport/Content/Activity{0}/Bg/ButtonPanel/btn_Go",
                  kTidePools));
  game.WaitUntil("the tide pools", [] { return GameControl::GetCurrentStateId() == GAME_STATE_ACTIVITYLEVEL; });
  game.Wait(2);
  PutAwayGreetings(game);
}

// On the tide pools' own map the main screen's invite button lists the owl for its price; inviting it takes exactly
// that many diamonds once, however often the button is tapped, and the owl comes onto the activity's map, after which
// the list shows it as invited.
TEST(HeroesInPlay, TheOwlIsInvitedIntoTheTidePoolsForItsPriceOnce) {
  Playtest game({.dataFolder = TidePoolsRunning()});
  game.Start();
  PutAwayGreetings(game);
  GoToTheTidePools(game);
  ASSERT_EQ(GameServer::GetInstance().player->GetCurrentLevelID(), 9101);
  ASSERT_EQ(CountOf(kOwl), 0);

  game.Tap("UIActivityMainView/Panel/RightDown/Invite/btn_Invite");
  WaitForView(game, kInvitation);
  const std::string owlRow = std::string(kInvitation) + "/Panel/Scroll View/Content/0/Open/";
  ASSERT_TRUE(Shows(game, owlRow + "InviteButton"));
  const int diamonds = Diamonds();
  game.Tap(owlRow + "InviteButton");
  try {
    game.Tap(owlRow + "InviteButton");  // a second tap at once finds the popup closing
  } catch (const Error&) {
  }
  game.Wait(3);
  EXPECT_EQ(Diamonds(), diamonds - 40) << "the owl's price in table_hero";
  EXPECT_EQ(LivingCountOf(kOwl), 1) << "the owl has joined the activity";

  game.Tap("UIActivityMainView/Panel/RightDown/Invite/btn_Invite");
  WaitForView(game, kInvitation);
  EXPECT_FALSE(Shows(game, owlRow + "InviteButton"));
  EXPECT_TRUE(Shows(game, owlRow + "InvalidButton")) << "it is invited already";
}

// The invite button's hints on the tide pools' main screen: its red point at once, and until the first press a tip
// that shows for six seconds in every 187; the press takes both away, and while no hero has come the tips icon shows.
TEST(HeroesInPlay, TheInviteButtonHintsUntilItIsPressed) {
  Playtest game({.dataFolder = TidePoolsRunning()});
  game.Start();
  PutAwayGreetings(game);
  GoToTheTidePools(game);

  const std::string invite = "UIActivityMainView/Panel/RightDown/Invite/btn_Invite/";
  EXPECT_TRUE(Shows(game, invite + "red"));
  EXPECT_FALSE(Shows(game, invite + "Tips"));
  EXPECT_FALSE(Shows(game, invite + "TipsIcon"));

  // Half-second steps until the tip changes; the count of steps says when.
  const auto stepsUntil = [&](bool shown, int most) {
    int steps = 0;
    while (Shows(game, invite + "Tips") != shown && steps < most) {
      game.Wait(0.5f);
      ++steps;
    }
    return steps;
  };
  EXPECT_LE(stepsUntil(true, 2 * 190), 2 * 180) << "the first tip comes within the first 180 seconds on the map";
  EXPECT_TRUE(Shows(game, invite + "Tips"));
  EXPECT_EQ(game.Find(invite + "Tips/tipsText")->GetComponent<platform::Text>()->GetText(),
            Localize("活动关卡英雄图标气泡101"));
  EXPECT_NEAR(stepsUntil(false, 2 * 10), 2 * 6, 1) << "shown for six seconds";
  EXPECT_NEAR(stepsUntil(true, 2 * 190), 2 * 181, 1) << "and again 187 seconds after it came";

  // The shops that open by themselves after some minutes on the map have opened: a player puts them away.
  for (int round = 0; round < 3; ++round) {
    if (IsOpen(UIDefine::UIMysteryJarView)) game.Tap("UIMysteryJarView/Panel/ItemContent/btn_Close");
    if (IsOpen(UIDefine::UIDiscountShopView)) game.Tap("UIDiscountShopView/Panel/btn_Close");
    game.Wait(1);
  }
  game.Tap(invite.substr(0, invite.size() - 1));
  WaitForView(game, kInvitation);
  game.Wait(1.5f);
  EXPECT_FALSE(Shows(game, invite + "red"));
  EXPECT_FALSE(Shows(game, invite + "Tips"));
  EXPECT_TRUE(Shows(game, invite + "TipsIcon")) << "invited, and no hero has come yet";
  game.Wait(190);
  EXPECT_FALSE(Shows(game, invite + "Tips")) << "no more tips once pressed";
}

}  // namespace
}  // namespace fern
