#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "ads_analytics/obtain_path.h"
#include "ai/energy/worker_physical_control.h"
#include "core/bus/message.h"
#include "core/bus/subscriptions.h"
#include "core/features/system_event.h"
#include "core/features/system_management.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/score/score_system_control.h"
#include "core/time/time_helper.h"
#include "packs/system_shop_proxy.h"
#include "packs/views/ui_newbie_pack_views.h"
#include "packs/views/ui_permanent_three_packs_view.h"
#include "packs/views/ui_three_days_value_pack_view.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/player_data_helper.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/motion/clip_player.h"
#include "platform/plugins/report_plugin.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/paint_state.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "tests/support/map_game.h"
#include "tests/support/packs.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/widgets/photo_text_helper.h"

namespace fern {
namespace {

constexpr int64_t kDiamonds = 1002;
constexpr int64_t kGold = 1013;

SystemShopProxy& Store() { return *GameServer::GetInstance().player->systemShopProxy; }
WorkerPhysicalControl& Workers() { return *GameServer::GetInstance().player->workerPhysicalControl; }
bool Showing(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

// Where a piece of the interface stands on the screen, as a finger would find it.
Rect OnScreen(const platform::Node& node) {
  const Rect bounds = platform::RectLayout::Of(node)->WorldBounds();
  const platform::Camera& camera = *UIManager::GetInstance().UICamera();
  const Vec2 low(camera.WorldToScreenPoint(Vec3(bounds.Min(), 0)));
  const Vec2 high(camera.WorldToScreenPoint(Vec3(bounds.Max(), 0)));
  return Rect::FromCorners(low, high);
}

// Spends every point of the workers' stamina, and then tries to spend one more, as a work would.
void RunOutOfStamina() {
  Workers().WorkerPhysicalOperation(Workers()._WorkerPhysical(), MonitorOperation::Minus, BI::ObtainPath::GM);
  Workers().WorkerPhysicalOperation(1, MonitorOperation::Minus, BI::ObtainPath::GM);
}

// What a new home level brings comes first: its celebration and its new recipes, which the player taps away.
void CloseTheLevelsNews(Playtest& game) {
  for (int tries = 0; tries < 4; ++tries) {
    game.Wait(1.5f);
    if (Showing(UIDefine::UILevelUpView)) game.Tap("UILevelUpView/Panel");
    if (Showing(UIDefine::UINewRecipeView)) game.Tap("UINewRecipeView/BG");
  }
}

void PayInTheSheet(Playtest& game) {
  game.WaitUntil("the pretend store", [] { return Showing(UIDefine::UIPretendStoreView); }, 5);
  game.Wait(1);
  game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay");
  game.Wait(1);
  if (Showing(UIDefine::UIPureTextPopUpView)) game.Tap("UIPureTextPopUpView/btn_OK");
  game.Wait(0.5f);
}

// Running out of the workers' stamina shows the helping hand on the new homeland's screen and opens it at once; its
// button counts down; bought in the pretend store, it pays its goods once and leaves the screen.
TEST(PacksInPlay, TheHelpingHandComesWhenTheStaminaRunsOutAndPaysOnce) {
  MapGame game({.offline = false});
  WaitForThePacksLayer(game);
  RunOutOfStamina();
  game.WaitUntil("the helping hand's window", [] { return Showing(UIDefine::UITriggerPackView); }, 5);
  const Ref<platform::Node> button = game.Find("UIHeroInstanceView/btn_TriggerPack_0");
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->ActiveInHierarchy());
  EXPECT_FALSE(game.Find("UIHeroInstanceView/btn_TriggerPack_1")->ActiveInHierarchy());

  // Closed, it still waits on its button, which counts down.
  game.Wait(1);
  game.Tap("UITriggerPackView/Panel/btn_Close");
  game.Wait(1.5f);
  EXPECT_FALSE(Showing(UIDefine::UITriggerPackView));
  EXPECT_FALSE(Showing(UIDefine::UITriggerPackRefusePopUpView)) << "a timed pack is not given up";
  const auto timerText = [&] {
    return std::string(
        game.Find("UIHeroInstanceView/btn_TriggerPack_0/text_Timer")->GetComponent<platform::Text>()->GetText());
  };
  const std::string first = timerText();
  game.Wait(2);
  EXPECT_NE(timerText(), first);
  EXPECT_FALSE(first.empty());

  game.Tap("UIHeroInstanceView/btn_TriggerPack_0");
  game.WaitUntil("the window again", [] { return Showing(UIDefine::UITriggerPackView); }, 5);
  game.Wait(1);
  const int diamonds = game.Coins(kDiamonds);
  const int stamina = Workers()._WorkerPhysical();
  game.Tap("UITriggerPackView/Panel/btn_Buy");
  PayInTheSheet(game);
  EXPECT_EQ(game.Coins(kDiamonds), diamonds + 100);
  EXPECT_EQ(Workers()._WorkerPhysical(), stamina + 100);
  EXPECT_FALSE(button->ActiveInHierarchy()) << "a bought pack leaves the screen";
  game.Wait(3);
  EXPECT_EQ(game.Coins(kDiamonds), diamonds + 100) << "paid once";
}

// A pack offered only once opens its window at home level 5; closed, the refuse popup asks; giving it up hides it for
// the rest of the day, so the next level-up brings no offer.
TEST(PacksInPlay, APackOfferedOnceIsGivenUpInTheRefusePopup) {
  MapGame game({.offline = false});
  WaitForThePacksLayer(game);
  game.Wait(1);
  // Diamonds enough that the big helping hand, which a level of 3 or more offers to a player short of them, stays away.
  CoinHelper::OperationNumber(kDiamonds, 500, MonitorOperation::Plus, BI::ObtainPath::GM);
  Notify(MSG_HEROIC_INSTANCE_LEVEL_CHANGED, 4, 5);
  CloseTheLevelsNews(game);
  game.WaitUntil("the once-only pack", [] { return Showing(UIDefine::UITriggerPackView); }, 5);
  game.Wait(1);
  game.Tap("UITriggerPackView/Panel/btn_Close");
  game.WaitUntil("the refuse popup", [] { return Showing(UIDefine::UITriggerPackRefusePopUpView); }, 5);
  game.Wait(1);
  // No goes back to the pack.
  game.Tap("UITriggerPackRefusePopUpView/Panel/btn_No");
  game.WaitUntil("the pack again", [] { return Showing(UIDefine::UITriggerPackView); }, 5);
  game.Wait(1);
  game.Tap("UITriggerPackView/Panel/btn_Close");
  game.WaitUntil("the refuse popup again", [] { return Showing(UIDefine::UITriggerPackRefusePopUpView); }, 5);
  game.Wait(1);
  game.Tap("UITriggerPackRefusePopUpView/Panel/btn_OK");
  game.Wait(1.5f);
  EXPECT_FALSE(Showing(UIDefine::UITriggerPackView));
  EXPECT_FALSE(Showing(UIDefine::UITriggerPackRefusePopUpView));

  Notify(MSG_HEROIC_INSTANCE_LEVEL_CHANGED, 5, 6);
  CloseTheLevelsNews(game);
  EXPECT_FALSE(Showing(UIDefine::UITriggerPackView)) << "offered once that day";
}

// The bank fills from the stamina spent; bought while its window is closed, it pays the stored stamina once.
TEST(PacksInPlay, ThePiggyBankFillsAndPaysAlsoWithItsWindowClosed) {
  MapGame game({.offline = false});
  WaitForThePacksLayer(game);
  Notify(MSG_SYSTEM_OPEN, SystemShop_PiggyBankPack::PiggyBankPackSystemOpenId, TimeHelper::GetTimeStamp(false));
  SystemShop_PiggyBankPack& bank = *Store().systemShop_PiggyBankPack;
  ASSERT_TRUE(bank.IsInShowTime);
  Workers().WorkerPhysicalOperation(120, MonitorOperation::Plus, BI::ObtainPath::GM);
  Workers().WorkerPhysicalOperation(120, MonitorOperation::Minus, BI::ObtainPath::GM);
  EXPECT_EQ(bank.Data().PhysicalCount, 120);
  game.Wait(2.3f);
  const Ref<platform::Node> button = game.Find("UIHeroInstanceView/btn_PiggyBankPack");
  EXPECT_TRUE(button->ActiveInHierarchy());
  // The spending shook the button once; it stands upright again, its count-down level.
  EXPECT_FALSE(button->GetComponent<platform::ClipPlayer>()->IsPlaying());
  EXPECT_NEAR(button->LocalEulerAngles().z, 0, 0.01f);
  ASSERT_TRUE(bank.IsCanBuy());
  ASSERT_FALSE(Showing(UIDefine::UIPiggyBankPackView));

  const int stamina = Workers()._WorkerPhysical();
  ASSERT_TRUE(PayProxy::PayCoin(ToNumber(PayType::USD), 0, "fern.pack.piggybank", BI::ObtainPath::空));
  PayInTheSheet(game);
  EXPECT_EQ(Workers()._WorkerPhysical(), stamina + 120);
  EXPECT_TRUE(bank.Data().IsBuy);
  EXPECT_FALSE(bank.IsCanBuy());
  bank.OnGiftBuySuccess();  // a success reported twice
  EXPECT_EQ(Workers()._WorkerPhysical(), stamina + 120);
}

// Below the amount it can be bought from, the bank's price is greyed and takes no tap; once that much is stored, it
// stands in colour and sells.
TEST(PacksInPlay, ThePiggyBanksPriceGreysUntilItCanBeBought) {
  MapGame game({.offline = false});
  WaitForThePacksLayer(game);
  Notify(MSG_SYSTEM_OPEN, SystemShop_PiggyBankPack::PiggyBankPackSystemOpenId, TimeHelper::GetTimeStamp(false));
  SystemShop_PiggyBankPack& bank = *Store().systemShop_PiggyBankPack;
  ASSERT_TRUE(bank.IsInShowTime);
  Workers().WorkerPhysicalOperation(10, MonitorOperation::Plus, BI::ObtainPath::GM);
  Workers().WorkerPhysicalOperation(10, MonitorOperation::Minus, BI::ObtainPath::GM);
  ASSERT_FALSE(bank.IsCanBuy());
  game.Wait(1.5f);
  const auto buy = [&] { return game.Find("UIPiggyBankPackView/Btn_Buy")->GetComponent<platform::Button>(); };
  const auto greyed = [&] {
    platform::PaintState state;
    buy()->Affect(state);
    return state.grey;
  };
  const auto open = [&] {
    game.Tap("UIHeroInstanceView/btn_PiggyBankPack");
    game.WaitUntil("the bank's window", [] { return Showing(UIDefine::UIPiggyBankPackView); });
    game.Wait(0.5f);
  };
  open();
  // Its words promise what a purchase pays: the worker energy put in, not some other currency.
  const std::string words = game.Find("UIPiggyBankPackView/text_Desc")->GetComponent<platform::Text>()->GetText();
  EXPECT_NE(words.find("energy"), std::string::npos) << words;
  EXPECT_EQ(words.find("diamond"), std::string::npos) << words;
  EXPECT_FALSE(buy()->Interactable());
  EXPECT_TRUE(greyed()) << "a price that cannot be paid yet does not look live";
  game.Tap("UIPiggyBankPackView/btn_Close");
  game.WaitUntil("the window closes", [] { return !Showing(UIDefine::UIPiggyBankPackView); });

  Workers().WorkerPhysicalOperation(110, MonitorOperation::Plus, BI::ObtainPath::GM);
  Workers().WorkerPhysicalOperation(110, MonitorOperation::Minus, BI::ObtainPath::GM);
  ASSERT_TRUE(bank.IsCanBuy());
  game.Wait(1.5f);
  open();
  EXPECT_TRUE(buy()->Interactable());
  EXPECT_FALSE(greyed());
}

// The button's count rolls up to what was stored, fast at first and slowing as it nears it, and stands there within
// 1.18 s.
TEST(PacksInPlay, ThePiggyBanksCountRollsFastAtFirstAndSettlesWithinItsTime) {
  MapGame game({.offline = false});
  WaitForThePacksLayer(game);
  Notify(MSG_SYSTEM_OPEN, SystemShop_PiggyBankPack::PiggyBankPackSystemOpenId, TimeHelper::GetTimeStamp(false));
  SystemShop_PiggyBankPack& bank = *Store().systemShop_PiggyBankPack;
  ASSERT_TRUE(bank.IsInShowTime);
  game.Wait(1);
  const Ref<platform::Node> count = game.Find("UIHeroInstanceView/btn_PiggyBankPack/text_Num");
  ASSERT_TRUE(count && count->ActiveInHierarchy());
  const auto shown = [&] { return std::stoi(std::string(count->GetComponent<platform::Text>()->GetText())); };
  ASSERT_EQ(shown(), 0);
  Workers().WorkerPhysicalOperation(90, MonitorOperation::Plus, BI::ObtainPath::GM);
  Workers().WorkerPhysicalOperation(90, MonitorOperation::Minus, BI::ObtainPath::GM);
  ASSERT_EQ(bank.Data().PhysicalCount, 90);
  game.Wait(0.35f);
  const int early = shown();
  EXPECT_GE(early, 70) << "a third of the way through its time, the roll is most of the way there";
  EXPECT_LT(early, 90);
  game.Wait(0.9f);
  EXPECT_EQ(shown(), 90);
}

// Bought, the three-days pack pays day 1 at once; day 2 can be collected the next day, and no day twice.
TEST(PacksInPlay, TheThreeDaysPackPaysADayADay) {
  MapGame game({.offline = false});
  WaitForThePacksLayer(game);
  const int diamonds = game.Coins(kDiamonds);
  const int gold = game.Coins(kGold);
  ASSERT_TRUE(PayProxy::PayCoin(ToNumber(PayType::USD), 0, "fern.pack.threedays", BI::ObtainPath::空));
  PayInTheSheet(game);
  EXPECT_EQ(game.Coins(kDiamonds), diamonds + 200);
  EXPECT_EQ(game.Coins(kGold), gold + 2000);
  SystemShop_ThreeDaysValuePack& pack = *Store().systemShop_ThreeDaysValuePack;
  using Status = SystemShop_ThreeDaysValuePack::CollectStatus;
  EXPECT_EQ(pack.GetPackItemStatus()[0], Status::AlreadyCollect);
  EXPECT_EQ(pack.GetPackItemStatus()[1], Status::Locked);

  const auto openAndCollect = [&] {
    const Ptr<UIThreeDaysValuePackModel> model = Make<UIThreeDaysValuePackModel>();
    model->levelIDOfPackLocated = 9998;
    UIManager::GetInstance().Open(UIDefine::UIThreeDaysValuePackView, model);
    game.WaitUntil("the three-days window", [] { return Showing(UIDefine::UIThreeDaysValuePackView); }, 5);
    game.Wait(0.5f);
  };
  openAndCollect();
  EXPECT_FALSE(game.Find("UIThreeDaysValuePackView/Panel/btn_Collect")->ActiveInHierarchy());
  EXPECT_TRUE(game.Find("UIThreeDaysValuePackView/Panel/go_CannotCollect")->ActiveInHierarchy());
  game.Tap("UIThreeDaysValuePackView/Panel/btn_Close");
  game.Wait(1);

  game.Away(86400);
  openAndCollect();
  const int beforeDay2 = game.Coins(kDiamonds);
  const int staminaBefore = Workers()._WorkerPhysical();
  game.Tap("UIThreeDaysValuePackView/Panel/btn_Collect");
  game.Wait(1);
  EXPECT_EQ(game.Coins(kDiamonds), beforeDay2 + 200);
  EXPECT_EQ(Workers()._WorkerPhysical(), staminaBefore + 100);
  EXPECT_EQ(pack.GetPackItemStatus()[1], Status::AlreadyCollect);
  EXPECT_EQ(pack.GetPackItemStatus()[2], Status::Locked);
  EXPECT_FALSE(game.Find("UIThreeDaysValuePackView/Panel/btn_Collect")->ActiveInHierarchy());
  EXPECT_FALSE(pack.CollectValuePack(1)) << "a day is collected once";
  EXPECT_EQ(game.Coins(kDiamonds), beforeDay2 + 200);
}

// The offer opens its window as it begins; each paid card is bought in the store, and then the free card is taken:
// it pays its goods once and ends the offer.
constexpr char kThreeOneCards[] = "UIBuyThreeGetOneFreePackView/Panel/Content/img_Rope_";
constexpr int kFreePack = 124;

std::string ThreeOneBuyButton(int card) {
  return kThreeOneCards + std::to_string(card) + "/img_CardBg/Content/btn_Buy";
}

SystemShop_BuyThreeGetOneFreePack& ThreeOneOffer() { return *Store().systemShop_BuyThreeGetOneFreePack; }

// The offer opens on the new homeland, and the player buys its three packs in the pretend store: the fourth is free.
void BuyTheThreePacks(MapGame& game) {
  WaitForThePacksLayer(game);
  Notify(MSG_SYSTEM_OPEN, 107, TimeHelper::GetTimeStamp(false));
  game.WaitUntil("the offer's window", [] { return Showing(UIDefine::UIBuyThreeGetOneFreePackView); }, 5);
  EXPECT_TRUE(game.Find("UIHeroInstanceView/btn_ThreeOnePack")->ActiveInHierarchy());
  game.Wait(1);
  using State = SystemShop_BuyThreeGetOneFreePack::eBuyButtonState;
  for (int card = 0; card < 3; ++card) {
    EXPECT_EQ(ThreeOneOffer().GetBuyButtonState(kFreePack), State::Lock) << card;
    game.Tap(ThreeOneBuyButton(card));
    PayInTheSheet(game);
  }
  ASSERT_EQ(ThreeOneOffer().GetBuyButtonState(kFreePack), State::Collect);
}

TEST(PacksInPlay, BuyingTheThreePacksGivesTheFreeOne) {
  MapGame game({.offline = false});
  BuyTheThreePacks(game);
  const int diamonds = game.Coins(kDiamonds);
  game.Tap(ThreeOneBuyButton(3));
  game.Wait(1.5f);
  EXPECT_EQ(game.Coins(kDiamonds), diamonds + 500);
  EXPECT_EQ(ThreeOneOffer().GetBuyButtonState(kFreePack),
            SystemShop_BuyThreeGetOneFreePack::eBuyButtonState::AlreadyCollect);
  EXPECT_FALSE(Showing(UIDefine::UIBuyThreeGetOneFreePackView)) << "taking the free pack ends the offer";
  EXPECT_FALSE(game.Find("UIHeroInstanceView/btn_ThreeOnePack")->ActiveInHierarchy());
  Notify(MSG_SYSTEM_CLOSE, 107);
  EXPECT_EQ(game.Coins(kDiamonds), diamonds + 500) << "and once";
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
  std::vector<std::string> Taken(std::string_view name, std::string_view part) {
    std::vector<std::string> found;
    for (const std::string& event : std::exchange(events, {}))
      if (event.starts_with(std::string(name) + " ") && event.find(part) != std::string::npos) found.push_back(event);
    return found;
  }

  std::vector<std::string> events;
};

// Opening the offer's window is counted, as a feature window opened, against the first of the permanent three packs
// on offer on the map, and not at all while none of them shows there; never against the offer's own product.
TEST(PacksInPlay, OpeningTheThreeForOneOfferIsCountedAgainstTheFirstPermanentPackShown) {
  MapGame game({.offline = false});
  const Ptr<SentEvents> sent = Make<SentEvents>();
  platform::IReportPlugin::Install(sent);
  WaitForThePacksLayer(game);
  constexpr int kNewHomeland = 9998;
  constexpr char kWindowOpened[] = "\"step\":\"2\"";
  SystemShop_PermanentThreePacks& permanent = *Store().systemShop_PermanentThreePacks;
  permanent.Data().ShowingPackIDs.clear();
  ASSERT_TRUE(permanent.GetShowingPackIDs(kNewHomeland).empty());
  sent->events.clear();
  Notify(MSG_SYSTEM_OPEN, 107, TimeHelper::GetTimeStamp(false));
  game.WaitUntil("the offer's window", [] { return Showing(UIDefine::UIBuyThreeGetOneFreePackView); }, 5);
  EXPECT_THAT(sent->Taken("pack_transfor", kWindowOpened), testing::IsEmpty()) << "no permanent pack shows";
  game.Wait(1);
  game.Tap("UIBuyThreeGetOneFreePackView/Panel/btn_Close");
  game.Wait(1.5f);
  ASSERT_FALSE(Showing(UIDefine::UIBuyThreeGetOneFreePackView));

  // Packs 105 and 125 show; the first of them, in the group's order, is the one counted.
  const std::vector<int> shown = {125, 105};
  permanent.Data().ShowingPackIDs.assign(shown.begin(), shown.end());
  ASSERT_EQ(permanent.GetShowingPackIDs(kNewHomeland), (std::vector<int>{105, 125}));
  sent->events.clear();
  game.Tap("UIHeroInstanceView/btn_ThreeOnePack");
  game.WaitUntil("the offer's window again", [] { return Showing(UIDefine::UIBuyThreeGetOneFreePackView); }, 5);
  const std::vector<std::string> opened = sent->Taken("pack_transfor", kWindowOpened);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_THAT(opened[0], testing::HasSubstr("\"sourceid\":\"fern.pack.permanent2\""));
  EXPECT_THAT(opened[0], testing::Not(testing::HasSubstr("fern.pack.threeforone")));
}

// A free pack that the player has not taken when the offer ends is given all the same, by the main screen's button,
// once: its window closes and its button goes.
TEST(PacksInPlay, TheOffersEndGivesTheFreePackNotYetTaken) {
  MapGame game({.offline = false});
  BuyTheThreePacks(game);
  const int diamonds = game.Coins(kDiamonds);
  Notify(MSG_SYSTEM_CLOSE, 107);
  game.Wait(1.5f);
  EXPECT_EQ(game.Coins(kDiamonds), diamonds + 500);
  EXPECT_EQ(ThreeOneOffer().GetBuyButtonState(kFreePack),
            SystemShop_BuyThreeGetOneFreePack::eBuyButtonState::AlreadyCollect);
  EXPECT_FALSE(Showing(UIDefine::UIBuyThreeGetOneFreePackView));
  EXPECT_FALSE(game.Find("UIHeroInstanceView/btn_ThreeOnePack")->ActiveInHierarchy());
  Notify(MSG_SYSTEM_CLOSE, 107);
  EXPECT_EQ(game.Coins(kDiamonds), diamonds + 500) << "and once";
}

// The newbie pack, as the homeland's button opens it: bought in the store, it pays its goods once and its window
// closes; the lucky rainbows open on their own packs and show what each holds.
TEST(PacksInPlay, TheNewbiePackSellsItsGoodsOnce) {
  MapGame game({.offline = false});
  OpenNewbiePackView();
  game.WaitUntil("the newbie pack", [] { return Showing(UIDefine::UINewbiePackageView); }, 5);
  game.Wait(1);
  const int diamonds = game.Coins(kDiamonds);
  game.Tap("UINewbiePackageView/Panel/btn_Buy");
  PayInTheSheet(game);
  EXPECT_EQ(game.Coins(kDiamonds), diamonds + 300);
  EXPECT_FALSE(Showing(UIDefine::UINewbiePackageView));

  struct Rainbow {
    int which;
    const char* price;
    std::vector<std::string> goods;
  };
  for (const Rainbow& rainbow :
       {Rainbow{0, "$9.99", {"x1000", "x10000", "x200"}}, Rainbow{1, "$4.99", {"x500", "x5000"}}}) {
    OpenLuckyRainbowView(rainbow.which);
    game.WaitUntil("a lucky rainbow", [] { return Showing(UIDefine::UILuckyRainbowView); }, 5);
    EXPECT_EQ(game.Find("UILuckyRainbowView/BuyBtn/text_USDNum")->GetComponent<platform::Text>()->GetText(),
              rainbow.price);
    std::vector<std::string> shown;
    for (const auto& card : game.Find("UILuckyRainbowView/Panel/Content/GoodsContent")->Children()) {
      if (card->ActiveInHierarchy())
        shown.push_back(card->Find("text_Count")->GetComponent<platform::Text>()->GetText());
    }
    EXPECT_EQ(shown, rainbow.goods) << rainbow.price;
    UIManager::GetInstance().Close(UIDefine::UILuckyRainbowView);
    game.Wait(1);
  }
}

// At home level 6 the permanent three packs open by themselves, once that day; their button opens them again. The
// day's bargain, bought through the pretend store, pays once and leaves the row until the next day's offer.
TEST(PacksInPlay, ThePermanentThreePacksOpenOnceADayAndTheBargainLeavesOnceBought) {
  MapGame game({.offline = false});
  WaitForThePacksLayer(game);
  CoinHelper::OperationNumber(kDiamonds, 500, MonitorOperation::Plus, BI::ObtainPath::GM);
  Notify(MSG_HEROIC_INSTANCE_LEVEL_CHANGED, 5, 6);
  Notify(MSG_SYSTEM_EVENT, SystemConditionType::HERO_INSTANCE_LEVEL, SMValue{.value1 = 6});
  CloseTheLevelsNews(game);
  // The features that a jump to level 6 opens come too: each icon flies to its button, and each offer is closed.
  const auto closeTheOthers = [&] {
    for (int tries = 0; tries < 12 && !Showing(UIDefine::UIPermanentThreePacksView); ++tries) {
      game.Wait(1.5f);
      if (Showing(UIDefine::UISystemOpenIconFlyView)) game.Tap("UISystemOpenIconFlyView/BG");
      if (Showing(UIDefine::UICheckInView)) game.Tap("UICheckInView/btn_Close");
      if (Showing(UIDefine::UINewRecipeView)) game.Tap("UINewRecipeView/BG");
      if (Showing(UIDefine::UILevelUpView)) game.Tap("UILevelUpView/Panel");
      for (const char* offer : {UIDefine::UITriggerPackView, UIDefine::UIBuyThreeGetOneFreePackView,
                                UIDefine::UIThreeDaysValuePackView, UIDefine::UIPiggyBankPackView})
        if (Showing(offer)) game.Tap(std::string(offer) + "/Panel/btn_Close");
      game.Wait(1);
      if (Showing(UIDefine::UITriggerPackRefusePopUpView)) game.Tap("UITriggerPackRefusePopUpView/Panel/btn_OK");
    }
  };
  closeTheOthers();
  game.WaitUntil("the permanent three packs", [] { return Showing(UIDefine::UIPermanentThreePacksView); }, 10);
  game.Wait(1);
  const std::string panel = "UIPermanentThreePacksView/Panel/";
  EXPECT_FALSE(game.Find(panel + "Arrow_l")->ActiveInHierarchy());
  EXPECT_TRUE(game.Find(panel + "Arrow_r")->ActiveInHierarchy());
  game.Tap(panel + "btn_Close");
  game.Wait(1.5f);
  closeTheOthers();
  EXPECT_FALSE(Showing(UIDefine::UIPermanentThreePacksView));
  const Ref<platform::Node> button = game.Find("UIHeroInstanceView/btn_PermanentThreePacks");
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->ActiveInHierarchy());
  EXPECT_FALSE(Store().systemShop_PermanentThreePacks->IsCouldAutoPopUp()) << "once a day by itself";

