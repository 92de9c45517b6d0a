#include <gtest/gtest.h>

#include <fstream>

#include "ads_analytics/obtain_path.h"
#include "base/errors.h"
#include "checkin_mail/mail_post_controller.h"
#include "config/localization.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/score/score_system.h"
#include "core/score/score_system_control.h"
#include "core/states/game_control.h"
#include "level/level_statistic_proxy.h"
#include "level/messages.h"
#include "map/cell_state.h"
#include "map/global_grid.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "map/plots/group_hud.h"
#include "map/plots/group_logic.h"
#include "map/plots/views/hud_unlock_plot.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "merge/normal_article_data.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "platform/app/files.h"
#include "platform/draw/camera.h"
#include "platform/plugins/report_plugin.h"
#include "platform/scene/node.h"
#include "platform/text/world_text.h"
#include "platform/widgets/text.h"
#include "specials/bubbles/bubble_article.h"
#include "specials/bubbles/bubble_item_data.h"
#include "sprites/base_sprite.h"
#include "sprites/data/bubble_sprite_data.h"
#include "sprites/data/flotage_sprite_data.h"
#include "sprites/sprite_proxy.h"
#include "tasks/messages.h"
#include "tests/support/another_run.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using platform::Files;

constexpr int kSeedling = 20101;
constexpr int kSprig = 20102;
constexpr int kBubble = 1;

// A strip of meadow with two seedlings on it, and one a little way off.
const std::string kGarden = R"(grid
  g g g g g g
  g g g g g g
g dead=tile_dead_1 ground=tile_grass_1

grid
  s s . . s .
  . . . . . .
s article=20101
)";

TEST(NewHomeland, TheIslandOpensWithWhatTheLevelPutsOnIt) {
  MapGame game({.level = kGarden});
  EXPECT_EQ(GameControl::GetCurrentStateId(), GameConstants::GAME_STATE_HEROIC_INSTANCE);
  EXPECT_EQ(game.CountOf(kSeedling), 3);
  EXPECT_EQ(game.TableIdAt({-3, 0}), kSeedling);
  EXPECT_EQ(game.TableIdAt({-2, 0}), kSeedling);
  EXPECT_EQ(game.TableIdAt({1, 0}), kSeedling);
}

TEST(NewHomeland, ThreeSeedlingsMergeIntoASprigAndTheMapCountsIt) {
  MapGame game({.level = kGarden});
  game.Drag({1, 0}, {-2, 0});
  game.Settle();
  EXPECT_EQ(game.CountOf(kSeedling), 0);
  EXPECT_EQ(game.CountOf(kSprig), 1);
  const OrderedMap<std::string, int> counts = PlayerHelper::levelStatistics()->MergeCounters(9998);
  EXPECT_EQ(counts.At("article_fuse_times_operation"), 1);
  EXPECT_EQ(counts.At("article_three_fuse"), 1);
}

TEST(NewHomeland, WhatThePlayerPutsAndMergesIsThereInTheNextRun) {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    MapGame game({.level = kGarden, .dataFolder = folder});
    game.Put(kSeedling, {2, -1});
    game.Drag({1, 0}, {-2, 0});
    game.Settle();
  });

  MapGame game({.level = kGarden, .dataFolder = folder});
  EXPECT_EQ(game.CountOf(kSprig), 1);
  EXPECT_EQ(game.TableIdAt({2, -1}), kSeedling);
  EXPECT_EQ(game.CountOf(kSeedling), 1);
}

TEST(NewHomeland, TheLockKeepsTheMapStillAndATapOpensItAgain) {
  MapGame game;
  ASSERT_TRUE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIHeroInstanceView));
  game.Wait(2);  // the screen slides in
  const bool before = GameConstants::LockMap();
  // Each tap says what it did, in a toast.
  const auto toast = [] {
    const Ptr<UIBaseView> tips = UIManager::GetInstance().GetPanelView(UIDefine::UITipsView);
    if (!tips) return std::string();
    const auto texts = tips->Root()->GetComponentsInChildren<platform::Text>();
    return texts.empty() ? std::string() : texts.back()->GetText();
  };
  game.Tap("UIHeroInstanceView/btn_Lock");
  EXPECT_EQ(GameConstants::LockMap(), !before);
  EXPECT_EQ(game.Find("UIHeroInstanceView/btn_Lock/img_icon_lock")->ActiveSelf(), !before);
  EXPECT_EQ(toast(), Localize(before ? "镜头锁定提示102" : "镜头锁定提示101"));
  game.Wait(1.5f);
  game.Tap("UIHeroInstanceView/btn_Lock");
  EXPECT_EQ(GameConstants::LockMap(), before);
  EXPECT_EQ(toast(), Localize(before ? "镜头锁定提示101" : "镜头锁定提示102"));
}

