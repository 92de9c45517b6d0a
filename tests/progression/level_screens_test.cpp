#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "ads_analytics/obtain_path.h"
#include "ai/energy/physical_proxy.h"
#include "checkin_mail/mail_post_controller.h"
#include "config/localization.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/time/time_helper.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/player_data_helper.h"
#include "platform/audio/mixer.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "progression/level_control.h"
#include "progression/messages.h"
#include "progression/views/ui_hero_coin_bar_view.h"
#include "progression/views/ui_level_complete_model.h"
#include "progression/views/ui_level_complete_view.h"
#include "progression/views/ui_level_view.h"
#include "progression/views/ui_time_level_reward_view.h"
#include "ranking/level_activity_control.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {
namespace {

constexpr int kLevel = 201;

UIManager& Views() { return UIManager::GetInstance(); }
Player& ThePlayer() { return *GameServer::GetInstance().player; }
LevelActivityControl& Runs() { return *ThePlayer().levelActivityControl; }

std::string TextOf(std::string_view view, std::string_view path) {
  return std::string(Views().GetPanelView(view)->Get<platform::Text>(path)->GetText());
}

UILevelView& OpenLevelScreen(MapGame& game) {
  Runs().SetOnGoingLevel(true, kLevel);
  Views().Open(UIDefine::UILevelView, Make<UILevelModel>(kLevel));
  game.Frames(2);
  return *Views().GetPanelView<UILevelView>(UIDefine::UILevelView);
}

Vec2 OnScreen(const platform::Node& node) {
  const platform::RectLayout* rect = platform::RectLayout::Of(node);
  return Vec2(Views().UICamera()->WorldToScreenPoint(Vec3(rect->WorldBounds().Center(), 0)));
}

bool Played(std::string_view clip) {
  return std::ranges::any_of(Playtest::Sounds(), [clip](const platform::Cue& cue) { return cue.clip == clip; });
}

TEST(LevelScreen, ItsTimerStopsForEveryPauseUntilEachIsResumed) {
  MapGame game;
  OpenLevelScreen(game);
  game.Wait(1);
  const float running = Runs().GetLevelCurrUseTime(kLevel);
  EXPECT_NEAR(running, 1, 0.1f);
  Notify(MSG_GAME_PAUSE, true);
  Notify(MSG_GAME_PAUSE, true);
  game.Wait(1);
  Notify(MSG_GAME_PAUSE, false);
  game.Wait(1);
  EXPECT_EQ(Runs().GetLevelCurrUseTime(kLevel), running) << "two pauses need two resumes";
  Notify(MSG_GAME_PAUSE, false);
  game.Wait(1);
  EXPECT_NEAR(Runs().GetLevelCurrUseTime(kLevel), running + 1, 0.1f);
}

// From the saved 120 to 620: a large gap closes by a share of itself each frame, a small one at a hundred points a
// second; it never overshoots and ends on the score.
TEST(LevelScreen, TheScoreCountsUpToTheNewScoreWithoutOvershooting) {
  MapGame game;
  ThePlayer().levelControl->SetOnGoingScoreNum(kLevel, 120);
  UILevelView& screen = OpenLevelScreen(game);
  EXPECT_EQ(TextOf(UIDefine::UILevelView, "Panel/LeftUp/img_bg/text_Num"), "120");
  Notify(MSG_LEVEL_SCOREADDEDSHOW, 620);
  int shown = screen.ScoreShown();
  game.Frames(1);
  EXPECT_NEAR(screen.ScoreShown() - shown, 500 / 30, 2);
  for (int frame = 0; frame < 300 && screen.ScoreShown() != 620; ++frame) {
    shown = screen.ScoreShown();
    game.Frames(1);
    ASSERT_GE(screen.ScoreShown(), shown);
    ASSERT_LE(screen.ScoreShown(), 620);
  }
  EXPECT_EQ(TextOf(UIDefine::UILevelView, "Panel/LeftUp/img_bg/text_Num"), "620");
}

// What a widget covers on the screen, y down from the top.
struct Box {
  float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;