  game.Tap("UIHeroInstanceView/btn_PermanentThreePacks");
  game.WaitUntil("the packs again", [] { return Showing(UIDefine::UIPermanentThreePacksView); }, 5);
  game.Wait(1);
  // Swiping the cards: a long swipe brings the next card wholly into the frame, and that card glides to the middle;
  // a short one lets the card spring back.
  const Rect frame = OnScreen(*game.Find(panel + "ScrollView"));
  const float cardWidth = OnScreen(*game.Find(panel + "0_104")).width;
  const auto inTheMiddle = [&](std::string_view card) {
    return std::abs(OnScreen(*game.Find(panel + std::string(card))).Center().x - frame.Center().x) < 2;
  };
  const auto lit = [&](int mark) {
    return game.Find(panel + "Content/" + std::to_string(mark) + "/onMark")->ActiveInHierarchy();
  };
  ASSERT_TRUE(inTheMiddle("0_104"));
  const Vec2 middle = frame.Center();
  game.DragAt(middle + Vec2(cardWidth * 0.2f, 0), middle - Vec2(cardWidth * 0.2f, 0));
  game.Wait(1);
  EXPECT_TRUE(inTheMiddle("0_104")) << "a short swipe springs back";
  EXPECT_FALSE(game.Find(panel + "Arrow_l")->ActiveInHierarchy());
  game.DragAt(middle + Vec2(cardWidth * 0.45f, 0), middle - Vec2(cardWidth * 0.45f, 0));
  game.Wait(1);
  EXPECT_TRUE(inTheMiddle("1_105")) << "the next card, swiped into the frame";
  EXPECT_TRUE(lit(1));
  EXPECT_FALSE(lit(0));
  EXPECT_TRUE(game.Find(panel + "Arrow_l")->ActiveInHierarchy());
  EXPECT_TRUE(game.Find(panel + "Arrow_r")->ActiveInHierarchy());
  game.DragAt(middle - Vec2(cardWidth * 0.45f, 0), middle + Vec2(cardWidth * 0.45f, 0));
  game.Wait(1);
  EXPECT_TRUE(inTheMiddle("0_104")) << "swiped back";
  EXPECT_TRUE(lit(0));
  EXPECT_FALSE(game.Find(panel + "Arrow_l")->ActiveInHierarchy());
  game.DragAt(middle - Vec2(cardWidth * 0.45f, 0), middle + Vec2(cardWidth * 0.45f, 0));
  game.Wait(1);
  EXPECT_TRUE(inTheMiddle("0_104")) << "nothing lies before the first card";
  game.Tap(panel + "Arrow_r");
  game.Wait(1);
  EXPECT_TRUE(inTheMiddle("1_105")) << "the arrows move the row too";
  game.Tap(panel + "Arrow_r");
  game.Wait(1);
  EXPECT_TRUE(inTheMiddle("2_125"));
  EXPECT_TRUE(lit(2));
  EXPECT_FALSE(game.Find(panel + "Arrow_r")->ActiveInHierarchy());
  const int diamonds = game.Coins(kDiamonds);
  game.Tap(panel + "2_125/UIBuyButton");
  PayInTheSheet(game);
  EXPECT_EQ(game.Coins(kDiamonds), diamonds + 150);
  EXPECT_EQ(Store().systemShop_PermanentThreePacks->GetShowingPackIDs(9998), (std::vector<int>{104, 105}));
  EXPECT_FALSE(game.Find(panel + "2_125")->ActiveInHierarchy()) << "the row is one card shorter";
  game.Wait(2);
  EXPECT_EQ(game.Coins(kDiamonds), diamonds + 150) << "paid once";