// A task points at the orders for five seconds, and a second request meanwhile does not make it longer.
TEST(NewHomeland, AHintPointsAtTheOrdersForFiveSeconds) {
  MapGame game;
  const auto shown = [&game] { return game.Find("UIHeroInstanceView/btn_Order/Arrows/Image")->ActiveSelf(); };
  Notify(MSG_ARROWS_SHOW_ORDER);
  game.Wait(3);
  EXPECT_TRUE(shown());
  Notify(MSG_ARROWS_SHOW_ORDER);
  game.Wait(2.5f);
  EXPECT_FALSE(shown());
}

// A request for a level that no mode of this game plays leaves the player on the map, with the screen still there.
TEST(NewHomeland, ATripToALevelThatCannotBePlayedStaysOnTheMap) {
  MapGame game;
  Notify(MSG_GAME_LEVELTOLEVEL, GameConstants::HeroicInstanceLevelID);
  game.Wait(2);
  EXPECT_EQ(GameControl::GetCurrentStateId(), GameConstants::GAME_STATE_HEROIC_INSTANCE);
  EXPECT_TRUE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIHeroInstanceView));
}

// Counts the map's automatic saves, which each tell the data service.
class SaveCounter : public Object, public platform::IReportPlugin {
 public:
  std::string Call(platform::ReportService, std::string_view method, Arguments arguments) override {
    if (method != "logCustomEvent") return "";
    if (arguments.size() > 0 && arguments.begin()->ToText() == "storage_archive") ++saves;
    return "";
  }
  void Request(platform::ReportService, std::string_view, const Answer&) override {}

  int saves = 0;
};

// The map saves itself every two minutes while the game has the focus. Regaining a focus that was never lost starts
// the two minutes afresh rather than a second timer beside the first.
TEST(NewHomeland, TheMapSavesEveryTwoMinutesWhileItHasTheFocusAndOnlyOnce) {
  MapGame game({.level = kGarden});
  const Ptr<SaveCounter> counter = Make<SaveCounter>();
  platform::IReportPlugin::Install(counter);
  Notify(MSG_SYSTEM_LEAVE, false);
  Notify(MSG_SYSTEM_LEAVE, false);
  game.Wait(125);
  EXPECT_EQ(counter->saves, 1);
  Notify(MSG_SYSTEM_LEAVE, true);
  game.Wait(250);
  EXPECT_EQ(counter->saves, 1) << "a map without the focus saves nothing";
  Notify(MSG_SYSTEM_LEAVE, false);
  game.Wait(125);
  EXPECT_EQ(counter->saves, 2);
}

// A window that holds the game stops the map, but not its saves: the two-minute save counts time that runs on
// through a pause.
TEST(NewHomeland, TheMapStillSavesEveryTwoMinutesWhileAWindowHoldsTheGame) {
  MapGame game({.level = kGarden});
  const Ptr<SaveCounter> counter = Make<SaveCounter>();
  platform::IReportPlugin::Install(counter);
  Notify(MSG_GAME_TRIGGER_PAUSE, true, std::string("a window"));
  game.Wait(125);
  EXPECT_EQ(counter->saves, 1);
  Notify(MSG_GAME_TRIGGER_PAUSE, false, std::string("a window"));
}

// A drifting article that cannot be made, here for want of its row, is left out, and the arrow that would point at it
// is not asked for.
TEST(NewHomeland, ADriftingArticleThatCannotBeMadeIsLeftOut) {
  MapGame game({.level = kGarden, .rows = {{"table_baseconfig", "id,Parameter1\n531,99"}}});
  const Ptr<FlotageSpriteData> drifting = Make<FlotageSpriteData>();
  drifting->ID = 424242;
  drifting->DropType = MapEventDropType::Drop;
  Notify(MSG_CREATE_SPRITE, drifting, nullptr);
  game.Wait(1);
  EXPECT_EQ(game.CountOf(424242), 0);
}

