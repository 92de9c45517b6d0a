#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include <nlohmann/json.hpp>

#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "core/bus/message.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "level/messages.h"
#include "map/search/place_sight.h"
#include "merge/normal_article.h"
#include "packs/activity_shop_proxy.h"
#include "packs/views/ui_mystery_jar_view.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/app/files.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "sprites/article_sprite.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/another_run.h"
#include "tests/support/views.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;
using platform::Files;

constexpr int kJarFair = 3701;
constexpr int64_t kFirstMorning = 1'767'607'200;  // when a play test's clock begins
constexpr int kHour = 3600;
constexpr int kSapling = 20203;  // the homeland jar's second jar, for thirty diamonds
constexpr int kRose = 20105;     // its jar for money
constexpr int kDaisy = 20103;    // its free jar, once an hour
constexpr int kFreeJar = 370101;
constexpr char kJarButton[] = "UIHomelandView/Panel/Content_RM/btn_MysteryJar";
constexpr char kCards[] = "UIEntranceView/Panel/CardPanel/Scroll View/Viewport/Content/";

// The homeland's mystery jar running from ten seconds before the game starts, for a day.
std::filesystem::path Scheduled() {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  const nlohmann::json activity = {{"act_id", kJarFair},
                                   {"type", 3},
                                   {"line_id", kJarFair * 100},
                                   {"level_id", HomeLandLevelID},
                                   {"anchor", kFirstMorning - 10},
                                   {"period", 7 * 24 * kHour},
                                   {"preview", 0},
                                   {"start", 0},
                                   {"reward", 24 * kHour},
                                   {"close", 25 * kHour}};
  Files::MakeFolder(folder / "services");
  Files::Write(folder / "services" / "activities.json",
               nlohmann::json{{"activities", nlohmann::json::array({activity})}}.dump());
  return folder;
}

bool Shows(Playtest& game, std::string_view path) {
  const Ref<platform::Node> node = game.Find(path);
  return node && node->ActiveInHierarchy();
}

int LivingOf(int tableId) {
  int count = 0;
  for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(tableId)) {
    if (!article->MonitorDead()) ++count;
  }
  return count;
}

void DismissTaskPopups(Playtest& game) {
  for (int round = 0; round < 8; ++round) {
    game.Wait(1.5f);
    bool any = false;
    for (const char* popup : {UIDefine::UINewHomeCompleteTaskView, UIDefine::UINewHomeCreateTaskView}) {
      if (!IsOpen(popup)) continue;
      any = true;
      game.Tap(std::string(popup) + "/BG");
      game.Wait(1);
    }
    if (!any) return;
  }
}

// By the jar's card in the map chooser, unless the game starts there.
void GoToTheHomeland(Playtest& game) {
  game.Start();
  DismissTaskPopups(game);
  if (GameControl::GetCurrentStateId() == GAME_STATE_LEVEL_HOMELAND) return;
  game.Tap("UIHeroInstanceView/Panel/Content_RB/btn_WorldMap");
  WaitForView(game, UIDefine::UIEntranceView);
  game.Wait(1);
  game.DragAt(Vec2{1500, 540}, Vec2{300, 540});
  game.Wait(1);
  game.Tap(Format("{0}Activity{1}/Bg/ButtonPanel/btn_Go", kCards, kJarFair));
  game.WaitUntil("the homeland", [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL_HOMELAND; });
  game.Wait(2);
  DismissTaskPopups(game);
}

// The jars' show time runs on the homeland too, where the window never opens by itself. Once it has run out there,
// leaving the homeland keeps the whole of it.
TEST(HomelandJar, AShowTimeRunOutOnTheHomelandIsKeptWhenThePlayerLeaves) {
  Playtest game({.dataFolder = Scheduled()});
  GoToTheHomeland(game);
  ASSERT_TRUE(Shows(game, kJarButton));
  game.Wait(305);
  EXPECT_FALSE(IsOpen(UIDefine::UIMysteryJarView));
  Notify(MSG_GAME_LEVELTOLEVEL, HeroicInstanceLevelID);
  game.WaitUntil("the new homeland", [] { return GameControl::GetCurrentStateId() == GAME_STATE_HEROIC_INSTANCE; });
  EXPECT_EQ(ActivityShopProxy::Current()->JarTimeElapsed(kJarFair), 300);
}

// The jar's card in the map chooser leads to the homeland, where the jar's button opens the homeland's jars. One is
// bought for diamonds and one through the pretend store: each gives its article on the homeland once.
TEST(HomelandJar, TheChoosersCardLeadsToTheHomelandWhoseJarButtonSellsItsJars) {
  Playtest game({.dataFolder = Scheduled()});
  GoToTheHomeland(game);
  ASSERT_TRUE(Shows(game, kJarButton));
  game.Tap(kJarButton);
  game.WaitUntil("the jars", [] { return IsOpen(UIDefine::UIMysteryJarView); });
  game.Wait(1);
  EXPECT_EQ(UIMysteryJarPresenter::ActivityID_MysteryJar, kJarFair);

  CoinProxy& coins = *GameServer::GetInstance().player->coin;
  coins.OperationCoin(GAMEOBJECT_FIGURE_DIAMOND, 100, MonitorOperation::Plus, BI::ObtainPath::GM, false);
  const int diamonds = coins.CoinValue(GAMEOBJECT_FIGURE_DIAMOND);
  const int saplings = LivingOf(kSapling);
  game.Tap("UIMysteryJarView/Panel/ItemContent/Item_1/img_FrontSide/UIBuyButton");
  game.WaitUntil("the confirmation", [] { return IsOpen(UIDefine::UIPureTextPopUpView); });
  game.Wait(1);
  game.Tap("UIPureTextPopUpView/Panel/BtnGroup/UIBuyButton");
  game.Wait(3);
  EXPECT_EQ(coins.CoinValue(GAMEOBJECT_FIGURE_DIAMOND), diamonds - 30);
  EXPECT_EQ(LivingOf(kSapling), saplings + 1);

  const int roses = LivingOf(kRose);
  game.Tap("UIMysteryJarView/Panel/ItemContent/Item_3/img_FrontSide/UIBuyButton");
  game.WaitUntil("the store's sheet", [] { return IsOpen(UIDefine::UIPretendStoreView); });
  game.Wait(1);
  game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay");
  game.WaitUntil("the sheet closes", [] { return !IsOpen(UIDefine::UIPretendStoreView); });
  game.Wait(5);
  EXPECT_EQ(LivingOf(kRose), roses + 1);
  EXPECT_EQ(ActivityShopProxy::Current()->GetJarBuyTimes(kJarFair, 370104), 1);
  EXPECT_EQ(ActivityShopProxy::Current()->GetJarBuyTimes(kJarFair, 370102), 1);
}

