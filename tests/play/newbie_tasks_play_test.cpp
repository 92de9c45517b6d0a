#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "account/login_statistics.h"
#include "ads_analytics/obtain_path.h"
#include "articles/work/messages.h"
#include "base/errors.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/bus/subscriptions.h"
#include "core/game_server.h"
#include "core/score/rewarded_score_system.h"
#include "core/score/score_system_control.h"
#include "hud/core/hud_type.h"
#include "hud/messages.h"
#include "merge/normal_article.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_type.h"
#include "platform/app/files.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/text/text_layout.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "sprites/sprite_proxy.h"
#include "tasks/daily/daily_task_control.h"
#include "tasks/growing_back.h"
#include "tasks/newbie/newbie_task_control.h"
#include "tests/support/another_run.h"
#include "tests/support/map_queries.h"
#include "tests/support/widgets_on_map.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

namespace fern {
namespace {

constexpr int kGold = 1013;
constexpr int kDiamonds = 1002;
constexpr Cell kBasket{-4, 2};
constexpr char kPanel[] = "UIDailyTaskView/Panel/Img_Bg/NewbieTaskPanel";

// A short chain whose tasks a tap or two on the basket does: one task in stage 1, two in stage 2, one in stage 7.
std::filesystem::path ShortChain() {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  platform::Files::Write(folder / "tables/table_task_newbietask/tasks.csv",
                         "id,TaskSwPara1,TaskAim,TaskAimPara4,TaskdecKey,TaskTipsKey,Focus,TaskAward1,"
                         "TaskAwardAmount1,TaskAward2,TaskAwardAmount2\n"
                         "30001,1,7,1,新手任务30001,新手任务说明30001,-1,1013,30,-1,-1\n"
                         "30003,2,7,1,新手任务30003,新手任务说明30003,1,1013,40,1002,1\n"
                         "30004,2,7,2,新手任务30004,新手任务说明30004,-1,1013,50,-1,-1\n"
                         "30005,7,7,1,新手任务30005,新手任务说明30005,-1,1013,60,-1,-1\n");
  return folder;
}

bool Open(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

NewbieTaskControl& Newbie() { return *GameServer::GetInstance().player->newbieTaskControl; }

TaskStuta StateOf(int stage, std::string_view id) {
  for (const Ptr<TaskModel>& task : *Newbie().GetTaskModels(stage)) {
    if (task->taskId == id) return task->taskStuta;
  }
  return TaskStuta::Wait;
}

// The score that takes the new homeland to a level.
void RaiseHomeLevelTo(int level) {
  const ScoreSystem& home = *GameServer::GetInstance().player->scoreSystem->scoreSystem_HeroicInstance;
  const int needed = home.GetTargetLevelMinScore(level) - Coins(ToNumber(CoinTypeEnum::Score_Heroic));
  if (needed > 0) {
    CoinHelper::OperationNumber(CoinTypeEnum::Score_Heroic, needed, MonitorOperation::Plus, BI::ObtainPath{0});
  }
}

bool RowShown(Playtest& game, std::string_view id) {
  try {
    const auto row =
        game.Find(std::string(kPanel) + "/TasksPanel/Scroll View/Viewport/Content/TaskItem" + std::string(id));
    return row && row->ActiveInHierarchy();
  } catch (const Error&) {
    return false;
  }
}

// What a level or a tap may bring up over the map, tapped away as a player would: the level's popup, its new recipe,
// the check-in, the chain's tasks and the features that open, until nothing more comes for a while.
void TapAwayPopups(Playtest& game) {
  const std::pair<const char*, const char*> popups[] = {
      {UIDefine::UILevelUpView, "UILevelUpView/Panel"},
      {UIDefine::UINewRecipeView, "UINewRecipeView/BG"},
      {UIDefine::UICheckInView, "UICheckInView/btn_Close"},
      {"UINewHomeCompleteTaskView", "UINewHomeCompleteTaskView/BG"},
      {"UINewHomeCreateTaskView", "UINewHomeCreateTaskView/BG"},
      {UIDefine::UISystemOpenIconFlyView, "UISystemOpenIconFlyView/BG"},
      // An offer pack that a level brings is closed, and one offered only once is given up.
      {UIDefine::UITriggerPackView, "UITriggerPackView/Panel/btn_Close"},
      {UIDefine::UITriggerPackRefusePopUpView, "UITriggerPackRefusePopUpView/Panel/btn_OK"},
      {UIDefine::UIPiggyBankPackView, "UIPiggyBankPackView/Panel/btn_Close"},
      {UIDefine::UIThreeDaysValuePackView, "UIThreeDaysValuePackView/Panel/btn_Close"},
      {UIDefine::UIBuyThreeGetOneFreePackView, "UIBuyThreeGetOneFreePackView/Panel/btn_Close"},
      {UIDefine::UIPermanentThreePacksView, "UIPermanentThreePacksView/Panel/btn_Close"},
      {UIDefine::UISpecialOfferView, "UISpecialOfferView/Panel/btn_Close"},
  };
  for (int quiet = 0, turn = 0; quiet < 3 && turn < 40; ++turn) {
    bool any = false;
    for (const auto& [view, tap] : popups) {
      if (!Open(view)) continue;
      any = true;
      game.Wait(1.5f);
      if (Open(view)) game.Tap(tap);
      game.Wait(1.5f);
    }
    quiet = any ? 0 : quiet + 1;
    if (!any) game.Wait(1);
  }
}

void TapTheBasket(Playtest& game) {
  TapAwayPopups(game);
  game.Tap(kBasket);
  game.Wait(1);
  TapAwayPopups(game);
}

void Claim(Playtest& game, std::string_view id) {
  const std::string button = std::string(kPanel) + "/TasksPanel/Scroll View/Viewport/Content/TaskItem" +
                             std::string(id) + "/BtnsPanel/btn_Received";
  game.Tap(button);
  try {
    game.Tap(button);  // a second tap at once finds it claimed
  } catch (const Error&) {
  }
  game.Wait(1);
}

// The chain opens at home level 2, and the stages come with their levels; a stage above waits for its level.
TEST(NewbieTasksInPlay, TheChainOpensWithItsStagesTheTabPaysEachTaskOnceAndTheLastPaysTheGift) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  const std::filesystem::path content = ShortChain();
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .content = content});
    game.Start();
    game.Wait(2);
    ASSERT_FALSE(Newbie().IsOpen()) << "shut below home level 2";
    RaiseHomeLevelTo(2);
    TapAwayPopups(game);
    ASSERT_TRUE(Newbie().IsOpen()) << "open from home level 2";
    RaiseHomeLevelTo(6);
    TapAwayPopups(game);
    ASSERT_NE(Newbie().GetTaskModels(2), nullptr) << "stage 2 is open at home level 6";
    EXPECT_EQ(Newbie().GetTaskModels(7), nullptr) << "stage 7 waits for level 7";