// An article that dies in the player's hand, as one whose time runs out may, is let go without a merge.
TEST(NewHomeland, AnArticleThatDiesInTheHandMergesNothing) {
  MapGame game({.level = kGarden});
  Object owner;
  Subscriptions listen;
  listen.Add(MSG_GAME_CHOOSESPRITE_POSSESS, {&owner, [](Ptr<BaseSprite> sprite) { sprite->Dying(); }});
  game.Drag({1, 0}, {-2, 0});
  game.Settle();
  EXPECT_EQ(game.CountOf(kSprig), 0);
  EXPECT_EQ(game.CountOf(kSeedling), 2);
}

// A bubble whose content is rolled on the map keeps the kind of what it holds: gold has no table id to be known by.
TEST(NewHomeland, ABubbleRolledFullOfGoldHoldsGold) {
  MapGame game({.level = kGarden,
                .rows = {{"table_drop",
                          "id,DropId,RespositoriesPriority,ItemType,ArticleId,ProductMin,ProductMax\n"
                          "bubblegold,8801,1,99999999,8802,25,25"},
                         {"table_drop_group",
                          "id,GroupID,Priority,ItemType,SpriteTableID,ListingSearch,ActivityID\n"
                          "bubblegold,8802,1,1000,0,-1,-1"}}});
  Notify(MSG_DROP_BUBBLE, 1, 8801, GlobalGrid::ConvertCellToWorld({2, -1}));
  game.Wait(1);
  std::vector<Ptr<BubbleItemData>> held;
  for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
    if (const Ptr<BubbleArticle> bubble = sprite.As<BubbleArticle>(); bubble && bubble->BubbleData()) {
      for (const Ptr<BubbleItemData>& item : bubble->BubbleData()->ItemDataList) held.push_back(item);
    }
  }
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held[0]->ItemType, GameConstants::GAMEOBJECT_FIGURE_GOLD);
}

// What the mailbox holds for the open map comes down in bubbles at its drop point, each article of a parcel in one.
TEST(NewHomeland, MailForTheOpenMapArrivesInBubbles) {
  MapGame game({.level = kGarden});
  const int bubbles = game.CountOf(kBubble);
  const int level = GameServer::GetInstance().mapProxy->LevelId();
  MailPostController& mail = *GameServer::GetInstance().mailPost;
  mail.SendMailByArticle(level, std::vector<int>{kSprig, kSprig}, "gift", kBubble);
  mail.PopMail(level);
  game.Wait(1);
  EXPECT_EQ(game.CountOf(kBubble), bubbles + 1);
}

// A strip whose right-hand end is a plot that the island does not have, with a seedling on it.
const std::string kShore = R"(grid
  g g g g
g dead=tile_dead_1 ground=tile_grass_1

grid
  . . 3 3
3 plot=31

grid
  . . . s
s article=20101
)";

TEST(NewHomeland, APlotThatAnUpdateOpensFromTheStartOpensInTheSaveToo) {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    MapGame game(
        {.level = kShore,
         .rows = {{"table_level_cloudgroup", "id,GroupLeveID,GroupID,Unlock1,UnlockNum1\n999831,9998,31,1005,60"}},
         .dataFolder = folder});
    EXPECT_EQ(game.TableIdAt({1, 0}), 0);
  });

  MapGame game({.level = kShore, .dataFolder = folder});
  EXPECT_EQ(game.TableIdAt({1, 0}), kSeedling);
  EXPECT_TRUE(GameServer::GetInstance().mapProxy->IsState(Cell(1, 0), CellState::Normal));
}

// Two shores that wait for home level 2, one for nothing else and one for a price in diamonds besides.
const std::string kTwoShores = R"(grid
  g g g g g g
g dead=tile_dead_1 ground=tile_grass_1

grid
  3 3 . . 4 4
3 plot=31
4 plot=32

grid
  s . . . . s
s article=20101
)";

