#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include <unistd.h>

#include "ai/energy/physical_proxy.h"
#include "base/format.h"
#include "checkin_mail/mail_post_controller.h"
#include "checkin_mail/mail_post_data.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "core/time/time_helper.h"
#include "level/level_persistent_controller.h"
#include "level/level_persistent_data.h"
#include "level/messages.h"
#include "map/cell_state.h"
#include "map/global_grid.h"
#include "map/map_transfer.h"
#include "merge/normal_article_data.h"
#include "persistence/levels/level.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/app/files.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "progression/level_control.h"
#include "progression/views/ui_level_view.h"
#include "ranking/level_activity_control.h"
#include "specials/bubbles/bubble_item_data.h"
#include "sprites/data/bubble_sprite_data.h"
#include "sprites/data/sprite_archive_data.h"
#include "sprites/sprite_proxy.h"
#include "tasks/task_control.h"
#include "tests/support/another_run.h"
#include "tests/support/daisy_dell.h"
#include "tests/support/map_queries.h"
#include "tests/support/task_awards.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kTulipTerrace = 202;  // a tulip, for two energy
constexpr int kTulipDash = 213;     // time-limited: four minutes for the first star
constexpr Cell kBasket{-4, 0};      // the garden basket, the source on every meadow level
constexpr int kCoinStack = 20703;   // what a level's second task gives

Vec2 OnScreen(const platform::Node& node) {
  const platform::RectLayout* rect = platform::RectLayout::Of(node);
  return Vec2(UIManager::GetInstance().UICamera()->WorldToScreenPoint(Vec3(rect->WorldBounds().Center(), 0)));
}

bool IsOpen(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

LevelActivityControl& Runs() { return *GameServer::GetInstance().player->levelActivityControl; }
LevelControl& Progress() { return *GameServer::GetInstance().player->levelControl; }

int Energy() { return GameServer::GetInstance().player->physical->Physical(); }

std::string TextAt(Playtest& game, std::string_view path) {
  return std::string(game.Find(path)->GetComponent<platform::Text>()->GetText());
}

// The way in that the outposts' level list will take: its button opens the level's popup, whose begin button the
// player taps.
void Enter(Playtest& game, int levelId) {
  UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(levelId));
  game.Wait(1);
  game.Tap("UILevelMsgView/btn_Begin");
  game.WaitUntil("the level is open",
                 [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL && IsOpen(UIDefine::UILevelView); });
  game.Wait(1);
}

void WaitForHome(Playtest& game) {
  game.WaitUntil("the new homeland is back", [] {
    return GameControl::GetCurrentStateId() == GAME_STATE_HEROIC_INSTANCE && IsOpen(UIDefine::UIHeroInstanceView);
  });
}

// A new player enters the first level from its popup, grows its daisies into a tulip in five drags, and sees
// the level won with its stars; the screen's tap leads home, and the stars and the best time outlive a restart.
TEST(LevelsInPlay, AWonLevelShowsItsStarsGoesHomeAndKeepsThemAfterARestart) {
  const PlaytestOptions options{.dataFolder = platform::Files::MakeTemporaryFolder()};
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    Enter(game, kDaisyDell);
    EXPECT_EQ(TextAt(game, "UILevelView/LeftUp/text_Num"), "0");
    EXPECT_EQ(TextAt(game, "UILevelView/UpMiddle/text_CompeletedNum"), "0");
    EXPECT_EQ(TextAt(game, "UILevelView/UpMiddle/text_TargetNum"), "/1");
    EXPECT_TRUE(Runs().LevelActivityLevelIsOnGoing(kDaisyDell));

    WinDaisyDell(game);
    game.WaitUntil("the level is won", [] { return IsOpen(UIDefine::UILevelCompleteView); });
    EXPECT_EQ(UIManager::GetInstance()
                  .GetPanelView(UIDefine::UILevelView)
                  ->Get<platform::Text>("Panel/UpMiddle/img_Bg/text_CompeletedNum")
                  ->GetText(),
              "1");
    EXPECT_FALSE(IsOpen(UIDefine::UILevelView)) << "the complete screen hides the level's own";
    game.Wait(3);
    CloseTheNewFind(game);
    for (int star = 0; star < 3; ++star) {
      EXPECT_TRUE(game.Find(Format("UILevelCompleteView/Star_{0}/On", star))->ActiveInHierarchy()) << star;
    }
    EXPECT_EQ(Progress().GetLevelStarNum(kDaisyDell), 3) << "won well inside two minutes";
    EXPECT_GT(Progress().Data().GetLevelData(kDaisyDell).PassCountMinTime, 0);
    EXPECT_EQ(Runs().GetMinUseTime(kDaisyDell), 0) << "a level outside the race has no best in the race's records";
    EXPECT_FALSE(Runs().LevelActivityLevelIsOnGoing(kDaisyDell)) << "the win ends the run";
    game.Tap("UILevelCompleteView/Panel");
    WaitForHome(game);
  });

  Playtest game(options);
  game.Start();
  EXPECT_EQ(Progress().GetLevelStarNum(kDaisyDell), 3);
  EXPECT_TRUE(Runs().LevelActivityLevelIsCompleted(kDaisyDell));
  EXPECT_GT(Progress().Data().GetLevelData(kDaisyDell).PassCountMinTime, 0);
}