    TapTheBasket(game);
    TapTheBasket(game);
    EXPECT_EQ(StateOf(2, "30003"), TaskStuta::Completed);
    EXPECT_EQ(StateOf(2, "30004"), TaskStuta::Completed);

    game.Tap("UIDailyTaskGateView/Panel/LeftUp/btn_DailyTask");
    game.WaitUntil("the window", [] { return Open(UIDefine::UIDailyTaskView); }, 5);
    game.Wait(1);
    game.Tap("UIDailyTaskView/Panel/Img_Bg/ImgTitleBg/BtnsPanel/NewbietaskBtnPanel");
    game.Wait(0.5f);
    EXPECT_TRUE(game.Find(kPanel)->ActiveInHierarchy()) << "its tab shows the chain";
    EXPECT_TRUE(RowShown(game, "30001")) << "it opens on the first stage with something to claim";

    game.Tap(std::string(kPanel) + "/BtnsPanel/Btn_1/btn_Lv");
    game.Wait(0.5f);
    EXPECT_TRUE(RowShown(game, "30003"));
    EXPECT_TRUE(RowShown(game, "30004"));
    EXPECT_FALSE(RowShown(game, "30001"));

    const int gold = Coins(kGold);
    const int diamonds = Coins(kDiamonds);
    Claim(game, "30003");
    EXPECT_EQ(Coins(kGold), gold + 40);
    EXPECT_EQ(Coins(kDiamonds), diamonds + 1);
    Claim(game, "30004");
    EXPECT_EQ(Coins(kGold), gold + 90);
    EXPECT_EQ(StateOf(2, "30003"), TaskStuta::Received);
    EXPECT_TRUE(Newbie().LevelAllTaskIsComplete(2));