  bool Overlaps(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

Box BoxOf(const platform::Node& node) {
  Box box;
  for (const Vec3 corner : platform::RectLayout::Of(node)->WorldCorners()) {
    const Vec3 point = Views().UICamera()->WorldToScreenPoint(corner);
    const float y = static_cast<float>(platform::Screen::kHeight) - point.y;
    box.left = std::min(box.left, point.x);
    box.right = std::max(box.right, point.x);
    box.top = std::min(box.top, y);
    box.bottom = std::max(box.bottom, y);
  }
  return box;
}

// The level's goal stands in the band along the top of the screen, beside the score and under the currency bar, and
// leaves the board below it in sight at every shape from 4:3 to 21:9.
TEST(LevelScreen, TheGoalStandsAlongTheTopClearOfTheScoreAndTheCurrencyBar) {
  MapGame game;
  Views().Open(UIDefine::UIHeroCoinBarView);
  Views()
      .GetPanelView<UIHeroCoinBarView>(UIDefine::UIHeroCoinBarView)
      ->SetComponentsVisible({false, true, false, true, false, false, true, true});
  OpenLevelScreen(game);
  const Ptr<UIBaseView> screen = Views().GetPanelView(UIDefine::UILevelView);
  for (const int width : {1440, 1728, 1920, 2400, 2520}) {
    platform::Screen::SetWindowSize(width, platform::Screen::kHeight);
    game.Wait(0.2f);
    const Box goal = BoxOf(*screen->Child("Panel/UpMiddle/img_Bg"));
    EXPECT_LE(goal.bottom, 220) << "the goal reaches down over the board at " << width;
    EXPECT_GE(goal.left, 0) << width;
    EXPECT_LE(goal.right, width) << width;
    for (const char* part : {"Panel/LeftUp/btn_Close", "Panel/LeftUp/img_bg"})
      EXPECT_FALSE(goal.Overlaps(BoxOf(*screen->Child(part)))) << part << " at " << width;
    int bars = 0;
    for (const Ptr<platform::Node>& widget : game.Find("UIHeroCoinBarView/Panel/Content")->Children()) {
      if (!widget->ActiveSelf()) continue;
      ++bars;
      EXPECT_FALSE(goal.Overlaps(BoxOf(*widget)))
          << widget->Name() << " at " << width << ": " << BoxOf(*widget).bottom << " under " << goal.top;
    }
    EXPECT_GE(bars, 3);
  }
}

struct Offer {
  const char* name;
  int level;
  int cost;
  bool underWay;
  int energy;
  bool costShows;
  const char* costText;
  bool entered;
  int energyAfter;
};

// What the level popup's begin button does for each cost and purse, tapped twice at once. The popup stays open
// wherever nothing is entered.
TEST(LevelPopup, TheBeginButtonPaysOnceOrNotAtAll) {
  const Offer offers[] = {
      {"a level under way costs nothing", 201, 5, true, 10, false, "x5", true, 10},
      {"a free level", 202, 0, false, 10, false, "x0", true, 10},
      {"a level that cannot be paid for", 203, -1, false, 10, true, "x0", false, 10},
      {"too little energy", 204, 5, false, 4, true, "x5", false, 4},
      {"enough energy", 205, 5, false, 10, true, "x5", true, 5},
  };
  std::string rows = "id,EnergyExpend";
  for (const Offer& offer : offers) rows += Format("\n{0},{1}", offer.level, offer.cost);
  MapGame game({.rows = {{"table_level", rows}}});
  PhysicalProxy& physical = *ThePlayer().physical;
  for (const Offer& offer : offers) {
    SCOPED_TRACE(offer.name);
    physical.OperationCoin(physical.Physical(), MonitorOperation::Minus, BI::ObtainPath::GM);
    physical.OperationCoin(offer.energy, MonitorOperation::Plus, BI::ObtainPath::GM);
    if (offer.underWay) Runs().SetOnGoingLevel(true, offer.level);
    Views().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(offer.level));
    game.Wait(1);
    EXPECT_EQ(game.Find("UILevelMsgView/btn_Begin/Cost")->ActiveInHierarchy(), offer.costShows);
    EXPECT_EQ(TextOf(UIDefine::UILevelMsgView, "Panel/Down/btn_Begin/Cost/Text"), offer.costText);
    EXPECT_EQ(TextOf(UIDefine::UILevelMsgView, "Panel/Down/btn_Begin/text_Begin"),
              offer.underWay ? "Continue" : "Start");
    const Vec2 begin = OnScreen(*game.Find("UILevelMsgView/btn_Begin"));
    game.TapAt(begin);
    // The second tap hard on the first, as a hurried finger makes it, without waiting for the first to be seen.
    platform::Input::Press(begin);
    game.Frames(2);
    platform::Input::Release();
    game.Wait(0.5f);
    EXPECT_EQ(Views().PanelIsOpen(UIDefine::UILevelMsgView), !offer.entered);
    EXPECT_EQ(Runs().LevelActivityLevelIsOnGoing(offer.level), offer.entered);
    EXPECT_EQ(physical.Physical(), offer.energyAfter);
    Views().Close(UIDefine::UILevelMsgView);
    // Entering goes into the level, where the next case begins.
    game.Wait(3);
  }
}

// Asked on the way out of a level, the dialog says what starting over costs: the level's entry, or nothing, in the
// currency that the entry is paid in, by that currency's own name, in either language.
TEST(LeaveLevel, TheDialogSaysWhatAFreshStartCosts) {
  MapGame game({.rows = {{"table_level", "id,EnergyExpend\n201,0\n202,3"}}});
  struct Case {
    const char* language;
    int level;
    std::string_view says;
    std::string_view never;
  };
  for (const Case& c :
       {Case{"EN", 201, "this level costs no Stamina.", "energy"}, Case{"EN", 202, "costs 3 Stamina again.", "energy"},
        Case{"CN", 201, "这个关卡不消耗精力。", "体力"}, Case{"CN", 202, "并再次消耗3点精力。", "体力"}}) {
    SCOPED_TRACE(Format("{0} {1}", c.language, c.level));
    Localization::GetInstance().SetLanguage(c.language);
    Views().Open(UIDefine::UIExitLevelView, Make<UILevelModel>(c.level));
    game.Wait(1);
    const std::string shown = TextOf(UIDefine::UIExitLevelView, "Panel/img_Bg/text_Desc");
    EXPECT_NE(shown.find(c.says), std::string::npos) << shown;
    EXPECT_EQ(shown.find(c.never), std::string::npos) << shown;
    Views().Close(UIDefine::UIExitLevelView);
    game.Wait(1);
  }
  Localization::GetInstance().SetLanguage("EN");
}

TEST(LevelPopup, ABestTimeShowsInMinutesAndNoneAsDashes) {
  MapGame game;
  Views().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(kLevel));
  game.Wait(1);
  constexpr char kBest[] = "Panel/Down/LevelCondition/TimerCondition/img_bg/text_Num";
  EXPECT_EQ(TextOf(UIDefine::UILevelMsgView, kBest), "--:--:--");
  Runs().GM_UnlockLevelId(kLevel);  // a level of the race, which keeps a best
  Runs().SetOnGoingLevel(true, kLevel);
  Runs().SetLevelCurrUseTime(kLevel, 75.9f);
  Runs().OnLevelComplete(kLevel, 1);
  Views().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(kLevel));
  game.Wait(0.5f);
  EXPECT_EQ(TextOf(UIDefine::UILevelMsgView, kBest), "01:15");
}