// A won level outside the race shows its quickest pass as its best time: in its popup, and on the complete screen of a
// slower win, which does not pass off the slower time as the best.
TEST(LevelsInPlay, ALevelOutsideTheRaceShowsItsQuickestPassAsItsBestTime) {
  Playtest game;
  game.Start();
  const auto clock = [](float seconds) { return TimeHelper::GetNotHourTimeFormat(static_cast<int>(seconds)); };
  const std::string popupBest = "UILevelMsgView/Panel/Down/LevelCondition/TimerCondition/img_bg/text_Num";
  const std::string screenBest = "UILevelCompleteView/Panel/CompletePanel/btn_MaxIntegral/text_Num";
  UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(kDaisyDell));
  game.Wait(1);
  EXPECT_EQ(TextAt(game, popupBest), "--:--:--") << "never won";
  game.Tap("UILevelMsgView/btn_Begin");
  game.WaitUntil("the level is open",
                 [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL && IsOpen(UIDefine::UILevelView); });
  game.Wait(1);
  WinDaisyDell(game);
  game.WaitUntil("the level is won", [] { return IsOpen(UIDefine::UILevelCompleteView); });
  game.Wait(3);
  CloseTheNewFind(game);
  const float best = Progress().Data().GetLevelData(kDaisyDell).PassCountMinTime;
  ASSERT_GT(best, 0);
  EXPECT_EQ(TextAt(game, screenBest), clock(best)) << "a first win is the best";
  game.Tap("UILevelCompleteView/Panel");
  WaitForHome(game);
  game.Wait(2);

  UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(kDaisyDell));
  game.Wait(1);
  EXPECT_EQ(TextAt(game, popupBest), clock(best));
  game.Tap("UILevelMsgView/btn_Begin");
  game.WaitUntil("the level is open",
                 [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL && IsOpen(UIDefine::UILevelView); });
  game.Wait(4);  // slower this time
  WinDaisyDell(game);
  game.WaitUntil("the level is won", [] { return IsOpen(UIDefine::UILevelCompleteView); });
  game.Wait(3);
  CloseTheNewFind(game);
  EXPECT_EQ(Progress().Data().GetLevelData(kDaisyDell).PassCountMinTime, best);
  EXPECT_EQ(TextAt(game, screenBest), clock(best)) << "the slower win is not the best";
  EXPECT_NE(TextAt(game, "UILevelCompleteView/Panel/CompletePanel/btn_ThisIntegral/text_Num"), clock(best));
}

