#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads_analytics/bi_event_helper.h"
#include "config/localization.h"
#include "core/game_server.h"
#include "core/time/realtime.h"
#include "persistence/player.h"
#include "platform/app/clock.h"
#include "platform/plugins/report_plugin.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "shop/shop_control_new.h"
#include "shop/shop_monthly_card_model.h"
#include "shop/views/ui_monthly_card_view.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int kCard = 1201;

// A 30-day card that gives 20 diamonds and 500 gold a day.
const MapSetup kCardSold{.rows = {{"table_baseconfig",
                                   "id,Parameter1,Parameter2,Parameter3,Parameter6\n"
                                   "521,1201,30,4.99,fern.card.shop\n"
                                   "522,1002,20,20903,\n"
                                   "523,1013,500,20904,"}},
                         .offline = false};

struct ShopMonthlyCard : ::testing::Test {
  ShopMonthlyCard() {
    game.WaitUntil("a trusted clock", [] { return GameServer::GetInstance().realtime->Valid(); });
    Cards().ExchangeMonthlyCardStatus(kCard, ShopMonthlyCardModel::ALREADY_BUY);
  }
  static ShopControl_MonthlyCardFunction& Cards() {
    return *GameServer::GetInstance().player->shopControl_new->MonthlyCardFunction;
  }
  static const ShopMonthlyCardModel& Card() { return *Cards().GetMonthlyCardData_ByID(kCard); }
  // A day later, with the clock trusted again.
  void NextDay(int days = 1) {
    game.Away(86400.0 * days);
    game.WaitUntil("a trusted clock", [] { return GameServer::GetInstance().realtime->Valid(); });
  }

  MapGame game{kCardSold};
};

// The first collection fixes the first day; the next local day has its goods again; days left count the days since.
TEST_F(ShopMonthlyCard, ACollectionADayFromTheFirstUntilTheDaysAreSpent) {
  EXPECT_EQ(Cards().GetMonthlyCardCurrentCanCollectionTimes(kCard), 1);
  ASSERT_TRUE(Cards().CollectMonthlyCardOnceTime(kCard));
  EXPECT_GT(Card().startCollectTimeStamp, 0);
  EXPECT_EQ(Cards().GetMonthlyCardCurrentCanCollectionTimes(kCard), 0) << "taken today";
  EXPECT_EQ(Cards().GetMonthlyCardRemainingCollectionDays(kCard), 29);
  EXPECT_EQ(Card().collectGoodsCountDic.GetOr(1002, 0), 20);
  EXPECT_EQ(Card().collectGoodsCountDic.GetOr(1013, 0), 500);

  for (int day = 1; day <= 9; ++day) {
    NextDay();
    ASSERT_EQ(Cards().GetMonthlyCardCurrentCanCollectionTimes(kCard), 1) << day;
    ASSERT_TRUE(Cards().CollectMonthlyCardOnceTime(kCard));
  }
  NextDay(3);
  EXPECT_EQ(Cards().GetMonthlyCardRemainingCollectionDays(kCard), 18) << "collected on days 0 to 9, asked on day 12";

  // Skipped days are spent too: on day 30 the card has run out without a collection.
  NextDay(18);
  EXPECT_EQ(Cards().GetMonthlyCardCurrentCanCollectionTimes(kCard), -1);
  EXPECT_EQ(Card().monthlyCardStatus, ShopMonthlyCardModel::NOT_BUY);
  EXPECT_EQ(Card().collectGoodsCountDic.GetOr(1002, 0), 200) << "what was collected stays counted";
}