struct Finish {
  const char* name;
  int level;
  float best;  // 0: none
  float time;
  const char* bestShown;
  bool record;
};

// The complete screen counts this run's time up within 1.18 s and hails a time that is not slower than the best.
TEST(LevelComplete, TheRunsTimeCountsUpAndABestTimeIsHailed) {
  const Finish finishes[] = {
      {"a first win", 201, 0, 95.6f, "01:35", false},
      {"faster than the best", 202, 90, 80.2f, "01:20", true},
      {"slower than the best", 203, 90, 100, "01:30", false},
  };
  MapGame game;
  for (const Finish& finish : finishes) {
    SCOPED_TRACE(finish.name);
    Runs().SetOnGoingLevel(true, finish.level);
    if (finish.best > 0) {
      Runs().GM_UnlockLevelId(finish.level);  // a level of the race, which keeps a best
      Runs().SetLevelCurrUseTime(finish.level, finish.best);
      Runs().OnLevelComplete(finish.level, 1);
      Runs().SetOnGoingLevel(true, finish.level);
    }
    Runs().SetLevelCurrUseTime(finish.level, finish.time);
    const auto model = Make<UILevelCompleteModel>();
    model->state = LevelCompleteStuta::Succeed;
    model->levelId = finish.level;
    model->star = 2;
    Views().Open(UIDefine::UILevelCompleteView, model);
    game.Frames(1);
    EXPECT_EQ(TextOf(UIDefine::UILevelCompleteView, "Panel/CompletePanel/btn_MaxIntegral/text_Num"), finish.bestShown);
    const size_t heard = Playtest::Sounds().size();
    game.Wait(3);
    EXPECT_EQ(TextOf(UIDefine::UILevelCompleteView, "Panel/CompletePanel/btn_ThisIntegral/text_Num"),
              TimeHelper::GetNotHourTimeFormat(static_cast<int>(finish.time)));
    const bool hailed = std::any_of(Playtest::Sounds().begin() + static_cast<long>(heard), Playtest::Sounds().end(),
                                    [](const platform::Cue& cue) { return cue.clip == "sound_breakrecord"; });
    EXPECT_EQ(hailed, finish.record);
    Views().Close(UIDefine::UILevelCompleteView);
    game.Wait(1);
  }
}

