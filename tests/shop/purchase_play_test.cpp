#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads_analytics/obtain_path.h"
#include "base/enums.h"
#include "checkin_mail/mail_post_controller.h"
#include "config/localization.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "platform/app/settings.h"
#include "platform/draw/screen.h"
#include "platform/plugins/pretend_store.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "tests/support/map_queries.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/clear_of_views.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr char kDiamonds80[] = "fern.diamonds.80";

bool Showing(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

void Buy(std::string_view product) {
  ASSERT_TRUE(PayProxy::PayCoin(ToNumber(PayType::USD), -1, product, BI::ObtainPath::空));
}

// The pretend store's sheet: paying adds exactly the pack's diamonds and says so; declining and failing add nothing
// and say that it failed; a payment made later is granted once, when it arrives. The sheet goes as soon as it is
// answered, so that nothing of it stands over the window that says what the payment came to.
TEST(Purchase, TheSheetsChoicesGrantAPackOnceOrNotAtAll) {
  Playtest game;
  game.Start();
  const int start = Coins(GAMEOBJECT_FIGURE_DIAMOND);

  struct Case {
    const char* button;
    int gained;
    int framesToArrive;
  };
  const Case cases[] = {
      {"btn_Pay", 80, 1},
      {"btn_Decline", 0, 1},
      {"btn_Fail", 0, 1},
      {"btn_PayLater", 80, platform::PretendStore::kPendingFrames + 2},
  };
  int expected = start;
  for (const Case& choice : cases) {
    Buy(kDiamonds80);
    game.Wait(1);
    ASSERT_TRUE(Showing(UIDefine::UIPretendStoreView)) << choice.button;
    game.Tap(std::string("UIPretendStoreView/Panel/BtnGroup/") + choice.button);
    game.Frames(1);
    const Ref<platform::Node>& sheet =
        UIManager::GetInstance().GetPanelView(UIDefine::UIPretendStoreView)->m_uiPanelObject;
    EXPECT_FALSE(sheet && sheet->ActiveInHierarchy()) << choice.button << ": the sheet is gone at once";
    game.Frames(choice.framesToArrive);
    game.Wait(1);
    expected += choice.gained;
    EXPECT_EQ(Coins(GAMEOBJECT_FIGURE_DIAMOND), expected) << choice.button;
    EXPECT_TRUE(Showing(UIDefine::UIPureTextPopUpView)) << choice.button;
    game.Tap("UIPureTextPopUpView/btn_OK");
    // Nothing comes twice.
    game.Wait(5);
    EXPECT_EQ(Coins(GAMEOBJECT_FIGURE_DIAMOND), expected) << choice.button;
  }
}

// Diamonds bought: their shower plays over the diamond counter that they go to, and the window that says the purchase
// is complete shows its words clear of it, on every shape of screen.
TEST(Purchase, TheDiamondsShowerOverTheirCounterClearOfTheWordsThatTellOfThePurchase) {
  Playtest game;
  game.Start();
  for (const auto& [width, height] :
       {std::pair{1024, 640}, std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2400, 1080}}) {
    platform::Screen::SetWindowSize(width, height);
    game.Wait(0.5f);
    Buy(kDiamonds80);
    game.Wait(1);
    ASSERT_TRUE(Showing(UIDefine::UIPretendStoreView));
    game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay");
    game.Wait(0.4f);
    ASSERT_TRUE(Showing(UIDefine::UIPlayEffectView));
    ASSERT_TRUE(Showing(UIDefine::UIPureTextPopUpView));
    const Ref<platform::Node> shine = game.Find("UIPlayEffectView/Panel/Shine");
    ASSERT_TRUE(shine && shine->ActiveInHierarchy());
    std::vector<Rect> pictures;
    for (const Ptr<platform::Node>& part : shine->Children()) {
      if (part->Name() != "Rays") pictures.push_back(ClearOfViews::OnScreen(*part));
    }
    for (const char* words : {"UIPureTextPopUpView/text_Desc", "UIPureTextPopUpView/img_TitleBg"}) {
      EXPECT_FALSE(ClearOfViews::Covers(ClearOfViews::OnScreen(*game.Find(words)), pictures))
          << words << " at " << width << "x" << height;
    }
    const Rect counter = ClearOfViews::OnScreen(*game.Find("UIHeroCoinBarView/Panel/Content/Diamond/Image"));
    EXPECT_TRUE(ClearOfViews::Covers(counter, pictures)) << "over the counter at " << width << "x" << height;
    game.Tap("UIPureTextPopUpView/btn_OK");
    game.Wait(1);
  }
}

// The setting answers in place of the sheet, for scenarios; offline the store answers as a phone without a network.
TEST(Purchase, TheSettingAnswersWithoutTheSheet) {
  Playtest game;
  game.Start();
  const int start = Coins(GAMEOBJECT_FIGURE_DIAMOND);
  platform::Settings::Set("store.pretend_answer", "pay");
  platform::Settings::Set("store.pretend_answer_frames", "3");
  Buy("fern.diamonds.500");
  game.Frames(1);
  EXPECT_FALSE(Showing(UIDefine::UIPretendStoreView));
  game.Frames(6);
  EXPECT_EQ(Coins(GAMEOBJECT_FIGURE_DIAMOND), start + 500);
  platform::Settings::Set("store.pretend_answer", "decline");
  Buy("fern.diamonds.500");
  game.Frames(8);
  EXPECT_EQ(Coins(GAMEOBJECT_FIGURE_DIAMOND), start + 500);
  platform::Settings::Set("store.pretend_answer", "sheet");
}

// The Starter Bundle is bought for Home Island while the player is on it: its two trunks come down on the board at
// once, and the tip that follows says that they wait on Home Island, not in a mailbox, which the player would find
// empty.
TEST(Purchase, TheStarterBundlesTipNamesTheIslandWhereItsTrunksAlreadyStand) {
  constexpr int kTrunk = 20904;
  Playtest game;
  game.Start();
  game.Wait(2);
  Object listener;
  Subscriptions heard;
  std::vector<std::string> tips;
  heard.Add(MSG_UI_OPEN_POPUPPANEL, {&listener, [&](const Ptr<UIPopUpBaseModel>& model) {
                                       if (const Ptr<UIPureTextPopUpModel> notice = model.As<UIPureTextPopUpModel>())
                                         tips.push_back(notice->desc);
                                     }});
  const int before = CountOf(kTrunk);
  platform::Settings::Set("store.pretend_answer", "pay");
  Buy("fern.bundle.starter");
  game.Wait(2);
  platform::Settings::Set("store.pretend_answer", "sheet");
  EXPECT_EQ(CountOf(kTrunk), before + 2) << "the trunks are on the board";
  EXPECT_FALSE(GameServer::GetInstance().mailPost->IsMailThere(HeroicInstanceLevelID));
  ASSERT_FALSE(tips.empty());
  EXPECT_EQ(tips.back(), Localize("弹窗关卡商店购买成功界面", "Home Island"));
  EXPECT_EQ(tips.back(), "Your goods wait for you on Home Island.");
}

}  // namespace
}  // namespace fern