// Their signs offer nothing at level 1 and follow the level as soon as it comes: the free shore's turns into an
// unlock button, which opens it with a tap, and the other's shows its price.
TEST(NewHomeland, ShoresThatWaitForALevelOfferThemselvesOnceItComes) {
  MapGame game({.level = kTwoShores,
                .rows = {{"table_level_cloudgroup",
                          "id,GroupLeveID,GroupID,GroupType,Unlock1,UnlockNum1,Unlock2,UnlockNum2,CenterX,CenterY\n"
                          "999831,9998,31,1,5,2,0,0,-1,0\n"
                          "999832,9998,32,2,5,2,7,10,1,0"}}});
  game.Wait(1);
  GroupLogic& plots = *GameServer::GetInstance().mapProxy->Logic().groupLogic;
  const Ptr<HUDUnlockPlot> free = plots.hud->GetHud(31);
  const Ptr<HUDUnlockPlot> priced = plots.hud->GetHud(32);
  ASSERT_TRUE(free && priced);
  EXPECT_EQ(free->State(), UnlockPlotState::HERO_GRADE);
  EXPECT_EQ(priced->State(), UnlockPlotState::HERO_GRADE);
  EXPECT_TRUE(priced->HudObject()->Find("Unlock/grade")->ActiveSelf()) << "it names the level that it waits for";

  const ScoreSystem& home = *GameServer::GetInstance().player->scoreSystem->scoreSystem_HeroicInstance;
  CoinHelper::OperationNumber(CoinTypeEnum::Score_Heroic, home.GetTargetLevelMinScore(2), MonitorOperation::Plus,
                              BI::ObtainPath::GM);
  game.Wait(3);
  if (UIManager::GetInstance().PanelIsOpen(UIDefine::UILevelUpView)) game.Tap("UILevelUpView/Panel");
  game.Wait(2);
  // The level's new recipe is put away, the newbie chain's icon, which the level opens, flies to its button, and the
  // shore task that the level brings flies to the task column.
  if (UIManager::GetInstance().PanelIsOpen(UIDefine::UINewRecipeView)) game.Tap("UINewRecipeView/BG");
  game.Wait(2);
  for (int tries = 0; tries < 10; ++tries) {
    const char* card = nullptr;
    for (const char* shown : {UIDefine::UISystemOpenIconFlyView, UIDefine::UINewHomeCreateTaskView}) {
      if (UIManager::GetInstance().PanelIsOpen(shown)) card = shown;
    }
    if (!card) break;
    game.Tap(std::string(card) + "/BG");
    game.Wait(1.5f);
  }
  ASSERT_EQ(GameServer::GetInstance().player->scoreSystem->HeroicInstanceLevel(), 2);
  EXPECT_EQ(priced->State(), UnlockPlotState::UNLOCK_WITH_MONEY);
  EXPECT_TRUE(priced->HudObject()->Find("Money")->ActiveSelf());
  // The price says what it buys.
  const auto said = [&](const char* path) {
    return priced->HudObject()->Find(path)->GetComponent<platform::WorldText>()->GetText();
  };
  EXPECT_EQ(said("Money/text_Desc"), "Clear the clouds");
  EXPECT_EQ(said("Money/text_Price"), "10");
  EXPECT_FALSE(priced->HudObject()->Find("Unlock/grade")->ActiveSelf());
  EXPECT_EQ(free->State(), UnlockPlotState::UNLOCK_BUTTON);
  const Ref<platform::Node> button = free->HudObject()->Find("UnlockPlot");
  ASSERT_TRUE(button && button->ActiveInHierarchy());

  game.TapAt(Vec2(platform::Camera::Main()->WorldToScreenPoint(button->Position())));
  game.Wait(3);
  EXPECT_TRUE(plots.IsUnlocked(31));
  EXPECT_EQ(game.TableIdAt({-3, 0}), kSeedling);
  EXPECT_FALSE(plots.IsUnlocked(32));
}

// An article that comes out of a bubble brings its whole record, and the time it has left to live with it.
TEST(NewHomeland, AnArticleFromABubbleKeepsItsTimeToLive) {
  MapGame game({.level = kGarden});
  const Ptr<NormalArticleData> carried = Make<NormalArticleData>();
  carried->deadByLimitTime = 42;
  DropEntityData drop(-1, GameConstants::SPRITE_SOURCE_BUBBLE, Cell(2, -1), -1, -1);
  drop.DropItem(GameConstants::GAMEOBJECT_SPRITE_ARTICLE, kSeedling, 1);
  drop.normalArticleData = carried;
  Notify(MSG_DROP_ITEM_EVENT, drop);
  game.Settle();
  ASSERT_EQ(game.CountOf(kSeedling), 4);
  EXPECT_EQ(carried->deadByLimitTime, 42);
}