// The free jar is the player's the moment it is taken: its daisy and the jar's count-down reach the disk together, so
// that a kill on the next frame, a moment later or twenty seconds on finds the daisy on the homeland and the jar not
// free again.
TEST(HomelandJar, AKillJustAfterTheFreeJarKeepsItsDaisyAndItsCountDown) {
  for (const float after : {0.0f, 3.0f, 20.0f}) {
    SCOPED_TRACE(after);
    const std::filesystem::path folder = Scheduled();
    const std::filesystem::path kept = folder / "daisies.txt";
    KilledIn([&] {
      Playtest game({.dataFolder = folder});
      GoToTheHomeland(game);
      game.Tap(kJarButton);
      game.WaitUntil("the jars", [] { return IsOpen(UIDefine::UIMysteryJarView); });
      game.Wait(1);
      std::ofstream(kept) << LivingOf(kDaisy);
      game.Tap("UIMysteryJarView/Panel/ItemContent/Item_0/img_FrontSide/UIBuyButton");
      if (after > 0) game.Wait(after);
      game.Frames(1);
      kill(getpid(), SIGKILL);
    });
    int daisies = -1;
    std::ifstream(kept) >> daisies;
    ASSERT_GE(daisies, 0) << "the run was killed before the tap";
    InAnotherRun([&] {
      Playtest game({.dataFolder = folder});
      GoToTheHomeland(game);
      EXPECT_EQ(LivingOf(kDaisy), daisies + 1);
      ActivityShopProxy& store = *ActivityShopProxy::Current();
      EXPECT_EQ(store.GetJarBuyTimes(kJarFair, kFreeJar), 1);
      EXPECT_GT(store.GetMysteryJarItemData(kJarFair, kFreeJar).lastRefreshFreeTime, 0) << "the jar is free again";
    });
  }
}

// The jar's daisy comes down where the player sees it whole: on a cell of its own, and not behind the garden basket,
// which stands in front of the cell that a purchase's drop starts from.
TEST(HomelandJar, TheFreeJarsDaisyLandsWhereItShowsWhole) {
  for (const Vec2 window : {Vec2(1024, 640), Vec2(1280, 720)}) {
    InAnotherRun([window] {
      SCOPED_TRACE(Format("{0}x{1}", window.x, window.y));
      Playtest game({.dataFolder = Scheduled()});
      platform::Screen::SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
      GoToTheHomeland(game);
      const int before = LivingOf(kDaisy);
      // How the island looks before the daisy stands on it: what would show whole then (the sight keeps what it saw).
      const std::shared_ptr<const PlaceSight> sight = PlaceSight::Current();
      ASSERT_TRUE(sight);
      sight->Open(RectInt::At(Cell(0, 0), {1, 1}));
      game.Tap(kJarButton);
      game.WaitUntil("the jars", [] { return IsOpen(UIDefine::UIMysteryJarView); });
      game.Wait(1);
      game.Tap("UIMysteryJarView/Panel/ItemContent/Item_0/img_FrontSide/UIBuyButton");
      game.WaitUntil("the daisy", [&] { return LivingOf(kDaisy) == before + 1; });
      game.Wait(1);
      game.Close(UIDefine::UIMysteryJarView);
      game.Wait(2);
      if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots)
        game.Shot(std::filesystem::path(shots) / Format("jar_daisy_{0}x{1}.png", window.x, window.y));
      std::vector<Ptr<ArticleSprite>> articles;
      for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
        if (const auto article = sprite.As<ArticleSprite>(); article && !article->MonitorDead())
          articles.push_back(article);
      }
      int daisies = 0;
      for (const Ptr<ArticleSprite>& daisy : articles) {
        if (daisy->TableID() != kDaisy) continue;
        ++daisies;
        const Cell cell = daisy->Coordinate();
        SCOPED_TRACE(Format("the daisy at {0},{1}", cell.x, cell.y));
        for (const Ptr<ArticleSprite>& other : articles) {
          if (other == daisy) continue;
          EXPECT_FALSE(daisy->Bound().Overlaps(other->Bound())) << "on article " << other->TableID();
        }
        EXPECT_TRUE(sight->Open(daisy->Bound())) << "hidden by what stands in front of it";
      }
      EXPECT_EQ(daisies, before + 1);
    });
  }
}

}  // namespace
}  // namespace fern