// A lost run is thrown away before anything shows: its score, its tasks and its run record, so that the next visit
// starts afresh.
TEST(LevelComplete, ALostRunIsThrownAway) {
  MapGame game;
  Runs().SetOnGoingLevel(true, kLevel);
  Runs().SetLevelCurrUseTime(kLevel, 40);
  ThePlayer().levelControl->SetOnGoingScoreNum(kLevel, 80);
  const auto model = Make<UILevelCompleteModel>();
  model->state = LevelCompleteStuta::Failed;
  model->levelId = kLevel;
  Views().Open(UIDefine::UILevelCompleteView, model);
  game.Wait(2);
  EXPECT_TRUE(game.Find("UILevelCompleteView/img_Faild")->ActiveInHierarchy());
  EXPECT_FALSE(game.Find("UILevelCompleteView/btn_ThisIntegral")->ActiveInHierarchy());
  EXPECT_FALSE(Runs().LevelActivityLevelIsOnGoing(kLevel));
  EXPECT_EQ(ThePlayer().levelControl->GetLevelOnGoingScoreNum(kLevel), 0);
  EXPECT_TRUE(Played("sound_level_failed"));
}

// A won time-limited level's reward: the free copy is mailed home as the screen shows it, the doubled one once for its
// price, whatever the taps; a star count without a price offers no doubling, whatever an earlier opening cost.
TEST(TimeLevelReward, TheFreeCopyIsMailedAtOnceAndTheDoubleOnceForItsPrice) {
  MapGame game;
  MailPostController& mail = *GameServer::GetInstance().mailPost;
  std::vector<int> mailed;
  const Ptr<Object> listener = Make<Object>();
  mail._onMailArticle.Add({listener.Get(), [&mailed](int article, int) { mailed.push_back(article); }});
  const auto model = Make<UITimeLevelRewardModel>();
  model->levelId = "213";
  model->levelStar = 2;
  Views().Open(UIDefine::UITimeLevelRewardView, model);
  game.Wait(1);
  const int diamonds = ThePlayer().coin->Diamond();
  ASSERT_GE(diamonds, 20);
  const Vec2 twice = OnScreen(*game.Find("UITimeLevelRewardView/DoubleReward"));
  game.TapAt(twice);
  game.TapAt(twice);
  game.Wait(1);
  EXPECT_EQ(ThePlayer().coin->Diamond(), diamonds - 20);
  EXPECT_FALSE(game.Find("UITimeLevelRewardView/DoubleReward")->ActiveInHierarchy());
  mail.PopMail(GameConstants::HeroicInstanceLevelID);
  EXPECT_EQ(mailed, (std::vector<int>{20703, 20703}));

  game.Tap("UITimeLevelRewardView/btn_Done");
  game.Wait(1);
  model->levelStar = 0;
  Views().Open(UIDefine::UITimeLevelRewardView, model);
  game.Wait(1);
  EXPECT_FALSE(game.Find("UITimeLevelRewardView/DoubleReward")->ActiveInHierarchy());
}

}  // namespace
}  // namespace fern
