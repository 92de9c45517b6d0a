#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ads_analytics/ad_sdk_proxy.h"
#include "ads_analytics/ad_system.h"
#include "ads_analytics/app_tracking_transparency.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/views/ui_authorization_tracking_view.h"
#include "ads_analytics/vumads.h"
#include "base/errors.h"
#include "core/bus/subscriptions.h"
#include "core/sound/sound_manager.h"
#include "platform/app/settings.h"
#include "platform/plugins/advert_plugin.h"
#include "tasks/messages.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using platform::Settings;

constexpr int kAdvert = 1;
// A quick advert of a small cap: 30 s of its own and 10 s for every rewarded one, twice a login day.
const MapSetup kQuickAdverts{
    .rows = {{"table_advertisement_android",
              "id,UserLayer,ID,PlayType,AdAffectType,MaxTime,CD,EffectNum1,Switch,PublicCD,AdvertisementID\n"
              "1,0,1,1,4,2,30,5,1,10,space_one\n"
              "2,0,2,1,202,5,0,2,1,10,space_two\n"
              "3,0,3,1,7,5,0,1,0,0,space_off\n"}}};

// What a feature hears of one advert.
struct Heard : Object {
  std::vector<std::string> order;
  std::vector<std::pair<int, bool>> calls;
  Subscriptions subscriptions;

  Heard() {
    subscriptions.Add(MSG_AD_CLOSED, {this, [this](int, bool) { order.push_back("closed"); }});
    subscriptions.Add(MSG_TASK_NOTIFYTASK_PLAYADTIMES, {this, [this] { order.push_back("task"); }});
  }
  Action<int, bool> Callback() {
    return {this, [this](int id, bool earned) {
              order.push_back("callback");
              calls.emplace_back(id, earned);
            }};
  }
};

struct AdvertsInPlay : ::testing::Test {
  AdvertsInPlay() { Settings::Set("adverts.pretend", "screen"); }
  ~AdvertsInPlay() override { Settings::Set("adverts.pretend", "screen"); }

  void WaitUntilReady(MapGame& game, int adID = kAdvert) {
    game.WaitUntil("the advert is ready", [&] { return adverts.AdIsReady(adID); });
  }

  AdSystem& adverts = AdSystem::GetInstance();
};

// Watched to the end on the pretend screen, the reward comes once, after the manager heard of the close; its own
// cool-down then counts down by the second and ends with the advert offered again.
TEST_F(AdvertsInPlay, AWatchedAdvertPaysOnceThenCoolsDownAndIsOfferedAgain) {
  MapGame game(kQuickAdverts);
  WaitUntilReady(game);
  Heard heard;
  std::vector<int> countdowns;
  std::vector<int> readied;
  Subscriptions listen;
  listen.Add(MSG_AD_COUNTDOWN, {&heard, [&](int id, int seconds) {
                                  if (id == kAdvert) countdowns.push_back(seconds);
                                }});
  listen.Add(MSG_AD_READY, {&heard, [&](int id) { readied.push_back(id); }});
  SoundManager& sound = SoundManager::GetInstance();
  sound.SetMusicMute(false);
  sound.SetSoundMute(true);

  adverts.PlayAd(kAdvert, heard.Callback());
  game.WaitUntil("the pretend advert shows",
                 [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIPretendAdvertView); });
  EXPECT_TRUE(adverts.IsPlaying());
  EXPECT_TRUE(sound.MusicMute());
  // A second request while one is up is refused at once, and does not take the first one's place.
  Heard second;
  adverts.PlayAd(kAdvert, second.Callback());
  EXPECT_EQ(second.calls, (std::vector<std::pair<int, bool>>{{kAdvert, false}}));

  game.Tap(std::string(UIDefine::UIPretendAdvertView) + "/btn_Finish");
  game.Frames(3);
  EXPECT_EQ(heard.calls, (std::vector<std::pair<int, bool>>{{kAdvert, true}}));
  EXPECT_EQ(heard.order, (std::vector<std::string>{"task", "closed", "callback"}));
  EXPECT_FALSE(adverts.IsPlaying());
  EXPECT_FALSE(sound.MusicMute()) << "the sound comes back as it was";
  EXPECT_TRUE(sound.SoundMute());

  // 10 s of the public cool-down and 30 of its own.
  EXPECT_FALSE(adverts.AdIsReady(kAdvert));
  game.Wait(5);
  EXPECT_EQ(adverts.GetModuleSchedulerCountdown(kAdvert), 34);
  game.Wait(30);
  EXPECT_FALSE(adverts.AdIsReady(kAdvert));
  game.Wait(5.5f);
  EXPECT_TRUE(adverts.AdIsReady(kAdvert));
  ASSERT_FALSE(countdowns.empty());
  EXPECT_EQ(countdowns.front(), 39);
  EXPECT_EQ(countdowns.back(), 0);
  for (size_t i = 1; i < countdowns.size(); ++i) EXPECT_EQ(countdowns[i], countdowns[i - 1] - 1);
  EXPECT_NE(std::find(readied.begin(), readied.end(), kAdvert), readied.end());
  EXPECT_EQ(heard.calls.size(), 1u) << "nothing is paid again";
}