// First Sprouts, the outposts' first level, shows no way back until it is first won. A player who comes to it after
// the island's guides is told on entry how it is won (and that the way back then opens), and not told again.
TEST(LevelsInPlay, FirstSproutsSaysOnEntryHowItIsWonWhileItShowsNoWayBack) {
  constexpr int kFirstSprouts = 100;
  Playtest game;
  game.Start();
  for (const std::string id : {"101", "102", "104", "367", "368", "369"}) {
    GameServer::GetInstance().player->tutorialProxy->SetCompletionCount(id);
  }
  Tutorial::GetInstance().SkipTutorial(false);
  Enter(game, kFirstSprouts);
  game.WaitUntil("its page", [] { return Tutorial::GetInstance().InTutorial(); }, 10);
  EXPECT_EQ(Tutorial::GetInstance().CurTriggerId(), "115");
  EXPECT_FALSE(game.Find("UILevelView/LeftUp/btn_Close")->ActiveInHierarchy()) << "no way back before the first win";
  game.Wait(1);
  game.Tap("UITutorialView/ImageTextPanel/BG");
  game.WaitUntil("the page is put away", [] { return !Tutorial::GetInstance().InTutorial(); });
  for (int second = 0; second < 3; ++second) {
    game.Wait(1);
    EXPECT_FALSE(Tutorial::GetInstance().InTutorial()) << "told once";
  }
}

// Each level that is a board of its own is won by its own drags and by no fewer: the one before the last leaves it
// unwon, and the last wins it, well inside its three stars' time where the stars go by time.
TEST(LevelsInPlay, EachBoardIsWonByItsOwnDragsAndNotBefore) {
  for (const int level : kBoardLevels) {
    SCOPED_TRACE(level);
    InAnotherRun([&] {
      Playtest game;
      game.Start();
      UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(level));
      game.Wait(1);
      game.Tap("UILevelMsgView/btn_Begin");
      // A level against the clock counts in first.
      game.WaitUntil("the level is open", [] {
        const int state = GameControl::GetCurrentStateId();
        return (state == GAME_STATE_LEVEL && IsOpen(UIDefine::UILevelView)) ||
               (state == GAME_STATE_LEVEL_TIMELIMIT && IsOpen(UIDefine::UITimeLevelCountDownView));
      });
      game.Wait(GameControl::GetCurrentStateId() == GAME_STATE_LEVEL_TIMELIMIT ? 5 : 1);
      WinLevel(game, level, LevelDrags::AllButTheLast);
      game.Wait(2);
      EXPECT_FALSE(IsOpen(UIDefine::UILevelCompleteView)) << level << " is won before its last drag";
      EXPECT_TRUE(Runs().LevelActivityLevelIsOnGoing(level)) << level;
      WinLevel(game, level, LevelDrags::TheLast);
      game.WaitUntil("the level is won", [] { return IsOpen(UIDefine::UILevelCompleteView); });
      EXPECT_TRUE(Runs().LevelActivityLevelIsCompleted(level)) << level;
    });
  }
}

// Leaving by the exit dialog keeps the run: going in again costs nothing and carries on with its score and time.
// A camp's board has an odd number of rows, so its middle lies half a cell off the grid's origin. Its view opens on
// that middle: the board's two side corners stand as far from the screen's edges, and on a screen of 16:10 or wider the
// whole board is in view.
TEST(LevelsInPlay, ACampsBoardOpensOnItsMiddleAndWholeOnAScreenOf16By10OrWider) {
  for (const auto& [width, height] :
       {std::pair{1024, 640}, std::pair{1280, 720}, std::pair{2520, 1080}, std::pair{1024, 768}}) {
    InAnotherRun([width, height] {
      platform::Screen::SetWindowSize(width, height);
      Playtest game;
      game.Start();
      Enter(game, kTulipTerrace);
      game.Wait(2);
      if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
        game.Shot(std::filesystem::path(shots) / Format("camp_board_{0}x{1}.png", width, height));
      }
      const platform::Camera& camera = *platform::Camera::Main();
      const float half = GlobalGrid::CellSize().x / 2;
      float left = 1e9f;
      float right = -1e9f;
      for (int x = -10; x <= 10; ++x) {
        for (int y = -10; y <= 10; ++y) {
          if (!GameServer::GetInstance().mapProxy->IsState(Cell(x, y), CellState::Normal)) continue;
          const Vec3 middle = GlobalGrid::ConvertCellToWorld({x, y});
          left = std::min(left, camera.WorldToScreenPoint(middle - Vec3(half, 0, 0)).x);
          right = std::max(right, camera.WorldToScreenPoint(middle + Vec3(half, 0, 0)).x);
        }
      }
      const float screen = platform::Screen::Size().x;
      const std::string shape = Format("at {0}x{1}", width, height);
      EXPECT_NEAR(left, screen - right, 4) << shape << ": from " << left << " to " << right << " of " << screen;
      if (width * 10 >= height * 16) {
        EXPECT_GE(left, 0) << shape;
        EXPECT_LE(right, screen) << shape;
      }
    });
  }
}