  // Opened without the popup queue, the window does not end the queue's turn as it closes.
  game.Tap("UIPermanentThreePacksView/Panel/btn_Close");
  game.Wait(1.5f);
  int ends = 0;
  Object listener;
  Subscriptions bus;
  bus.Add(MSG_POPUP_PROCESSING_END, {&listener, [&] { ++ends; }});
  const Ptr<UIpermanentThreePacksModel> direct = Make<UIpermanentThreePacksModel>();
  direct->levelID = 9998;
  UIManager::GetInstance().Open(UIDefine::UIPermanentThreePacksView, direct);
  game.WaitUntil("the packs opened directly", [] { return Showing(UIDefine::UIPermanentThreePacksView); }, 5);
  game.Wait(1);
  game.Tap("UIPermanentThreePacksView/Panel/btn_Close");
  game.Wait(1.5f);
  EXPECT_EQ(ends, 0);

  // The window has changed shape since the cards were first laid out: the first card still opens in the middle.
  platform::Screen::SetWindowSize(2400, platform::Screen::kHeight);
  game.Wait(0.2f);
  UIManager::GetInstance().Open(UIDefine::UIPermanentThreePacksView, direct);
  game.WaitUntil("the packs at 20:9", [] { return Showing(UIDefine::UIPermanentThreePacksView); }, 5);
  game.Wait(1);
  const float wideMiddle = OnScreen(*game.Find(panel + "ScrollView")).Center().x;
  EXPECT_NEAR(OnScreen(*game.Find(panel + "0_104")).Center().x, wideMiddle, 2);
  EXPECT_NEAR(wideMiddle, 1200, 2);
  game.Tap("UIPermanentThreePacksView/Panel/btn_Close");
  game.Wait(1.5f);
  platform::Screen::SetWindowSize(1920, platform::Screen::kHeight);
}

// The special offer opens its window as it begins: the free step is taken through the reward window; the paid step,
// bought in the pretend store, is collected at once and pays once; the last step bought ends the offer, and its
// button goes.
TEST(PacksInPlay, TheSpecialOfferIsTakenStepByStepAndEndsWithItsLast) {
  MapGame game({.offline = false});
  WaitForThePacksLayer(game);
  Notify(MSG_SYSTEM_OPEN, SystemShop_SpecialOfferPack::SystemID, TimeHelper::GetTimeStamp(false));
  game.WaitUntil("the special offer", [] { return Showing(UIDefine::UISpecialOfferView); }, 5);
  game.Wait(1);
  const Ref<platform::Node> button = game.Find("UIHeroInstanceView/btn_SpecialOfferPack");
  EXPECT_TRUE(button->ActiveInHierarchy());
  const std::string cards = "UISpecialOfferView/Panel/Scroll View/Viewport/Content/";
  SpecialOfferPackData& data = Store().systemShop_SpecialOfferPack->Data();
  const auto takeTheReward = [&] {
    game.WaitUntil("the reward", [] { return Showing(UIDefine::UIRenovationTaskRewardView); }, 5);
    game.Wait(1.5f);
    game.Tap("UIRenovationTaskRewardView/BG");
    game.Wait(1.5f);
  };
  // A bought step is collected at once: the reward comes before the store's word that the purchase went through.
  const auto buy = [&](int step) {
    game.Tap(cards + "Step_" + std::to_string(step) + "/Content/btn_Buy");
    game.WaitUntil("the pretend store", [] { return Showing(UIDefine::UIPretendStoreView); }, 5);
    game.Wait(1);
    game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay");
    takeTheReward();
    if (Showing(UIDefine::UIPureTextPopUpView)) game.Tap("UIPureTextPopUpView/btn_OK");
    game.Wait(1);
  };
  const int diamonds = game.Coins(kDiamonds);
  game.Tap(cards + "Step_1/Content/btn_Free");
  takeTheReward();
  EXPECT_EQ(game.Coins(kDiamonds), diamonds + 50);
  EXPECT_EQ(data.CurrentID, 2);

  buy(2);
  EXPECT_EQ(game.Coins(kDiamonds), diamonds + 350);
  EXPECT_EQ(data.IDs_AlreadyBought, (std::vector<int>{2}));
  EXPECT_EQ(data.CurrentID, 3);
  game.Wait(2);
  EXPECT_EQ(game.Coins(kDiamonds), diamonds + 350) << "collected once";

  if (!Showing(UIDefine::UISpecialOfferView)) game.Tap("UIHeroInstanceView/btn_SpecialOfferPack");
  game.WaitUntil("the offer again", [] { return Showing(UIDefine::UISpecialOfferView); }, 5);
  game.Wait(1);
  buy(3);
  EXPECT_EQ(game.Coins(kDiamonds), diamonds + 1550);
  EXPECT_FALSE(Showing(UIDefine::UISpecialOfferView));
  EXPECT_FALSE(button->ActiveInHierarchy()) << "the offer is over";
  EXPECT_FALSE(GameServer::GetInstance().systemManagement->IsSystemOpen(SystemShop_SpecialOfferPack::SystemID));
}

// A purchase that fails collects no day of the three-days value pack and starts no cool-down of the energy pack.
TEST(PacksInPlay, AFailedPurchaseCollectsNothingAndStartsNoCoolDown) {
  MapGame game({.offline = false});
  for (const char* product : {"fern.pack.threedays", "fern.pack.energy"}) {
    ASSERT_TRUE(PayProxy::PayCoin(ToNumber(PayType::USD), 0, product, BI::ObtainPath::空));
    game.WaitUntil("the pretend store", [] { return Showing(UIDefine::UIPretendStoreView); }, 5);
    game.Wait(1);
    game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Decline");
    game.Wait(1);
    if (Showing(UIDefine::UIPureTextPopUpView)) game.Tap("UIPureTextPopUpView/btn_OK");
    game.Wait(0.5f);
  }
  EXPECT_EQ(Store().systemShop_ThreeDaysValuePack->Data().StatusDic.GetOr(0, -1), 0);
  EXPECT_FALSE(Store().systemShop_ThreeDaysValuePack->CheckAlreadyBuyOrNot());
  EXPECT_EQ(Store().Data().LastBuyTime_EnergyPack, 0);
}

// The energy pack's window counts its energy in the game's picture numerals.
TEST(PacksInPlay, TheEnergyPacksWindowCountsItsEnergyInPictureNumerals) {
  MapGame game;
  UIManager::GetInstance().Open(UIDefine::UIEnergyPackView, Make<UIModel>());
  game.WaitUntil("the energy pack's window", [] { return Showing(UIDefine::UIEnergyPackView); }, 5);
  game.Wait(0.5f);
  const Ref<platform::Node> count = game.Find("UIEnergyPackView/Panel/Content/GoodsCount/text");
  ASSERT_TRUE(count);
  EXPECT_EQ(count->GetComponent<platform::Text>()->GetText(),
            PhotoTextHelper::ConvertString2RichText_NumAndLevel("x100"));
}

}  // namespace
}  // namespace fern
