#include <gtest/gtest.h>

#include "ads_analytics/ad_system.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "base/object.h"
#include "config/localization.h"
#include "core/bus/message.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "heroes/messages.h"
#include "heroes/views/hud_hero.h"
#include "hud/core/hud_kind.h"
#include "hud/core/progress_args.h"
#include "hud/hud_manager.h"
#include "hud/messages.h"
#include "hud/parts/hud_slider.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/text/world_text.h"
#include "sprites/base_sprite.h"
#include "tests/support/map_game.h"
#include "ui/messages.h"
#include "ui/popups/ui_common_pop_up_model.h"

namespace fern {
namespace {

constexpr int64_t kRest = 0x400000;
constexpr int64_t kUpgrade = 0x800000;
constexpr int kPerch = 61101;  // its adverts take 120 seconds off
constexpr int kAdvert = 4;     // the hero's advert

struct Heard : Object {
  Heard() {
    listen.Add(MSG_UI_OPEN_POPUPPANEL, {this, [this](const Ptr<UIPopUpBaseModel>& popup) {
                                          if (const auto common = popup.As<UICommonPopUpModel>())
                                            popups.push_back(common);
                                        }});
    listen.Add(MSG_HERO_WATCH_AD, {this, [this](int instance, int advert) { adverts.emplace_back(instance, advert); }});
  }
  Subscriptions listen;
  std::vector<Ptr<UICommonPopUpModel>> popups;
  std::vector<std::pair<int, int>> adverts;
};

// The widget over an altar, reported to as the altar's rest and upgrade report their progress.
class HUDHeroTest : public testing::Test {
 protected:
  HUDHeroTest() { altar = game.Put(kPerch, {0, 0})->SpriteID(); }

  Ptr<HUDHero> Report(int64_t job, int remaining, int total, Action<std::string> finish) {
    ProgressArgs progress;
    progress.currentNum = remaining;
    progress.totalNum = total;
    progress.progress = static_cast<float>(remaining) / static_cast<float>(total);
    progress.price = 7;
    if (job == kUpgrade) {
      progress.userData_1 = "31";
      progress.userData_2 = std::to_string(kPerch);
    }
    Notify(MSG_HUD_NOTIFYHUD_REFRESH, 0, int64_t{0}, altar, job, progress, finish);
    game.Wait(0.1f);
    return HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(altar, HUDType::Hero).As<HUDHero>();
  }
  static bool Shown(const HUDHero& widget, std::string_view path) {
    return widget.Child("sprite_FuncBtn/" + std::string(path))->ActiveSelf();
  }
  static bool FillOn(const HUDHero& widget, std::string_view bar) {
    return widget.Child("sprite_FuncBtn/" + std::string(bar) + "/Fill")
        ->GetComponent<platform::SpriteRenderer>()
        ->Enabled();
  }
  void WaitForTheAdvert() {
    game.WaitUntil("the hero's advert is ready", [] { return AdSystem::GetInstance().AdIsReady(kAdvert); });
  }