// Starting over throws it away, and the next visit costs energy again.
TEST(LevelsInPlay, LeavingKeepsTheRunAndStartingOverThrowsItAway) {
  Playtest game;
  game.Start();
  const int energy = Energy();
  Enter(game, kTulipTerrace);
  EXPECT_EQ(Energy(), energy - 2);
  // No way leads from a level straight into another: asking for one leaves the player where they are, not stranded
  // under the cut scene.
  Notify(MSG_GAME_LEVELTOLEVEL, kDaisyDell);
  game.Wait(2);
  EXPECT_EQ(GameControl::GetCurrentStateId(), GAME_STATE_LEVEL);
  EXPECT_TRUE(IsOpen(UIDefine::UILevelView));
  // The board's first merge, which scores.
  WinLevel(game, kTulipTerrace, LevelDrags::TheFirst);
  game.Wait(3);
  const std::string score = TextAt(game, "UILevelView/LeftUp/text_Num");
  EXPECT_NE(score, "0");
  const float used = Runs().GetLevelCurrUseTime(kTulipTerrace);
  EXPECT_GT(used, 3);

  game.Tap("UILevelView/LeftUp/btn_Close");
  game.Wait(1);
  ASSERT_TRUE(IsOpen(UIDefine::UIExitLevelView));
  const float paused = Runs().GetLevelCurrUseTime(kTulipTerrace);
  EXPECT_LT(paused, used + 0.5f);
  game.Wait(2);
  EXPECT_EQ(Runs().GetLevelCurrUseTime(kTulipTerrace), paused) << "the dialog pauses the clock";
  game.Tap("UIExitLevelView/btn_Exit");
  WaitForHome(game);

  UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(kTulipTerrace));
  game.Wait(1);
  EXPECT_FALSE(game.Find("UILevelMsgView/btn_Begin/Cost")->ActiveInHierarchy());
  EXPECT_EQ(TextAt(game, "UILevelMsgView/btn_Begin/text_Begin"), "Continue");
  game.Tap("UILevelMsgView/btn_Begin");
  game.WaitUntil("the level is open again", [] { return IsOpen(UIDefine::UILevelView); });
  game.Wait(2);
  EXPECT_EQ(Energy(), energy - 2) << "a level under way costs nothing";
  EXPECT_EQ(TextAt(game, "UILevelView/LeftUp/text_Num"), score);
  EXPECT_GT(Runs().GetLevelCurrUseTime(kTulipTerrace), paused + 1) << "the clock goes on from where it stopped";

  game.Tap("UILevelView/LeftUp/btn_Close");
  game.Wait(1);
  game.Tap("UIExitLevelView/btn_Replay");
  game.Wait(1);
  game.Tap("UIPureTextPopUpView/btn_Reset");
  WaitForHome(game);
  EXPECT_FALSE(Runs().LevelActivityLevelIsOnGoing(kTulipTerrace));
  EXPECT_EQ(GameServer::GetInstance().player->levelControl->GetLevelOnGoingScoreNum(kTulipTerrace), 0);
  UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(kTulipTerrace));
  game.Wait(1);
  EXPECT_TRUE(game.Find("UILevelMsgView/btn_Begin/Cost")->ActiveInHierarchy());
}