    game.Tap(std::string(kPanel) + "/BtnsPanel/Btn_0/btn_Lv");
    game.Wait(0.5f);
    Claim(game, "30001");
    EXPECT_EQ(Coins(kGold), gold + 120);
    EXPECT_TRUE(Open(UIDefine::UIDailyTaskView)) << "stage 7 still waits: no gift yet";
    game.Quit();
  });
  Playtest game({.dataFolder = folder, .content = content});
  game.Start();
  game.Wait(2);
  EXPECT_EQ(StateOf(2, "30004"), TaskStuta::Received) << "the claims were kept";
  RaiseHomeLevelTo(7);
  TapAwayPopups(game);
  game.Wait(1);
  TapTheBasket(game);
  game.Tap("UIDailyTaskGateView/Panel/LeftUp/btn_DailyTask");
  game.WaitUntil("the window", [] { return Open(UIDefine::UIDailyTaskView); }, 5);
  game.Wait(1);
  game.Tap("UIDailyTaskView/Panel/Img_Bg/ImgTitleBg/BtnsPanel/NewbietaskBtnPanel");
  game.Wait(0.5f);
  const int gold = Coins(kGold);
  const int diamonds = Coins(kDiamonds);
  Claim(game, "30005");
  EXPECT_FALSE(Open(UIDefine::UIDailyTaskView)) << "the gift closes the window";
  // The map's reward popup lists the gift and credits it as its opening ends.
  game.WaitUntil("the gift's popup", [] { return Open(UIDefine::UIRenovationTaskRewardView); }, 10);
  EXPECT_TRUE(game.Find("UIRenovationTaskRewardView/Panel/RewardPanel/item")->ActiveInHierarchy());
  game.Wait(3);
  EXPECT_EQ(Coins(kGold), gold + 60 + 200) << "the task, then the gift's gold";
  EXPECT_EQ(Coins(kDiamonds), diamonds + 20) << "and the gift's diamonds, once";
  EXPECT_FALSE(Newbie().RunTimeData().finalGiftOwed);
  game.Tap("UIRenovationTaskRewardView/BG");
  game.Wait(1);
  EXPECT_FALSE(Open(UIDefine::UIRenovationTaskRewardView));
  EXPECT_EQ(Coins(kGold), gold + 60 + 200) << "closing pays nothing more";
}

// Before the day's tasks open, the button leads to the starter tasks. The day's tasks are drawn all the same,
// untouched, but they are not behind it: the button shows no red dot for them, while the starter tasks' progress shows.
TEST(NewbieTasksInPlay, TheStarterTasksButtonShowsNoRedDotForTheDaysTasksThatAreNotOpen) {
  Playtest game({.content = ShortChain()});
  game.Start();
  game.Wait(2);
  RaiseHomeLevelTo(2);
  TapAwayPopups(game);
  ASSERT_TRUE(Newbie().IsOpen());
  const DailyTaskControl& daily = *GameServer::GetInstance().player->dailyTaskControl;
  ASSERT_FALSE(daily.RunTimeData().isOpen);
  ASSERT_TRUE(daily.HasUnCompleteTask()) << "the day's tasks are drawn while they are shut";
  const auto shown = [&](std::string_view part) {
    return game.Find(std::string("UIDailyTaskGateView/Panel/LeftUp/") + std::string(part))->ActiveInHierarchy();
  };
  EXPECT_TRUE(shown("btn_DailyTask/img_Icon_Newbie"));
  EXPECT_FALSE(shown("img_RedPoint"));
  EXPECT_FALSE(shown("img_GreenPoint")) << "nothing to claim yet";
  // A done task is worth a dot: the green one, as before.
  TapTheBasket(game);
  EXPECT_TRUE(shown("img_GreenPoint"));
  EXPECT_FALSE(shown("img_RedPoint"));
}

// A Go with nothing on the island to point at, as a pine felled and still growing back, says so as it closes the
// window, rather than closing it without a word.
TEST(NewbieTasksInPlay, AGoThatFindsNothingSaysSo) {
  Playtest game({.content = ShortChain()});
  game.Start();
  game.Wait(2);
  RaiseHomeLevelTo(6);
  TapAwayPopups(game);
  ASSERT_TRUE(Newbie().IsOpen());
  game.Tap("UIDailyTaskGateView/Panel/LeftUp/btn_DailyTask");
  game.WaitUntil("the window", [] { return Open(UIDefine::UIDailyTaskView); }, 5);
  game.Wait(1);
  game.Tap("UIDailyTaskView/Panel/Img_Bg/ImgTitleBg/BtnsPanel/NewbietaskBtnPanel");
  game.Wait(0.5f);
  game.Tap(std::string(kPanel) + "/BtnsPanel/Btn_1/btn_Lv");
  game.Wait(0.5f);
  ASSERT_TRUE(RowShown(game, "30003"));

  Object listener;
  std::vector<std::string> toasts;
  Subscriptions subscriptions;
  subscriptions.Add(MSG_UI_TIPSBAR_SHOW, {&listener, [&toasts](std::string text) { toasts.push_back(text); }});
  // This chain's felling task points at an article that no map holds.
  game.Tap(std::string(kPanel) + "/TasksPanel/Scroll View/Viewport/Content/TaskItem30003/BtnsPanel/btn_Go");
  game.Wait(0.5f);
  EXPECT_FALSE(Open(UIDefine::UIDailyTaskView));
  EXPECT_EQ(toasts, std::vector<std::string>{Localize("任务前往无目标飘字")});
}