// Skipped, the advert pays nothing, but it still counts towards the cap and cools down. Two a login day: the third is
// refused until the next day.
TEST_F(AdvertsInPlay, SkipPaysNothingAndTheDailyCapHoldsUntilTheNextLoginDay) {
  // Online: a login day is counted only on the trusted clock, which the web service confirms.
  MapSetup online = kQuickAdverts;
  online.offline = false;
  MapGame game(online);
  WaitUntilReady(game);
  Heard heard;
  adverts.PlayAd(kAdvert, heard.Callback());
  game.WaitUntil("the pretend advert shows",
                 [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIPretendAdvertView); });
  game.Tap(std::string(UIDefine::UIPretendAdvertView) + "/btn_Skip");
  game.Frames(3);
  EXPECT_EQ(heard.calls, (std::vector<std::pair<int, bool>>{{kAdvert, false}}));
  EXPECT_EQ(heard.order, (std::vector<std::string>{"closed", "callback"})) << "no task counts a skipped advert";

  Settings::Set("adverts.pretend", "finish");
  game.Wait(41);
  WaitUntilReady(game);
  adverts.PlayAd(kAdvert, heard.Callback());
  game.Wait(41);
  EXPECT_EQ(heard.calls.back(), std::make_pair(kAdvert, true));
  EXPECT_TRUE(adverts.AdIsReachUpperLimit(kAdvert));
  EXPECT_FALSE(adverts.AdIsReady(kAdvert));
  adverts.PlayAd(kAdvert, heard.Callback());
  EXPECT_EQ(heard.calls.back(), std::make_pair(kAdvert, false));
  EXPECT_EQ(heard.calls.size(), 3u);

  game.Away(86400);
  game.Wait(1);
  EXPECT_FALSE(adverts.AdIsReachUpperLimit(kAdvert));
  WaitUntilReady(game);
}

// An advert that is switched off, or that the service cannot load, is never offered, and a play of it is refused.
TEST_F(AdvertsInPlay, AnAdvertSwitchedOffOrNotLoadedIsRefusedAtOnce) {
  MapGame game(kQuickAdverts);
  WaitUntilReady(game, 2);
  EXPECT_FALSE(adverts.AdIsReady(3));
  Heard heard;
  adverts.PlayAd(3, heard.Callback());
  EXPECT_EQ(heard.calls, (std::vector<std::pair<int, bool>>{{3, false}}));

  // Shown once, space two must load again; set to fail, it never does.
  Settings::Set("adverts.pretend", "fail");
  adverts.PlayAd(2, heard.Callback());
  game.Wait(15);
  EXPECT_EQ(heard.calls.back(), std::make_pair(2, false));
  EXPECT_FALSE(adverts.AdIsReady(2));
  adverts.PlayAd(2, heard.Callback());
  EXPECT_EQ(heard.calls.size(), 3u);
}

// Stands in for a service that reports from its own threads.
class ThreadedAdverts : public Object, public platform::IAdvertPlugin {
 public:
  void Init(std::string_view, bool, platform::IAdvertListener* given) override { listener = given; }
  void LoadAd(const std::vector<std::string>&) override {}
  bool IsLoaded(std::string_view) override { return true; }
  void DisplayAd(std::string_view) override { ++displayed; }
  std::string FetchAdEcpm(std::string_view) override { return "0"; }
  void DisplayTestView() override {}
  void SetUserTags(const std::vector<std::string>&) override {}
  void SetIsAgreePrivacyAboutCcpa(bool) override {}
  void SetIsAgreePrivacyAboutGdpr(bool) override {}
  int GetConsentStateAboutCcpa() override { return 0; }
  int GetConsentStateAboutGdpr() override { return 0; }
  void SetUsePrivacyPolicy(bool) override {}
  void SetIABUSPrivacyString(std::string_view) override {}
  void LoadBanner(std::string_view, std::string_view, std::string_view) override {}
  void DisplayBanner(std::string_view, std::string_view) override {}
  void HideBanner(std::string_view) override {}
  void GetBannerHeight(std::string_view, const Action<int>&) override {}
  void OnClicked(std::string_view) override {}
  void OnDisplayed(std::string_view) override {}
  void OnClosed(std::string_view) override {}
  void Destroy() override {}

  // Each report on a thread of its own, one after the other.
  void Report(const std::function<void(platform::IAdvertListener&)>& report) {
    std::thread([&] { report(*listener); }).join();
  }

  platform::IAdvertListener* listener = nullptr;
  int displayed = 0;
};

