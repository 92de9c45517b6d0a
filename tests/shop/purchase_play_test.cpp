#include <gtest/gtest.h>

#include <string>

#include "ads_analytics/obtain_path.h"
#include "base/enums.h"
#include "core/game_constants.h"
#include "platform/app/settings.h"
#include "platform/plugins/pretend_store.h"
#include "playtest/playtest.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "tests/support/map_queries.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr char kDiamonds80[] = "fern.diamonds.80";

bool Showing(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

void Buy(std::string_view product) {
  ASSERT_TRUE(PayProxy::PayCoin(ToNumber(PayType::USD), -1, product, BI::ObtainPath::空));
}

// The pretend store's sheet: paying adds exactly the pack's diamonds and says so; declining and failing add nothing
// and say that it failed; a payment made later is granted once, when it arrives.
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

}  // namespace
}  // namespace fern