// The felled pine is a stump that grows a new pine: the felling task's Go leads to the stump, and says that it grows
// back there, rather than that there is none. The reaped-out wheat grows back in its tilled soil in the same way.
TEST(NewbieTasksInPlay, AGoForAPineThatGrowsBackLeadsToItsStump) {
  constexpr int kPine = 60106;
  constexpr int kStump = 60107;
  const std::filesystem::path content = ShortChain();
  platform::Files::Write(content / "tables/table_task_newbietask/tasks.csv",
                         "id,TaskSwPara1,TaskAim,TaskAimPara4,TaskdecKey,TaskTipsKey,Focus,FocusName,TaskAward1,"
                         "TaskAwardAmount1,TaskAward2,TaskAwardAmount2\n"
                         "30001,1,7,1,新手任务30001,新手任务说明30001,-1,-1,1013,30,-1,-1\n"
                         "30003,2,7,1,新手任务30003,新手任务说明30003,1,60106,1013,40,1002,1\n"
                         "30004,2,7,2,新手任务30004,新手任务说明30004,-1,-1,1013,50,-1,-1\n");
  Playtest game({.content = content});
  game.Start();
  game.Wait(2);
  EXPECT_EQ(GrowsBackInto(kPine), std::vector<int64_t>{kStump});
  EXPECT_EQ(GrowsBackInto(60103), std::vector<int64_t>{60104}) << "the wheat patch grows back in its tilled soil";
  EXPECT_EQ(GrowsBackInto(30301), std::vector<int64_t>{}) << "the Market Bags grow back from nothing";

  RaiseHomeLevelTo(6);
  TapAwayPopups(game);
  ASSERT_TRUE(Newbie().IsOpen());
  SpriteProxy& sprites = *GameServer::GetInstance().spriteProxy;
  for (const Ptr<NormalArticle>& pine : sprites.GetSprites<NormalArticle>(kPine))
    sprites.RemoveSprite(pine->SpriteID(), false);
  game.Put(kStump, {0, 0});
  game.Wait(1);
  const std::vector<Ptr<NormalArticle>> stumps = sprites.GetSprites<NormalArticle>(kStump);
  ASSERT_EQ(stumps.size(), 1u);

  game.Tap("UIDailyTaskGateView/Panel/LeftUp/btn_DailyTask");
  game.WaitUntil("the window", [] { return Open(UIDefine::UIDailyTaskView); }, 5);
  game.Wait(1);
  game.Tap("UIDailyTaskView/Panel/Img_Bg/ImgTitleBg/BtnsPanel/NewbietaskBtnPanel");
  game.Wait(0.5f);
  game.Tap(std::string(kPanel) + "/BtnsPanel/Btn_1/btn_Lv");
  game.Wait(0.5f);
  ASSERT_TRUE(RowShown(game, "30003"));

  Object listener;
  std::vector<std::string> toasts;
  std::vector<int> pointedAt;
  Subscriptions subscriptions;
  subscriptions.Add(MSG_UI_TIPSBAR_SHOW, {&listener, [&toasts](std::string text) { toasts.push_back(text); }});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_SHOW_ARROW, {&listener, [&](int sprite, bool, float, float, float, std::string) {
                                                     pointedAt.push_back(sprite);
                                                   }});
  game.Tap(std::string(kPanel) + "/TasksPanel/Scroll View/Viewport/Content/TaskItem30003/BtnsPanel/btn_Go");
  game.Wait(0.5f);
  EXPECT_FALSE(Open(UIDefine::UIDailyTaskView));
  if (const char* shots = std::getenv("FERN_SHOTS")) game.Shot(std::filesystem::path(shots) / "go_to_the_stump.png");
  EXPECT_EQ(pointedAt, std::vector<int>{stumps.front()->SpriteID()}) << "the arrow stands over the stump";
  EXPECT_EQ(toasts, std::vector<std::string>{Localize("任务前往正在长回")});
}