// The reward waits until the sweep has cured the map, then lands on the right-most free healthy cell, lowest first.
TEST(NewHomeland, ARewardArticleWaitsForTheSweepAndTakesTheFirstFreeCell) {
  MapGame game({.level = kGarden});
  DropEntityData reward(-1, GameConstants::SPRITE_SOURCE_LEVEL_REWARD, Cell(0, 0), -1, -1);
  reward.DropItem(GameConstants::GAMEOBJECT_SPRITE_ARTICLE, kSprig, 1);
  Notify(MSG_DROP_ITEM_EVENT, reward);
  game.Settle();
  EXPECT_EQ(game.CountOf(kSprig), 0);

  Object listener;
  bool ended = false;
  Notify(MSG_LEVEL_COMPLETE_CURE_CELL, {&listener, [&ended] { ended = true; }});
  game.Settle();
  EXPECT_TRUE(ended);
  EXPECT_EQ(game.TableIdAt({2, -1}), kSprig);
}

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path ArchiveIn(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".db") return entry.path();
  }
  return {};
}

// The island's file is damaged after the player has played on it, as a bad update might leave it.
TEST(NewHomeland, AnIslandThatCannotBeReadSaysSoAndLeavesItsSaveAlone) {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    MapGame game({.level = kGarden, .dataFolder = folder});
    game.Put(kSeedling, {2, -1});
  });
  const std::filesystem::path archive = ArchiveIn(folder);
  ASSERT_FALSE(archive.empty());
  const std::string saved = ReadBytes(archive);

  const std::filesystem::path content = Files::MakeTemporaryFolder();
  std::filesystem::copy(Files::ContentFolder(), content, std::filesystem::copy_options::recursive);
  std::ofstream(content / "levels" / "level9998.level") << "grid\n  g ?\n";
  Files::SetContentFolder(content);
  {
    Playtest game({.dataFolder = folder, .offline = true});
    game.ExpectError("level9998");
    EXPECT_THROW(game.RunToState(GameConstants::GAME_STATE_HEROIC_INSTANCE), Error);
    EXPECT_FALSE(game.ExpectedErrors().empty());
    // The player reaches the island's mode, which names the map and opens nothing of it.
    game.Wait(2);
    EXPECT_EQ(GameControl::GetCurrentStateId(), GameConstants::GAME_STATE_HEROIC_INSTANCE);
    EXPECT_FALSE(GameControl::Self()->CurrentState()->IsLoaded());
    EXPECT_TRUE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIPureTextPopUpView));
    EXPECT_FALSE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIHeroInstanceView));
    game.Quit();
  }
  EXPECT_EQ(ReadBytes(archive), saved);
}

// A strip whose right-hand half is a shore still in its clouds, with a seedling on the open end.
const std::string kCloudyShore = R"(grid
  g g g g
g dead=tile_dead_1 ground=tile_grass_1

grid
  . . 3 3
3 plot=31

grid
  s . . .
s article=20101
)";

// Whether the player taps a cloudy cell with the seedling in hand or drags it there, it stays on the open ground and
// can be taken up again: nothing is lost in the clouds.
TEST(NewHomeland, AnArticleTakenToTheCloudsStaysOnTheOpenGround) {
  MapGame game({.level = kCloudyShore,
                .rows = {{"table_level_cloudgroup",
                          "id,GroupLeveID,GroupID,GroupType,Unlock1,UnlockNum1\n999831,9998,31,1,5,60"}}});
  ASSERT_FALSE(GameServer::GetInstance().mapProxy->IsState(Cell(0, 0), CellState::Normal));
  ASSERT_EQ(game.TableIdAt({-2, 0}), kSeedling);

  game.Tap(Cell(-2, 0));
  game.Wait(0.5F);
  game.Tap(Cell(0, 0));
  game.Settle();
  EXPECT_EQ(game.CountOf(kSeedling), 1);
  EXPECT_EQ(game.TableIdAt({0, 0}), 0);
  EXPECT_EQ(game.TableIdAt({1, 0}), 0);

  game.Drag({-2, 0}, {1, 0});
  game.Settle();
  EXPECT_EQ(game.CountOf(kSeedling), 1);
  EXPECT_EQ(game.TableIdAt({1, 0}), 0);

  game.Drag({-2, 0}, {-1, 0});
  game.Settle();
  EXPECT_EQ(game.CountOf(kSeedling), 1);
  EXPECT_EQ(game.TableIdAt({-1, 0}), kSeedling);
  EXPECT_FALSE(GameServer::GetInstance().mapProxy->IsState(Cell(1, 0), CellState::Normal));
}

}  // namespace
}  // namespace fern