  MapGame game;
  int altar = -1;
  Heard heard;
  int finished = 0;
  Action<std::string> finish{&heard, [this](std::string) { ++finished; }};
};

// A rest shows the down look with its count-down; a tap offers to wake the hero for diamonds only, and paying ends it.
TEST_F(HUDHeroTest, ARestCountsDownAndOffersOnlyDiamonds) {
  WaitForTheAdvert();
  const Ptr<HUDHero> widget = Report(kRest, 3725, 7200, finish);
  ASSERT_TRUE(widget);
  EXPECT_FALSE(widget->IsRise());
  EXPECT_TRUE(FillOn(*widget, "sprite_Slider_down"));
  EXPECT_FALSE(FillOn(*widget, "sprite_Slider_up"));
  EXPECT_TRUE(Shown(*widget, "sprite_Icon_Down"));
  EXPECT_FALSE(Shown(*widget, "sprite_VideoIcon")) << "no advert shortens a rest";
  EXPECT_EQ(widget->Get<platform::WorldText>("sprite_FuncBtn/text_CD")->GetText(), "1h 2m");

  widget->OnClick(widget->HudObject());
  ASSERT_EQ(heard.popups.size(), 1u);
  const Ptr<UICommonPopUpModel>& popup = heard.popups[0];
  EXPECT_EQ(popup->subType, UICommonPopUpModel::SubType::AWAKE_HERO);
  EXPECT_EQ(popup->costValue, 7);
  EXPECT_EQ(popup->CoinObtainPath, BI::ObtainPath::英雄唤醒休息);
  EXPECT_FALSE(popup->btnDic.Contains(PopUpButtonType::VIDEO));
  popup->btnDic.At(PopUpButtonType::BUY)(false);
  EXPECT_EQ(finished, 0) << "an unpaid wake-up does nothing";
  popup->btnDic.At(PopUpButtonType::BUY)(true);
  EXPECT_EQ(finished, 1);
}

// An upgrade with a ready advert shows the up bar and the video mark in place of the up icon; the advert's text says
// what it takes off, or that it is free when that is more than is left, and a watched advert asks the altar for it.
TEST_F(HUDHeroTest, AnUpgradeOffersItsAdvertWithWhatItTakesOff) {
  WaitForTheAdvert();
  const Ptr<HUDHero> widget = Report(kUpgrade, 200, 300, finish);
  ASSERT_TRUE(widget);
  EXPECT_TRUE(widget->IsRise());
  EXPECT_TRUE(FillOn(*widget, "sprite_Slider_up"));
  EXPECT_FALSE(FillOn(*widget, "sprite_Slider_down"));
  EXPECT_TRUE(Shown(*widget, "sprite_VideoIcon"));
  EXPECT_FALSE(Shown(*widget, "sprite_Icon_Up"));
  EXPECT_FLOAT_EQ(widget->Get<HUDSlider>("sprite_FuncBtn/sprite_Slider_up")->Progress(), 200.0f / 300.0f);

  widget->OnClick(widget->HudObject());
  Report(kUpgrade, 100, 300, finish);
  widget->OnClick(widget->HudObject());
  ASSERT_EQ(heard.popups.size(), 2u);
  EXPECT_EQ(heard.popups[0]->CoinObtainPath, BI::ObtainPath::英雄秒升级);
  EXPECT_EQ(heard.popups[0]->videoBtnDesc, "-2m");
  EXPECT_EQ(heard.popups[0]->userdata_int_0, 120);
  EXPECT_EQ(heard.popups[1]->videoBtnDesc, Localize("按钮免费"));
  heard.popups[1]->btnDic.At(PopUpButtonType::VIDEO)(true);
  EXPECT_EQ(heard.adverts, (std::vector<std::pair<int, int>>{{31, kAdvert}}));

  Notify(MSG_AD_NOT_READY);
  EXPECT_FALSE(Shown(*widget, "sprite_VideoIcon"));
  Notify(MSG_AD_READY, kAdvert + 100);
  EXPECT_FALSE(Shown(*widget, "sprite_VideoIcon")) << "another advert's readiness changes nothing";
  Notify(MSG_AD_READY, kAdvert);
  EXPECT_TRUE(Shown(*widget, "sprite_VideoIcon"));
}

// A rest that turns into an upgrade shows the up icon until the advert is said to be ready; without a way to finish,
// taps do nothing.
TEST_F(HUDHeroTest, FromRestToUpgradeTheUpIconWaitsForTheAdvertAndNoActionIgnoresTaps) {
  const Ptr<HUDHero> widget = Report(kRest, 50, 100, Action<std::string>());
  ASSERT_TRUE(widget);
  Report(kUpgrade, 50, 100, Action<std::string>());
  EXPECT_TRUE(widget->IsRise());
  EXPECT_TRUE(Shown(*widget, "sprite_Icon_Up"));
  EXPECT_FALSE(Shown(*widget, "sprite_VideoIcon"));
  widget->OnClick(widget->HudObject());
  EXPECT_TRUE(heard.popups.empty());
}

}  // namespace
}  // namespace fern