// On a small window the starter tasks' window shrinks as one: its progress, bar and gift still stand inside the
// frame, 60 in from its sides as every window's content does, and not across its right-hand border.
TEST(NewbieTasksInPlay, TheProgressBarAndGiftStandInsideTheWindowsFrame) {
  const auto rectOf = [](const platform::Node& node) {
    const platform::RectLayout* layout = platform::RectLayout::Of(node);
    const Rect local = layout->LocalRect();
    const Vec2 low = layout->LocalToScreen(local.Min());
    const Vec2 high = layout->LocalToScreen(local.Max());
    return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
  };
  for (const Cell window : {Cell{1024, 640}, Cell{1024, 768}}) {
    InAnotherRun([&] {
      SCOPED_TRACE(std::to_string(window.x) + "x" + std::to_string(window.y));
      platform::Screen::SetWindowSize(window.x, window.y);
      Playtest game({.content = ShortChain()});
      game.Start();
      game.Wait(2);
      RaiseHomeLevelTo(6);
      TapAwayPopups(game);
      ASSERT_TRUE(Newbie().IsOpen());
      game.Tap("UIDailyTaskGateView/Panel/LeftUp/btn_DailyTask");
      game.WaitUntil("the window", [] { return Open(UIDefine::UIDailyTaskView); }, 5);
      game.Wait(1);
      game.Tap("UIDailyTaskView/Panel/Img_Bg/ImgTitleBg/BtnsPanel/NewbietaskBtnPanel");
      game.Wait(0.5f);
      const Ref<platform::Node> frame = game.Find("UIDailyTaskView/Panel/Img_Bg");
      ASSERT_TRUE(frame);
      const Rect bg = rectOf(*frame);
      // The frame's own width, 1500, as the screen shows it.
      const float inset = 60 * bg.width / 1500;
      const Rect inside{bg.x + inset, bg.y + inset, bg.width - 2 * inset, bg.height - 2 * inset};
      for (const char* part : {"text_ProgressTittle", "text_Progress", "Slider", "btn_Gift"}) {
        const Ref<platform::Node> node = game.Find(std::string(kPanel) + "/GiftPanel/" + part);
        ASSERT_TRUE(node && node->ActiveInHierarchy()) << part;
        const Rect at = rectOf(*node);
        EXPECT_LE(at.Max().x, inside.Max().x) << part << " ends at " << at.Max().x << ", the frame at " << bg.Max().x;
        EXPECT_GE(at.x, inside.x) << part;
      }
      const Ref<platform::Node> tasks = game.Find(std::string(kPanel) + "/TasksPanel");
      const Ref<platform::Node> bar = game.Find(std::string(kPanel) + "/GiftPanel/Slider");
      EXPECT_LE(rectOf(*tasks).Max().x, rectOf(*bar).x) << "the bar stands clear of the tasks";
      if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
        game.Shot(std::filesystem::path(shots) / ("starter_tasks_" + std::to_string(window.y) + ".png"));
      }
    });
  }
}

// On the smallest window a starter task's card writes what the task asks at nearly the card's own size, in both
// languages: a long text would shrink until it was hard to read.
TEST(NewbieTasksInPlay, EachStarterTasksWordsStandNearTheCardsOwnSizeOnTheSmallestWindow) {
  platform::Screen::SetWindowSize(1024, 640);
  Playtest game;
  game.Start();
  game.Wait(2);
  RaiseHomeLevelTo(6);
  TapAwayPopups(game);
  ASSERT_TRUE(Newbie().IsOpen());
  game.Tap("UIDailyTaskGateView/Panel/LeftUp/btn_DailyTask");
  game.WaitUntil("the window", [] { return Open(UIDefine::UIDailyTaskView); }, 5);
  game.Wait(1);
  game.Tap("UIDailyTaskView/Panel/Img_Bg/ImgTitleBg/BtnsPanel/NewbietaskBtnPanel");
  game.Wait(0.5f);
  const Ref<platform::Node> content = game.Find(std::string(kPanel) + "/TasksPanel/Scroll View/Viewport/Content");
  Ref<platform::Node> card;
  for (const Ref<platform::Node>& row : content->ChildList()) {
    if (row->ActiveInHierarchy()) card = row;
  }
  ASSERT_TRUE(card) << "a task's card";
  for (const char* path : {"text_Desc_Default", "text_Desc_Complete"}) {
    const Ref<platform::Node> node = card->Find(path);
    ASSERT_TRUE(node) << path;
    const Ref<platform::Text> text = node->GetComponent<platform::Text>();
    ASSERT_TRUE(text) << path;
    for (const LanguageType language : {LanguageType::EN, LanguageType::CN}) {
      Localization::GetInstance().SetLanguage(language);
      for (int stage = 1; stage <= NewbieTaskControl::kStages; ++stage) {
        const TaskList* tasks = Newbie().GetTaskModels(stage);
        if (!tasks) continue;
        for (const Ptr<TaskModel>& task : *tasks) {
          const std::string words =
              Localization::GetInstance().Format(TableRow("table_task_newbietask", task->taskId).Text("TaskTipsKey"));
          text->SetText(words);
          EXPECT_GE(text->Layout().FontSize(), text->FontSize() * 7 / 8) << path << ": " << words;
        }
      }
    }
  }
  Localization::GetInstance().SetLanguage(LanguageType::EN);
}

