#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ads_analytics/obtain_path.h"
#include "ai/energy/physical_proxy.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "platform/app/files.h"
#include "playtest/playtest.h"
#include "ranking/level_activity_control.h"
#include "services/stand_ins.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {
namespace {

using platform::Files;
using namespace GameConstants;

constexpr int kRace = 3501;
constexpr int kBlossomLane = 301;  // the race's first level: two daisies from six sprigs, stars by time
constexpr int64_t kFirstMorning = 1'767'607'200;
constexpr int kHour = 3600;
constexpr Cell kFirstSprig{-2, 2};
constexpr Cell kLastSprig{3, 2};

bool IsOpen(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

LevelActivityControl& Race() { return *GameServer::GetInstance().player->levelActivityControl; }

std::filesystem::path Scheduled() {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  const nlohmann::json activities = nlohmann::json::array({{{"act_id", kRace},
                                                            {"type", 5},
                                                            {"line_id", 350100},
                                                            {"level_id", 9998},
                                                            {"anchor", kFirstMorning - 10},
                                                            {"period", 7 * 24 * kHour},
                                                            {"preview", 0},
                                                            {"start", 0},
                                                            {"reward", 2 * kHour},
                                                            {"close", 3 * kHour}}});
  Files::MakeFolder(folder / "services");
  Files::Write(folder / "services" / "activities.json", nlohmann::json{{"activities", activities}}.dump());
  return folder;
}

// The race opens its first level; winning it, entered as the race's map will enter it, posts the race's stars and
// time to the web service, keeps the best time, opens the next level and, at three stars, gives the slot to the harder
// level.
TEST(LevelRaceInPlay, AWonRaceLevelPostsItsStarsAndTimeAndOpensTheNext) {
  Playtest game({.dataFolder = Scheduled()});
  game.Start();
  game.WaitUntil("the race runs", [] { return Race().ActivityIsStart(); });
  EXPECT_TRUE(Race().LevelActivityLevelIsUnlocked(kBlossomLane));
  EXPECT_FALSE(Race().LevelActivityLevelIsUnlocked(302));

  UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(kBlossomLane));
  game.Wait(1);
  game.Tap("UILevelMsgView/btn_Begin");
  game.WaitUntil("the level is open",
                 [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL && IsOpen(UIDefine::UILevelView); });
  game.Wait(1);
  game.Drag(kLastSprig, kFirstSprig + Cell(2, 0));
  game.WaitUntil("the level is won", [] { return IsOpen(UIDefine::UILevelCompleteView); });
  game.Wait(2);

  EXPECT_EQ(Race().GetLevelTotalStarNum(kBlossomLane), 3);
  const float best = Race().GetMinUseTime(kBlossomLane);
  EXPECT_GT(best, 0);
  EXPECT_TRUE(Race().LevelActivityLevelIsUnlocked(302));
  EXPECT_EQ(Race().GetAllLevelIds()[0], 307) << "three stars: the harder level takes the slot";
  EXPECT_EQ(Race().GetMinUseTime(307), best);
  const std::vector<RequestFields> posted =
      services::StandIns::Current().Web().Received("activityRankingStarNew/setStar");
  ASSERT_FALSE(posted.empty());
  EXPECT_EQ(posted.back().GetOr("act_id"), "3501");
  EXPECT_EQ(posted.back().GetOr("star"), "3");
  EXPECT_EQ(posted.back().GetOr("play_time_long"), std::to_string(static_cast<int>(best)))
      << "posted as the win is counted, before the replacement inherits the time";
}

// Without the energy for a race level, its begin button opens the key shop; each tap on an offer pays its price once
// and counts a purchase, and the offer's price follows the purchases.
TEST(LevelRaceInPlay, TheKeyShopSellsKeysAtItsPriceOnceATap) {
  Playtest game({.dataFolder = Scheduled()});
  game.Start();
  game.WaitUntil("the race runs", [] { return Race().ActivityIsStart(); });
  Player& player = *GameServer::GetInstance().player;
  player.physical->OperationCoin(player.physical->Physical(), MonitorOperation::Minus, BI::ObtainPath::空);
  CoinHelper::OperationNumber(GameConstants::GAMEOBJECT_FIGURE_DIAMOND, 100, MonitorOperation::Plus,
                              BI::ObtainPath::空);
  const int diamonds = player.coin->Diamond();

  UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(kBlossomLane));
  game.Wait(1);
  game.Tap("UILevelMsgView/btn_Begin");
  game.WaitUntil("the key shop", [] { return IsOpen(UIDefine::UINewLevelActivityShopView); });
  game.Wait(1);
  const std::string buy = "UINewLevelActivityShopView/Panel/img_Board/Content/Item_0/UIBuyButton";
  for (int purchase = 0; purchase < 5; ++purchase) {
    game.Tap(buy);
    game.Wait(0.5f);
  }
  EXPECT_EQ(Race().GetLevelActivityShopBuyTimes(1), 5);
  EXPECT_EQ(player.coin->Diamond(), diamonds - 5 * 10);
  EXPECT_EQ(player.physical->Physical(), 5 * 5);
  game.Tap(buy);  // the sixth at the second row's price
  game.Wait(0.5f);
  EXPECT_EQ(player.coin->Diamond(), diamonds - 5 * 10 - 15);
}

}  // namespace
}  // namespace fern