// Whatever thread the service reports on, the game hears of it on its own, at the next frame: the display, the reward
// and the close. A close reported twice, or a reward that comes after the close, pays nothing more.
TEST_F(AdvertsInPlay, ReportsFromTheServicesThreadsReachTheGameOnItsOwnAndCompleteARequestOnce) {
  MapGame game(kQuickAdverts);
  const Ptr<ThreadedAdverts> service = Make<ThreadedAdverts>();
  platform::IAdvertPlugin::Install(service);
  adverts.Proxy().Init();
  const std::string space = R"({"positionId":"space_one","adType":"4"})";

  Heard heard;
  adverts.PlayAd(kAdvert, heard.Callback());
  ASSERT_EQ(service->displayed, 1);
  service->Report([&](platform::IAdvertListener& listener) { listener.onAdDisplayed(space); });
  EXPECT_FALSE(adverts.IsPlaying()) << "nothing changes off the game's thread";
  game.Frames(1);
  EXPECT_TRUE(adverts.IsPlaying());

  service->Report([&](platform::IAdvertListener& listener) { listener.onUserEarnedReward("{}"); });
  service->Report([&](platform::IAdvertListener& listener) { listener.onAdClosed(space); });
  service->Report([&](platform::IAdvertListener& listener) { listener.onAdClosed(space); });
  service->Report([&](platform::IAdvertListener& listener) { listener.onUserEarnedReward(""); });
  EXPECT_TRUE(heard.calls.empty());
  game.Frames(1);
  EXPECT_EQ(heard.calls, (std::vector<std::pair<int, bool>>{{kAdvert, true}}));
  EXPECT_FALSE(adverts.IsPlaying());
}

// One action that throws in the drain does not keep the others from running, in the order they came.
TEST(VumAds, ADrainRunsEveryActionInOrderPastOneThatThrows) {
  Object owner;
  std::vector<int> ran;
  VUMADS::Queue({&owner, [&] { ran.push_back(1); }});
  VUMADS::Queue({&owner, [&]() -> void { throw std::runtime_error("broken"); }});
  VUMADS::Queue({&owner, [&] {
                   ran.push_back(2);
                   VUMADS::Queue({&owner, [&] { ran.push_back(3); }});
                 }});
  VUMADS::Update();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  VUMADS::Update();
  EXPECT_EQ(ran.size(), 3u);
}

// What the service sends is read as text, an empty payload as an empty record, and a button advert with its picture.
TEST(VumAds, RecordsAreReadFromTheirTextsWithAbsentFieldsEmpty) {
  const VumAd empty = VumAd::FromJson("");
  EXPECT_EQ(empty.positionId, "");
  EXPECT_EQ(empty.error.code, "");
  const VumAd button =
      VumAd::FromJson(R"({"positionId":"a","adType":"2","buttonImageUrl":"u","error":{"code":"3","message":"m"}})");
  EXPECT_EQ(button.buttonImageUrl, "u");
  EXPECT_EQ(button.error.code, "3");
  EXPECT_EQ(button.error.message, "m");
  EXPECT_EQ(VumAd::FromJson(R"({"adType":"4","buttonImageUrl":"u"})").buttonImageUrl, "") << "only a button advert";
  EXPECT_EQ(VumRewardItem::FromJson(R"({"vumPosId":"a","rewardAmount":"1"})").rewardAmount, "1");
  EXPECT_THROW(VUMADS::loadBanner("a", static_cast<BannerPosition>(7)), ArgumentError);
}

// The tracking question, which the phones the game ships for never ask: each button closes it and tells its caller the
// answer once; opened again without a model, it keeps its caller; and no hint under a window leads to it.
TEST(TrackingConsent, EachAnswerClosesTheQuestionAndReachesItsCallerOnce) {
  MapGame game;
  using Button = UIAuthorizationTrackingModel::ButtonType;
  std::vector<Button> answers;
  Object owner;
  const auto model = Make<UIAuthorizationTrackingModel>();
  model->Callback = {&owner, [&](Button answer) { answers.push_back(answer); }};
  UIManager& views = UIManager::GetInstance();
  for (const auto& [button, answer] : {std::pair{"btn_No", Button::NO}, std::pair{"btn_Agree", Button::AGREE}}) {
    views.Open(UIDefine::UIAuthorizationTrackingView, answers.empty() ? model : nullptr);
    game.Wait(1);
    game.Tap(std::string("UIAuthorizationTrackingView/Panel/BtnGroup/") + button);
    game.Wait(1);
    EXPECT_FALSE(views.PanelIsOpen(UIDefine::UIAuthorizationTrackingView));
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers.back(), answer);
  }
  EXPECT_EQ(answers.size(), 2u);
  EXPECT_EQ(AppTrackingTransparency::GetAuthorizationStatus(),
            AppTrackingTransparency::ATTrackingManagerAuthorizationStatus::None);
  EXPECT_FALSE(AdSystem::GetInstance().IsShowAuthorizationTipsButton());
}

}  // namespace
}  // namespace fern