// The day's tasks write their names at one size, in both languages: a short name stood out larger than its
// neighbours when each name took the largest size that it fitted at, and a long one takes a second line instead.
TEST(NewbieTasksInPlay, TheDaysTasksWriteEveryNameAtOneSize) {
  platform::Screen::SetWindowSize(1024, 640);
  Playtest game;
  game.Start();
  game.Wait(2);
  RaiseHomeLevelTo(12);
  TapAwayPopups(game);
  ASSERT_TRUE(GameServer::GetInstance().player->dailyTaskControl->RunTimeData().isOpen);
  game.Tap("UIDailyTaskGateView/Panel/LeftUp/btn_DailyTask");
  game.WaitUntil("the window", [] { return Open(UIDefine::UIDailyTaskView); }, 5);
  game.Wait(1);
  const Ref<platform::Node> tab = game.Find("UIDailyTaskView/Panel/Img_Bg/ImgTitleBg/BtnsPanel/DailytaskBtnPanel");
  if (tab->ActiveInHierarchy()) game.Tap("UIDailyTaskView/Panel/Img_Bg/ImgTitleBg/BtnsPanel/DailytaskBtnPanel");
  game.Wait(0.5f);
  const Ref<platform::Node> content =
      game.Find("UIDailyTaskView/Panel/Img_Bg/DailytaskPanel/DailyTasks/Scroll View/Viewport/Content");
  std::vector<Ref<platform::Text>> names;
  for (const Ref<platform::Node>& row : content->ChildList()) {
    if (!row->ActiveInHierarchy()) continue;
    for (const char* path : {"Bg/text_Desc", "Bg/Bg_Complete/text_Desc_Complete"}) {
      const Ref<platform::Node> node = row->Find(path);
      ASSERT_TRUE(node) << path;
      names.push_back(node->GetComponent<platform::Text>());
      ASSERT_TRUE(names.back()) << path;
    }
  }
  ASSERT_GE(names.size(), 4u) << "the day's rows";
  const float size = names.front()->FontSize();
  for (const Ref<platform::Text>& text : names) EXPECT_FLOAT_EQ(text->FontSize(), size) << "every row's own size";
  // Each name of the table, in either language, keeps that size, whichever row it lands in.
  const Ref<platform::Text>& text = names.front();
  for (const LanguageType language : {LanguageType::EN, LanguageType::CN}) {
    Localization::GetInstance().SetLanguage(language);
    for (const TableRow& row : TableRow::All("table_task_everyday")) {
      const std::string words = Localization::GetInstance().Format(row.Text("TaskTipsKey"));
      text->SetText(words);
      EXPECT_FLOAT_EQ(text->Layout().FontSize(), size) << words;
    }
  }
  Localization::GetInstance().SetLanguage(LanguageType::EN);
}

// A kill after the chain's last claim, while the final gift's popup is still opening, leaves the gift owed: the next
// load shows the popup again, which credits it once.
TEST(NewbieTasksInPlay, AKillWhileTheFinalGiftOpensLeavesItOwedAndTheNextLoadCreditsItOnce) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  const std::filesystem::path content = platform::Files::MakeTemporaryFolder();
  platform::Files::Write(content / "tables/table_task_newbietask/tasks.csv",
                         "id,TaskSwPara1,TaskAim,TaskAimPara4,TaskdecKey,TaskTipsKey,Focus,TaskAward1,"
                         "TaskAwardAmount1,TaskAward2,TaskAwardAmount2\n"
                         "30001,1,7,1,新手任务30001,新手任务说明30001,-1,1013,30,-1,-1\n");
  const std::filesystem::path before = folder / "coins_before";
  KilledIn([&] {
    Playtest game({.dataFolder = folder, .content = content});
    game.Start();
    game.Wait(2);
    RaiseHomeLevelTo(2);
    TapAwayPopups(game);
    TapTheBasket(game);
    game.Tap("UIDailyTaskGateView/Panel/LeftUp/btn_DailyTask");
    game.WaitUntil("the window", [] { return Open(UIDefine::UIDailyTaskView); }, 5);
    game.Wait(1);
    platform::Files::Write(before, std::to_string(Coins(kGold)) + " " + std::to_string(Coins(kDiamonds)));
    game.Tap(std::string(kPanel) + "/TasksPanel/Scroll View/Viewport/Content/TaskItem30001/BtnsPanel/btn_Received");
    game.Frames(2);  // the claim is saved, and the gift's popup has credited nothing
    std::fflush(nullptr);
    kill(getpid(), SIGKILL);
  });
  const std::string coins = *platform::Files::Read(before);
  const int gold = std::stoi(coins);
  const int diamonds = std::stoi(coins.substr(coins.find(' ') + 1));
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .content = content});
    game.Start();
    EXPECT_EQ(Coins(kGold), gold + 30) << "the claim was kept";
    EXPECT_EQ(StateOf(1, "30001"), TaskStuta::Received);
    game.WaitUntil("the owed gift's popup", [] { return Open(UIDefine::UIRenovationTaskRewardView); }, 10);
    game.Wait(3);
    EXPECT_EQ(Coins(kGold), gold + 30 + 200);
    EXPECT_EQ(Coins(kDiamonds), diamonds + 20);
    game.Tap("UIRenovationTaskRewardView/BG");
    game.Wait(1);
    game.Quit();
  });
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .content = content});
    game.Start();
    game.Wait(3);
    EXPECT_FALSE(Open(UIDefine::UIRenovationTaskRewardView)) << "nothing is owed any more";
    EXPECT_FALSE(Newbie().RunTimeData().finalGiftOwed);
    EXPECT_EQ(Coins(kGold), gold + 30 + 200) << "credited once";
    EXPECT_EQ(Coins(kDiamonds), diamonds + 20);
  });
}