// Tapping the level's basket three times does its second task; the row's claim button drops the task's coin stack on
// the map, once under a double tap, and turns into the task's star.
TEST(LevelsInPlay, ATaskDoneInALevelIsClaimedOnceFromItsRow) {
  Playtest game;
  game.Start();
  Enter(game, kTulipTerrace);
  constexpr char kRow[] = "UILevelTaskView/TaskItem_1";
  EXPECT_TRUE(game.Find(Format("{0}/MsgPanel/Bg", kRow))->ActiveInHierarchy());
  for (int tap = 0; tap < 3; ++tap) {
    game.Tap(kBasket);
    game.Wait(1.5f);
  }
  const Ref<platform::Node> claim = game.Find(Format("{0}/btn_Receive", kRow));
  ASSERT_TRUE(claim->ActiveInHierarchy());
  const int stacks = LivingCountOf(kCoinStack);
  const Vec2 at = OnScreen(*claim);
  game.TapAt(at);
  game.TapAt(at);
  game.Wait(2);
  EXPECT_EQ(LivingCountOf(kCoinStack), stacks + 1);
  EXPECT_FALSE(claim->ActiveInHierarchy());
  EXPECT_TRUE(game.Find(Format("{0}/CompleteStarPanel", kRow))->ActiveInHierarchy());
  EXPECT_EQ(GameServer::GetInstance().player->taskControl->GetLevelTaskDatas(kTulipTerrace)[1]->taskStuta,
            TaskStuta::Received);
}

// The tulip terrace's drags do two of its tasks on the way (two sprig merges, a seedling merge), whose Claim the player
// leaves for later; the winning merge ends the level. Their coin and gift box are not lost with it: they reach the new
// homeland's mailbox with the win, arrive there in mail bubbles as the player gets home, and a restart brings them
// no second time.
TEST(LevelsInPlay, TasksLeftUnclaimedAtTheWinArriveHomeInTheMailOnce) {
  constexpr int kCoin = 20702;
  constexpr int kGiftBox = 20903;
  const PlaytestOptions options{.dataFolder = platform::Files::MakeTemporaryFolder()};
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    ASSERT_EQ(UnclaimedTaskAwards(kTulipTerrace), (std::map<int, int>{{kCoin, 0}, {kCoinStack, 0}, {kGiftBox, 0}}));
    Enter(game, kTulipTerrace);
    WinLevel(game, kTulipTerrace, LevelDrags::AllButTheLast);
    game.Wait(1);
    const TaskList& tasks = GameServer::GetInstance().player->taskControl->GetLevelTaskDatas(kTulipTerrace);
    ASSERT_EQ(tasks.size(), 3u);
    EXPECT_EQ(tasks[0]->taskStuta, TaskStuta::Completed);
    EXPECT_EQ(tasks[2]->taskStuta, TaskStuta::Completed);
    EXPECT_TRUE(game.Find("UILevelTaskView/TaskItem_0/btn_Receive")->ActiveInHierarchy()) << "its Claim shows";
    const std::map<int, int> owed = UnclaimedTaskAwards(kTulipTerrace);
    EXPECT_EQ(owed, (std::map<int, int>{{kCoin, 1}, {kCoinStack, 0}, {kGiftBox, 1}}));

    WinLevel(game, kTulipTerrace, LevelDrags::TheLast);
    game.WaitUntil("the level is won", [] { return IsOpen(UIDefine::UILevelCompleteView); });
    game.Wait(1);
    EXPECT_EQ(UnclaimedTaskAwards(kTulipTerrace), owed) << "the win mails what it ends, once";
    EXPECT_EQ(GameServer::GetInstance().mailPost->CountDropsWaiting(HeroicInstanceLevelID, 9301), 1);
    // The level-up and the new find that the tulip brings are put away as a player does; the win's screen leads home.
    for (int tries = 0; tries < 20 && GameControl::GetCurrentStateId() != GAME_STATE_HEROIC_INSTANCE; ++tries) {
      game.Wait(1.5f);
      for (const char* view :
           {UIDefine::UIIllustrationPopUpNewOneView, UIDefine::UILevelUpView, UIDefine::UILevelCompleteView}) {
        if (!IsOpen(view)) continue;
        game.Tap(Format("{0}/Panel", view));
        break;
      }
    }
    WaitForHome(game);
    game.Wait(2);
    EXPECT_EQ(GameServer::GetInstance().mailPost->CountDropsWaiting(HeroicInstanceLevelID, 9301), 0)
        << "the mail is taken out on arrival";
    EXPECT_EQ(UnclaimedTaskAwards(kTulipTerrace), owed) << "now in mail bubbles on the island";
  });
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    game.Wait(3);
    EXPECT_EQ(UnclaimedTaskAwards(kTulipTerrace), (std::map<int, int>{{kCoin, 1}, {kCoinStack, 0}, {kGiftBox, 1}}));
  });
}

