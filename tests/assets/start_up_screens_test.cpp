/*
 * Drives the start-up screens through messages and taps, and reads back their texts, the open
 * views and the calls that leave them. An update offer is parsed from JSON and executed by the
 * strategy for its type; the wentOn flag tells whether start-up was allowed to continue.
 */
#include <gmock/gmock.h>

#include "assets/messages.h"
#include "assets/version/upgrade_strategy.h"
#include "config/messages.h"
#include "core/messages.h"
#include "platform/app/device.h"
#include "platform/text/font.h"
#include "tests/support/interface.h"

namespace fern {
namespace {

using namespace UIDefine;

class StartUpScreens : public InterfaceTest {
 protected:
  void OfferUpdate(bool mayClose) {
    // Format turns doubled braces into single ones, so {0} is the one place filled in.
    const auto response = UpgradeResponse::Parse(
        Format(R"({{"app":{{"is_up":true,"is_close":{0},"ver":"1.6.0","url":"https://store.example/game"}}}})",
               mayClose ? "true" : "false"));
    UpgradeStrategy::ApplyUpgradeProcess(response->Type())->Execute(response, {this, [this] { wentOn = true; }});
    Wait(1);
  }

  bool wentOn = false;
};

TEST_F(StartUpScreens, TheLoadingBarFollowsProgressAndThenFiles) {
  Notify(MSG_UI_NOTIFY_VESION_NUMBER, "1.5.0.7");
  views.Open(UIInitLoadingView);
  Wait();
  EXPECT_EQ(TextOf(UIInitLoadingView, "text_Version"), "1.5.0.7");
  Notify(MSG_UI_LOADING_PROGRESS_VALUE, 0.12345f);
  // 0.12345 is 12.345 percent, shown with one decimal.
  EXPECT_EQ(TextOf(UIInitLoadingView, "ProgressText"), "12.3%");

  Notify(MSG_UI_LOADING_ASSETS_SUM, 0, 4, "");
  // The text counts the files finished before the one just reported: of 4 files, the first notice
  // shows 0/4, the third 2/4.
  for (const char* shown : {"0%", "25%", "50%"}) {
    Notify(MSG_UI_LOADING_LOAD_OVER_ONE_ASSET, 0);
    EXPECT_EQ(TextOf(UIInitLoadingView, "ProgressText"), shown);
  }

  Ptr<platform::Font> font;
  Notify(MSG_FontAsset_GetENFontAsset, "CN",
         {this, [&](const std::string&, const Ptr<platform::Font>& given) { font = given; }});
  EXPECT_THAT(font->fallbacks, testing::Contains("ui_font_cn_SDF"));
}

TEST_F(StartUpScreens, AForcedUpdateLeadsOnlyToTheStoreAndGivesAdviceOnReturn) {
  std::string opened;
  platform::Device::OnOpenUrl().Add({this, [&](std::string_view url) { opened = url; }});
  OfferUpdate(false);
  EXPECT_THAT(TextOf(UIUpdateView, "text_NewVersion"), testing::HasSubstr("1.6.0"));
  EXPECT_FALSE(View(UIUpdateView).Child("btn_Close")->ActiveSelf());
  Tap(UIUpdateView, "btn_Update");
  EXPECT_EQ(opened, "https://store.example/game");
  EXPECT_FALSE(wentOn);

  // Coming back from the store brings up the advice; confirming it must leave the update view
  // open, since a forced update has no other way on.
  Notify(MSG_SYSTEM_LEAVE, false);
  Wait(1);
  Tap(UIUpdateTipsView, "btn_Confirm");
  Wait(1);
  EXPECT_THAT(views.OpenViewNames(), testing::ElementsAre(UIUpdateView));
}

TEST_F(StartUpScreens, AnOptionalUpdateCanBePutOff) {
  OfferUpdate(true);
  Tap(UIUpdateView, "btn_Close");
  EXPECT_TRUE(wentOn);
}

}  // namespace
}  // namespace fern