// A task of days logged in that comes with a new table counts the days already played, up to its target.
TEST(NewbieTasksInPlay, ALoginDaysTaskAddedLaterCountsTheDaysAlreadyPlayed) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  const std::filesystem::path before = platform::Files::MakeTemporaryFolder();
  platform::Files::Write(before / "tables/table_system_open/tasks.csv", "id,OpenExpression\n218,0\n");
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .content = before});
    game.Start();
    game.WaitUntil("the feature's popup", [] { return Open(UIDefine::UISystemOpenIconFlyView); }, 10);
    game.Wait(1.5f);
    game.Tap("UISystemOpenIconFlyView/BG");
    game.Wait(3);
    EXPECT_TRUE(Newbie().IsOpen());
    game.Away(86400);
    game.Wait(2);
    game.Away(86400);
    game.Wait(2);
    game.Quit();
  });
  const std::filesystem::path after = platform::Files::MakeTemporaryFolder();
  platform::Files::Write(after / "tables/table_system_open/tasks.csv", "id,OpenExpression\n218,0\n");
  platform::Files::Write(after / "tables/table_task_newbietask/tasks.csv",
                         "id,TaskSwPara1,TaskAim,TaskAimPara4,TaskdecKey,TaskTipsKey\n"
                         "30006,1,28,2,新手任务30006,新手任务说明30006\n"
                         "30007,1,28,9,新手任务30006,新手任务说明30006\n");
  Playtest game({.dataFolder = folder, .content = after});
  game.Start();
  game.Wait(2);
  ASSERT_TRUE(Newbie().IsOpen());
  ASSERT_NE(Newbie().GetTaskModels(1), nullptr);
  const int days = GameServer::GetInstance().loginStatistics->LoginDays();
  ASSERT_GE(days, 3) << "three days played";
  const auto owned = [](std::string_view id) {
    for (const Ptr<TaskModel>& task : *Newbie().GetTaskModels(1)) {
      if (task->taskId == id) return task->taskOwnedNum;
    }
    return -1;
  };
  EXPECT_EQ(owned("30006"), 2) << "never above the target";
  EXPECT_EQ(StateOf(1, "30006"), TaskStuta::Completed);
  EXPECT_EQ(owned("30007"), days);
  EXPECT_EQ(StateOf(1, "30007"), TaskStuta::Initiated);
}

// The chain's merge task counts every merge of three or more, whatever merges: three merges of seedlings end it.
TEST(NewbieTasksInPlay, TheMergeTaskCountsEachMerge) {
  Playtest game;
  game.Start();
  game.Wait(2);
  RaiseHomeLevelTo(2);
  TapAwayPopups(game);
  ASSERT_TRUE(Newbie().IsOpen());
  const auto merge = [] {
    for (const Ptr<TaskModel>& task : *Newbie().GetTaskModels(1)) {
      if (task->taskId == "30002") return task;
    }
    return Ptr<TaskModel>();
  };
  ASSERT_TRUE(merge()) << "the first stage has the merge task";
  for (int round = 1; round <= 3; ++round) {
    const Cell row = FreeRowStart(3);
    for (int x = 0; x < 3; ++x) game.Put(20101, row + Cell(x, 0));
    game.Drag(row + Cell(2, 0), row + Cell(1, 0));
    game.Wait(1.5f);
    TapAwayPopups(game);
    EXPECT_EQ(std::min(merge()->taskOwnedNum, 3), round) << "after merge " << round;
  }
  EXPECT_EQ(merge()->taskStuta, TaskStuta::Completed);
}

// "Tap sources 5 times" counts the taps on sources, as it says: a served dish that is tapped for its pay, or a coin
// tapped into the purse, drops something too, and does not count.
TEST(NewbieTasksInPlay, TheSourcesTaskCountsTapsOnSourcesAndNotOnADishOrACoin) {
  constexpr int kBerryPorridge = 118001;
  constexpr int kCopperCoin = 20701;
  Playtest game;
  game.Start();
  game.Wait(2);
  RaiseHomeLevelTo(2);
  TapAwayPopups(game);
  ASSERT_TRUE(Newbie().IsOpen());
  const auto taps = [] {
    for (const Ptr<TaskModel>& task : *Newbie().GetTaskModels(1)) {
      if (task->taskId == "30001") return task;
    }
    return Ptr<TaskModel>();
  };
  ASSERT_TRUE(taps()) << "the first stage has the task of tapping sources";
  for (const int tableId : {kBerryPorridge, kCopperCoin}) {
    const Cell cell = FreeRowStart(1);
    game.Put(tableId, cell);
    game.Tap(cell);
    game.Wait(1.5f);
    TapAwayPopups(game);
    EXPECT_EQ(TableIdAt(cell), 0) << tableId << " was tapped and used up";
    EXPECT_EQ(taps()->taskOwnedNum, 0) << "after a tap on " << tableId;
  }
  TapTheBasket(game);
  EXPECT_EQ(taps()->taskOwnedNum, 1) << "after a tap on the garden basket";
}