// A task's reward, and what it lets out, standing on the open map: by article.
std::map<int, int> TaskGoodsOnTheBoard() {
  std::map<int, int> goods;
  for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
    const Ptr<NormalArticleData> record = sprite->Record().As<NormalArticleData>();
    if (record && !sprite->MonitorDead() && record->sourceType == SPRITE_SOURCE_TASK_RECEIVE_DROP) {
      ++goods[sprite->TableID()];
    }
  }
  return goods;
}

// Goods on their way to the new homeland: in its mailbox, or in a mail bubble on its map as its save holds it. Of the
// mailbox only the goods that a level task's reward can be are counted: its coins and gift box, and what that holds.
std::map<int, int> MailedHome() {
  constexpr int kMailBubble = 3;
  constexpr int kTaskGoods[] = {20702, 20703, 20903, 20302, 20602, 20802};
  std::map<int, int> goods;
  const GameServer& server = GameServer::GetInstance();
  for (const int article : kTaskGoods) {
    if (const int n = server.mailPost->CountWaiting(HeroicInstanceLevelID, article)) goods[article] += n;
  }
  const Ptr<Persistence::Level> map = server.levelPersist->GetLevel(HeroicInstanceLevelID);
  if (map && map->isLoaded && map->dataController && map->dataController->data) {
    for (const Ptr<BubbleSpriteData>& bubble : map->dataController->data->spriteArchiveData->BubbleDataList) {
      if (bubble->ID != kMailBubble || bubble->IsDroped) continue;
      for (const Ptr<BubbleItemData>& item : bubble->ItemDataList)
        goods[item->ArticleId] += std::max(item->ProductCount, 1);
    }
  }
  return goods;
}

// Claimed in the level, a task's coin and gift box stand on its board until they are tapped, and so does what the
// gift box lets out. Left there at the win, they are the player's all the same: they go to the new homeland's mailbox
// with the win, and a kill once the win is saved brings them home once, in mail bubbles.
TEST(LevelsInPlay, GoodsClaimedInALevelAndLeftOnItsBoardAtTheWinArriveHomeOnce) {
  constexpr int kCoin = 20702;
  constexpr int kGiftBox = 20903;
  const PlaytestOptions options{.dataFolder = platform::Files::MakeTemporaryFolder()};
  const std::filesystem::path owedFile = options.dataFolder / "owed";
  KilledIn([&] {
    Playtest game(options);
    game.Start();
    ASSERT_TRUE(MailedHome().empty());
    Enter(game, kTulipTerrace);
    WinLevel(game, kTulipTerrace, LevelDrags::AllButTheLast);
    game.Wait(1);
    for (const char* row : {"UILevelTaskView/TaskItem_0", "UILevelTaskView/TaskItem_2"}) {
      const Ref<platform::Node> claim = game.Find(Format("{0}/btn_Receive", row));
      ASSERT_TRUE(claim->ActiveInHierarchy()) << row;
      game.TapAt(OnScreen(*claim));
      game.Wait(2);
    }
    ASSERT_EQ(TaskGoodsOnTheBoard(), (std::map<int, int>{{kCoin, 1}, {kGiftBox, 1}}));
    for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
      if (sprite->TableID() != kGiftBox) continue;
      game.Tap(sprite->Coordinate());
      break;
    }
    game.Wait(3);
    const std::map<int, int> owed = TaskGoodsOnTheBoard();
    ASSERT_FALSE(owed.contains(kGiftBox)) << "the gift box is opened";
    int count = 0;
    for (const auto& [article, n] : owed) count += n;
    ASSERT_GE(count, 2) << "the coin and what the gift box let out";

    WinLevel(game, kTulipTerrace, LevelDrags::TheLast);
    game.WaitUntil("the level is won", [] { return IsOpen(UIDefine::UILevelCompleteView); });
    EXPECT_EQ(MailedHome(), owed) << "the win mails what it leaves, once";
    std::string text;
    for (const auto& [article, n] : owed) text += Format("{0} {1}\n", article, n);
    ASSERT_TRUE(platform::Files::Write(owedFile, text));
    game.Wait(2);
    kill(getpid(), SIGKILL);
  });
  std::map<int, int> owed;
  std::istringstream lines(platform::Files::Read(owedFile).value_or(""));
  for (int article = 0, n = 0; lines >> article >> n;) owed[article] = n;
  ASSERT_FALSE(owed.empty());
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    WaitForHome(game);
    game.Wait(3);
    EXPECT_EQ(GameServer::GetInstance().mailPost->CountWaiting(HeroicInstanceLevelID, kCoin), 0)
        << "the mail is taken out on arrival";
    EXPECT_EQ(MailedHome(), owed) << "now in mail bubbles on the island, once";
    EXPECT_GT(Progress().GetLevelStarNum(kTulipTerrace), 0) << "the win outlived the kill";
  });
}

