#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <string>

#include "base/errors.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/time/realtime.h"
#include "persistence/player.h"
#include "platform/app/clock.h"
#include "platform/app/files.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "shop/month_card_control.h"
#include "shop/shop_monthly_card_model.h"
#include "tests/support/another_run.h"
#include "tests/support/map_queries.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

const std::string kLeft = "UINewMonthlyCardView/Panel/img_Bg/Cards/Left/";

bool Showing(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }
bool Shown(Playtest& game, std::string_view path) {
  const Ref<platform::Node> node = game.Find(path);
  return node && node->ActiveInHierarchy();
}
std::string TextAt(Playtest& game, std::string_view path) {
  const Ref<platform::Node> node = game.Find(path);
  return node ? node->GetComponent<platform::Text>()->GetText() : std::string();
}

// Whatever the running card says beside its Claim must not send the player away till tomorrow.
void ExpectTextsAgreeWithClaim(Playtest& game) {
  for (const char* part : {"text_Desc1", "text_Desc2"}) {
    const std::string text = TextAt(game, kLeft + part);
    EXPECT_EQ(text.find("tomorrow"), std::string::npos) << part << " says \"" << text << "\" beside an active Claim";
  }
}

MonthCardControl& Cards() { return *GameServer::GetInstance().player->monthCardControl; }
int Diamonds() { return Coins(GAMEOBJECT_FIGURE_DIAMOND); }
int DaysLeft() { return Cards().GetMonthCardData(1)->currentCanCollectionTimes; }

// The clock is trusted again once the web service has told the time, as after the store's sheet or a pause.
void WaitForTrustedClock(Playtest& game) {
  game.WaitUntil("a trusted clock", [] { return MonthCardControl::TrustedNow().has_value(); });
}

void OpenCards(Playtest& game) {
  WaitForTrustedClock(game);
  game.WaitUntil("the cards' button", [&] { return Shown(game, "UIHeroInstanceView/btn_NewMonthCard"); });
  game.Wait(1);
  game.Tap("UIHeroInstanceView/btn_NewMonthCard");
  game.WaitUntil("the cards", [] { return Showing(UIDefine::UINewMonthlyCardView); });
  game.Wait(1);
}

// Takes today's reward of the first card, twice in a row as a hasty player would, and closes what it opens.
void TakeToday(Playtest& game) {
  game.Tap(kLeft + "btn_Receive");
  try {
    game.Tap(kLeft + "btn_Receive");
  } catch (const Error&) {
    // The button had gone.
  }
  game.WaitUntil("the confirmation", [] { return Showing(UIDefine::UINewMonthlyCardReceivedView); });
  game.Wait(1);
  game.Tap("UINewMonthlyCardReceivedView/Panel/img_Bg/btn_OK");
  game.Wait(1);
}

// Before it is bought, each card says how much of which currency it brings every day.
TEST(NewMonthlyCardInPlay, EachCardNamesTheCurrencyItBringsEveryDay) {
  Playtest game;
  game.Start();
  OpenCards(game);
  EXPECT_EQ(TextAt(game, kLeft + "text_Desc1"), "20 Diamonds every day");
  EXPECT_EQ(TextAt(game, "UINewMonthlyCardView/Panel/img_Bg/Cards/Right/text_Desc1"), "500 Gold Beans every day");
}

// A new monthly card bought in the pretend store pays its 100 diamonds at once, and 20 on the day of the purchase;
// after a day the next 20 can be taken; a day passed without taking it is gone, and not paid twice.
TEST(NewMonthlyCardInPlay, ACardPaysItsFirstRewardOnceAndThenOneRewardADay) {
  Playtest game;
  game.Start();
  OpenCards(game);
  ASSERT_TRUE(Shown(game, kLeft + "btn_Buy"));
  int diamonds = Diamonds();
  game.Tap(kLeft + "btn_Buy");
  game.WaitUntil("the store's sheet", [] { return Showing(UIDefine::UIPretendStoreView); });
  game.Wait(1);
  game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay");
  game.WaitUntil("the first reward", [&] { return Diamonds() != diamonds; });
  game.Wait(2);
  EXPECT_EQ(Diamonds(), diamonds + 100) << "the first reward, paid once";
  if (Showing(UIDefine::UIPureTextPopUpView)) game.Tap("UIPureTextPopUpView/btn_OK");
  game.Wait(1);
  EXPECT_EQ(Diamonds(), diamonds + 100);
  EXPECT_FALSE(Shown(game, kLeft + "btn_Buy")) << "a running card is not bought again";
  ASSERT_TRUE(Shown(game, kLeft + "btn_Receive"));
  EXPECT_EQ(DaysLeft(), 30);
  ExpectTextsAgreeWithClaim(game);

  diamonds = Diamonds();
  TakeToday(game);
  EXPECT_EQ(Diamonds(), diamonds + 20);
  EXPECT_EQ(DaysLeft(), 29);
  EXPECT_FALSE(Shown(game, kLeft + "btn_Receive"));
  EXPECT_TRUE(Shown(game, kLeft + "text_Hint"));
  game.Tap("UINewMonthlyCardView/Panel/img_Bg/btn_Close");
  game.Wait(1);
  EXPECT_FALSE(Shown(game, "UIHeroInstanceView/btn_NewMonthCard/RedPoint"));

  game.Away(86400);
  game.Wait(1);
  EXPECT_TRUE(Shown(game, "UIHeroInstanceView/btn_NewMonthCard/RedPoint")) << "the next day's reward waits";
  OpenCards(game);
  ASSERT_TRUE(Shown(game, kLeft + "btn_Receive"));
  ExpectTextsAgreeWithClaim(game);
  diamonds = Diamonds();
  TakeToday(game);
  EXPECT_EQ(Diamonds(), diamonds + 20);
  EXPECT_EQ(DaysLeft(), 28);
  game.Tap("UINewMonthlyCardView/Panel/img_Bg/btn_Close");
  game.Wait(1);

  // A day goes by untaken.
  game.Away(2 * 86400);
  game.Wait(1);
  OpenCards(game);
  EXPECT_EQ(DaysLeft(), 27) << "the missed day is used up";
  diamonds = Diamonds();
  TakeToday(game);
  EXPECT_EQ(Diamonds(), diamonds + 20) << "today's reward only";
  EXPECT_EQ(DaysLeft(), 26);
}