// Without trusted time nothing is collected, and the refresh waits; with it, the refresh comes two seconds after the
// next local midnight.
TEST_F(ShopMonthlyCard, NothingIsCollectedWithoutTrustedTimeAndTheRefreshComesAfterMidnight) {
  Realtime& clock = *GameServer::GetInstance().realtime;
  clock.SetValid(false);
  EXPECT_FALSE(Cards().CollectMonthlyCardOnceTime(kCard));
  EXPECT_EQ(Cards().GetMonthlyCardCurrentCanCollectionTimes(kCard), -1);
  int timer = 0;
  EXPECT_FALSE(Cards().CheckMonthlyCardRefreshTime(timer));
  EXPECT_EQ(timer, 1024);
  game.WaitUntil("a trusted clock", [] { return GameServer::GetInstance().realtime->Valid(); });

  const platform::CivilTime local = platform::Clock::ToLocal(platform::Clock::UnixSeconds());
  const int toLate = ((23 - local.hour + 24) % 24) * 3600 + (59 - local.minute) * 60 - local.second;
  game.Away(toLate > 0 ? toLate : toLate + 86400);
  game.WaitUntil("a trusted clock", [] { return GameServer::GetInstance().realtime->Valid(); });
  const platform::CivilTime late = platform::Clock::ToLocal(platform::Clock::UnixSeconds());
  ASSERT_EQ(late.hour, 23);
  ASSERT_EQ(late.minute, 59);
  ASSERT_TRUE(Cards().CheckMonthlyCardRefreshTime(timer));
  EXPECT_EQ(timer, 62 - late.second);
}

// What the game tells the data service: each event's name and its parameters as sent.
class SentEvents : public Object, public platform::IReportPlugin {
 public:
  std::string Call(platform::ReportService, std::string_view method, Arguments arguments) override {
    if (method != "logCustomEvent" || arguments.size() < 3) return "";
    const auto argument = arguments.begin();
    events.push_back(argument[0].ToText() + " " + argument[2].ToText());
    return "";
  }
  void Request(platform::ReportService, std::string_view, const Answer&) override {}
  bool Has(std::string_view name, std::string_view part) const {
    for (const std::string& event : events)
      if (event.starts_with(std::string(name) + " ") && event.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> events;
};

std::string TextOf(MapGame& game, std::string_view path) {
  return game.Find(path)->GetComponent<platform::Text>()->GetText();
}

// Before it is bought the window offers the card with its days large and red; buying it is counted as a click on the
// shop's cash goods, and a day collected in the window as a collected day of a paid pack.
TEST_F(ShopMonthlyCard, TheWindowsWordsAndWhatTheDataServiceHears) {
  const Ptr<SentEvents> sent = Make<SentEvents>();
  platform::IReportPlugin::Install(sent);
  BIEventHelper::SetGray(true);
  Cards().ExchangeMonthlyCardStatus(kCard, ShopMonthlyCardModel::NOT_BUY);
  UIManager::GetInstance().Open(UIDefine::UIMonthlyCardView, Make<UIMonthlyCardModel>(kCard));
  game.WaitUntil("the card's window", [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIMonthlyCardView); });
  game.Wait(1);
  EXPECT_EQ(
      TextOf(game, "UIMonthlyCardView/Panel/img_Bg/Side/text_Desc_1"),
      Localize("月卡文字key02") + "<br><size=60><color=#d94423>" + Localize("月卡文字key11", 30) + "</color></size>");
  game.Tap("UIMonthlyCardView/Panel/img_Bg/btn_Buy");
  game.Wait(1);
  EXPECT_TRUE(sent->Has("interface_click_extra", "\"interfaceid\":\"28\""));
  if (UIManager::GetInstance().PanelIsOpen(UIDefine::UIPretendStoreView))
    game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Decline");
  game.Wait(2);

  Cards().ExchangeMonthlyCardStatus(kCard, ShopMonthlyCardModel::ALREADY_BUY);
  UIManager::GetInstance().CloseAll();
  game.Wait(1);
  UIManager::GetInstance().Open(UIDefine::UIMonthlyCardView, Make<UIMonthlyCardModel>(kCard));
  game.WaitUntil("the card's window", [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIMonthlyCardView); });
  game.Wait(1);
  game.Tap("UIMonthlyCardView/Panel/img_Bg/btn_Collect");
  game.WaitUntil("the day's goods",
                 [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIMonthlyCardPopUpView); });
  game.Wait(1);
  EXPECT_TRUE(sent->Has("continuous_pack", "\"sourceid\":\"fern.card.shop\""));
  EXPECT_EQ(TextOf(game, "UIMonthlyCardPopUpView/Panel/img_Bg/text_Desc_Remaind"),
            Localize("月卡领取弹窗内容102", "<color=#CE5C3B>29/30</color>"));
  BIEventHelper::SetGray(false);
}

}  // namespace
}  // namespace fern