// "Reap crops" counts the reaps of the wheat as the player does them, by a tap on the bubble over the ripe patch:
// each reap counts once, and nothing else that is taken from an article does.
TEST(NewbieTasksInPlay, TheReapingTaskCountsEachReapOfTheWheatByItsBubble) {
  constexpr int kWheatPatch = 60103;
  Playtest game;
  game.Start();
  game.Wait(2);
  RaiseHomeLevelTo(3);
  TapAwayPopups(game);
  ASSERT_TRUE(Newbie().IsOpen());
  ASSERT_NE(Newbie().GetTaskModels(3), nullptr) << "stage 3 is open at home level 3";
  const auto reaps = [] {
    for (const Ptr<TaskModel>& task : *Newbie().GetTaskModels(3)) {
      if (task->taskId == "30005") return task;
    }
    return Ptr<TaskModel>();
  };
  ASSERT_TRUE(reaps()) << "the third stage has the reaping task";
  ASSERT_EQ(reaps()->taskOwnedNum, 0);
  const std::vector<Ptr<NormalArticle>> patches =
      GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(kWheatPatch);
  ASSERT_EQ(patches.size(), 1u) << "the meadow's wheat patch";
  const Cell wheat = patches.front()->Coordinate();
  // A worker's collecting from something else is not a reap.
  const std::vector<Ptr<NormalArticle>> baskets =
      GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(30101);
  ASSERT_FALSE(baskets.empty()) << "the garden basket";
  Notify(MSG_NA_COLLECTED, baskets.front()->SpriteID());
  EXPECT_EQ(reaps()->taskOwnedNum, 0) << "after a collection from the basket";
  for (int reap = 1; reap <= 3; ++reap) {
    game.WaitUntil("the ripe wheat's bubble", [&] { return WidgetShowing(wheat, HUDType::IconMark_Heroic); }, 90);
    TapWidget(game, wheat, HUDType::IconMark_Heroic, "");
    game.Wait(1);
    TapAwayPopups(game);
    EXPECT_FALSE(WidgetShowing(wheat, HUDType::IconMark_Heroic)) << "reaped, it grows again";
    EXPECT_EQ(reaps()->taskOwnedNum, reap) << "after reap " << reap;
  }
  EXPECT_EQ(reaps()->taskStuta, TaskStuta::Completed);
}

// "Fell trees" says to tap an old pine, and counts the pines felled: clearing a driftwood heap on the tide pools, or
// a bramble in the berry grove, is a felling too, and does not count.
TEST(NewbieTasksInPlay, TheFellingTaskCountsTheOldPinesAndNotDriftwoodOrBrambles) {
  constexpr int kOldPine = 60106;
  constexpr int kDriftwoodHeap = 50401;
  constexpr int kBramble = 50901;
  Playtest game;
  game.Start();
  game.Wait(2);
  RaiseHomeLevelTo(2);
  TapAwayPopups(game);
  ASSERT_TRUE(Newbie().IsOpen());
  ASSERT_NE(Newbie().GetTaskModels(2), nullptr) << "stage 2 is open at home level 2";
  const auto fellings = [] {
    for (const Ptr<TaskModel>& task : *Newbie().GetTaskModels(2)) {
      if (task->taskId == "30003") return task;
    }
    return Ptr<TaskModel>();
  };
  ASSERT_TRUE(fellings()) << "the second stage has the felling task";
  for (const int tableId : {kDriftwoodHeap, kBramble}) {
    const Ptr<BaseSprite> heap = game.Put(tableId, FreeRowStart(1));
    ASSERT_TRUE(heap);
    Notify(MSG_LOP_ENTER_LOPPING_DONE_STATUS, heap->SpriteID(), false);
    EXPECT_EQ(fellings()->taskOwnedNum, 0) << "after clearing " << tableId;
  }
  const std::vector<Ptr<NormalArticle>> pines =
      GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(kOldPine);
  ASSERT_FALSE(pines.empty()) << "the meadow's old pine";
  for (int felling = 1; felling <= 2; ++felling) {
    Notify(MSG_LOP_ENTER_LOPPING_DONE_STATUS, pines.front()->SpriteID(), false);
    EXPECT_EQ(fellings()->taskOwnedNum, felling) << "after felling " << felling;
  }
  EXPECT_EQ(fellings()->taskStuta, TaskStuta::Completed);
}

}  // namespace
}  // namespace fern