// Just after the store's sheet the clock may not be trusted yet: the paid card then waits, and starts with its first
// reward once the clock is trusted again, once.
TEST(NewMonthlyCardInPlay, ACardPaidForWhileTheClockIsNotTrustedStartsOnceItIs) {
  Playtest game;
  game.Start();
  game.Wait(1);
  Realtime& clock = *GameServer::GetInstance().realtime;
  const int diamonds = Diamonds();
  clock.SetValid(false);
  EXPECT_TRUE(Cards().BuyMonthlyCardSuccess(1)) << "the grant is kept, so the store may finish the purchase";
  EXPECT_EQ(Diamonds(), diamonds);
  EXPECT_EQ(Cards().GetMonthCardData(1)->monthlyCardStatus, ShopMonthlyCardModel::NOT_BUY);
  clock.SetValid(true);
  EXPECT_EQ(Cards().GetMonthCardData(1)->monthlyCardStatus, ShopMonthlyCardModel::ALREADY_BUY);
  EXPECT_EQ(Diamonds(), diamonds + 100);
  clock.SetValid(false);
  clock.SetValid(true);
  game.Wait(1);
  EXPECT_EQ(Diamonds(), diamonds + 100) << "once";
}

// The card's days turn at the device's own midnight, east and west of Greenwich: bought at 23:00 local time, its day
// is taken; at 00:30 the next local day's waits, and not before.
TEST(NewMonthlyCardInPlay, DaysTurnAtLocalMidnightInEveryTimeZone) {
  for (const int hoursEast : {-8, 0, 9}) {
    SCOPED_TRACE(hoursEast);
    InAnotherRun([&] {
      platform::Clock::SetTimeZone(hoursEast * 3600);
      Playtest game;
      game.Start();
      // To 23:00 of the device's day.
      const platform::CivilTime local = platform::Clock::ToLocal(platform::Clock::UnixSeconds());
      const int64_t toEleven = ((23 - local.hour + 24) % 24) * 3600 - local.minute * 60 - local.second;
      game.Away(static_cast<double>(toEleven > 0 ? toEleven : toEleven + 86400));
      WaitForTrustedClock(game);
      ASSERT_EQ(platform::Clock::ToLocal(platform::Clock::UnixSeconds()).hour, 23);
      ASSERT_TRUE(Cards().BuyMonthlyCardSuccess(1));
      ASSERT_TRUE(Cards().ReceiveMonthlyCard(1));
      EXPECT_TRUE(Cards().TodayIsReceived(1));
      game.Away(1200);
      WaitForTrustedClock(game);
      EXPECT_TRUE(Cards().TodayIsReceived(1)) << "23:20, the same day";
      EXPECT_FALSE(Cards().MonthIsHasCanReceive());
      game.Away(4200);
      WaitForTrustedClock(game);
      EXPECT_FALSE(Cards().TodayIsReceived(1)) << "00:30, the next day";
      EXPECT_TRUE(Cards().MonthIsHasCanReceive());
      EXPECT_EQ(DaysLeft(), 29) << "the day of the purchase counts as used";
    });
  }
}

// The day's reward reaches the disk with the mark that it was taken: killed a few seconds after Claim, well before the
// next save point, the next run finds the 20 diamonds and the day taken, and no Claim to tap again.
TEST(NewMonthlyCardInPlay, ADayTakenJustBeforeAKillIsKeptWithItsDiamonds) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  KilledIn([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    OpenCards(game);
    const int before = Diamonds();
    game.Tap(kLeft + "btn_Buy");
    game.WaitUntil("the store's sheet", [] { return Showing(UIDefine::UIPretendStoreView); });
    game.Wait(1);
    game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay");
    game.WaitUntil("the first reward", [&] { return Diamonds() != before; });
    game.Wait(2);
    if (Showing(UIDefine::UIPureTextPopUpView)) game.Tap("UIPureTextPopUpView/btn_OK");
    game.Wait(1);
    ASSERT_TRUE(Shown(game, kLeft + "btn_Receive"));
    const int diamonds = Diamonds();
    TakeToday(game);
    ASSERT_EQ(Diamonds(), diamonds + 20);
    game.Wait(3);
    // The run dies here, so it leaves what it counted beside the archive.
    std::ofstream(folder / "diamonds.txt") << Diamonds();
    std::fflush(nullptr);
    kill(getpid(), SIGKILL);
  });
  InAnotherRun([&] {
    int taken = -1;
    Playtest game({.dataFolder = folder});
    game.Start();
    WaitForTrustedClock(game);
    game.Wait(1);
    std::ifstream(folder / "diamonds.txt") >> taken;
    EXPECT_EQ(Diamonds(), taken) << "the day's 20 diamonds are kept";
    EXPECT_TRUE(Cards().TodayIsReceived(1)) << "the day is marked taken";
    EXPECT_EQ(DaysLeft(), 29);
    EXPECT_FALSE(Cards().MonthIsHasCanReceive());
    OpenCards(game);
    EXPECT_FALSE(Shown(game, kLeft + "btn_Receive")) << "no second Claim";
  });
}

}  // namespace
}  // namespace fern