float TimeLeft(int levelId) { return Runs().GetLevelRemainingTime(levelId); }

int Diamonds() { return GameServer::GetInstance().player->coin->Diamond(); }

// A time-limited level counts in and then down; a pausing popup stops the clock. When the time is up, extra time is
// offered once, and buying it adds its seconds for its price; refused, the level is lost and its run ends.
TEST(LevelsInPlay, ATimeLimitedLevelsClockStopsUnderAPopupAndSellsExtraTimeOnce) {
  Playtest game;
  game.Start();
  UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(kTulipDash));
  game.Wait(1);
  game.Tap("UILevelMsgView/btn_Begin");
  game.WaitUntil("the level is open", [] {
    return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL_TIMELIMIT && IsOpen(UIDefine::UITimeLevelCountDownView);
  });
  game.Wait(2.5f);
  EXPECT_EQ(TimeLeft(kTulipDash), 240) << "the count-in takes nothing off";
  game.Wait(2);
  const float running = TimeLeft(kTulipDash);
  EXPECT_LT(running, 240);

  game.Tap("UILevelView/LeftUp/btn_Close");
  game.Wait(1);
  ASSERT_TRUE(IsOpen(UIDefine::UITimeLevelStumpedView));
  const float paused = TimeLeft(kTulipDash);
  game.Wait(2);
  EXPECT_EQ(TimeLeft(kTulipDash), paused) << "the popup stops the clock";
  game.Tap("UITimeLevelStumpedView/CloseBtn");
  game.Wait(1.5f);
  EXPECT_LT(TimeLeft(kTulipDash), paused);

  Runs().SetLevelRemainingTime(kTulipDash, 0.5f);
  game.WaitUntil("the time is up", [] { return IsOpen(UIDefine::UITimeLevelIncreaseTimeView); });
  game.Wait(1);
  const int diamonds = Diamonds();
  ASSERT_GE(diamonds, 10);
  const Vec2 buy = OnScreen(*game.Find("UITimeLevelIncreaseTimeView/btn_BuyTime"));
  game.TapAt(buy);
  // Again at once, as a hurried finger does.
  platform::Input::Press(buy);
  game.Frames(2);
  platform::Input::Release();
  game.Wait(1);
  EXPECT_EQ(Diamonds(), diamonds - 10);
  EXPECT_NEAR(TimeLeft(kTulipDash), 60, 1.5f) << "bought time really adds its seconds";
  EXPECT_FALSE(IsOpen(UIDefine::UITimeLevelIncreaseTimeView));

  Runs().SetLevelRemainingTime(kTulipDash, 0.2f);
  game.WaitUntil("the time is up again", [] { return IsOpen(UIDefine::UITimeLevelIncreaseTimeView); });
  game.Wait(1);
  EXPECT_EQ(TextAt(game, "UITimeLevelIncreaseTimeView/btn_BuyTime/text_Cost"), "20")
      << "the second purchase costs more";
  game.Tap("UITimeLevelIncreaseTimeView/CloseBtn");
  game.WaitUntil("the level is lost", [] { return IsOpen(UIDefine::UILevelCompleteView); });
  EXPECT_FALSE(Runs().LevelActivityLevelIsOnGoing(kTulipDash));
  EXPECT_EQ(Diamonds(), diamonds - 10);
  game.Wait(2);
  game.Tap("UILevelCompleteView/Panel");
  WaitForHome(game);
}

}  // namespace
}  // namespace fern
