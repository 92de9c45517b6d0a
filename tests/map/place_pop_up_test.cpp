/*
 * Opens the popup that sells a plot and checks what it shows and what a tap on its price does.
 * Each test fills an offer, opens the view with it and reads the nodes by path. A successful
 * purchase is seen from outside, as the unlock message with the plot's number, the closed view and
 * the diamonds spent. The table holds just two plots, one for each layout.
 */
#include <gmock/gmock.h>

#include "ads_analytics/obtain_path.h"
#include "config/table_datas.h"
#include "core/bus/message.h"
#include "map/messages.h"
#include "map/plots/views/ui_place_pop_up_model.h"
#include "persistence/player/coin_helper.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "tests/support/archive.h"
#include "tests/support/interface.h"
#include "tests/support/map_queries.h"
#include "ui/core/ui_define.h"

namespace fern {
namespace {

using testing::ElementsAre;

class PlacePopUpTest : public InterfaceTest {
 protected:
  PlacePopUpTest() {
    LoadPlayer();
    TableDatas::LoadCsv("table_level_cloudgroup", "id,GroupLeveID,GroupID,GroupImage\n1,7,4,0\n2,7,5,5\n");
    AddEventListener(MSG_MAP_GROUP_UNLOCK, {this, [this](int groupId) { opened.push_back(groupId); }});
  }

  void Open(int tableId, int current, int need, float price = 50, float wait = 0.5f) {
    const auto offer = Make<UIPlacePopUpModel>();
    // Keeps the plot in step with the table above: row 1 is plot 4, row 2 is plot 5.
    offer->placeGroupID = tableId == 1 ? 4 : 5;
    offer->tableID = tableId;
    offer->costType = PayType::DIAMOND;
    offer->costValue = price;
    offer->currentPopulation = current;
    offer->needTotlePopulation = need;
    views.Open(UIDefine::UIPlacePopUpView, offer);
    Wait(wait);
  }
  // Tells whether the node itself is switched on; a node under a hidden parent can still count as
  // shown.
  bool Shown(std::string_view path) const { return View(UIDefine::UIPlacePopUpView).Child(path)->ActiveSelf(); }

  std::vector<int> opened;
};

TEST_F(PlacePopUpTest, APlotThatNeedsNoPeopleCanBeBoughtAtOnce) {
  Open(1, 0, 0);
  EXPECT_TRUE(Shown("Panel/Content_0"));
  EXPECT_FALSE(Shown("Panel/Content_345"));
  EXPECT_FALSE(Shown("Panel/Progress"));
  EXPECT_TRUE(Shown("Panel/UIBuyButton"));
  // The text is filled in even though the progress bar around it is hidden.
  EXPECT_EQ(TextOf(UIDefine::UIPlacePopUpView, "Panel/Progress/slider_Count/ProgressText"), "0/0");
}

TEST_F(PlacePopUpTest, TooFewPeopleHideThePrice) {
  Open(1, 3, 10);
  EXPECT_TRUE(Shown("Panel/Progress"));
  // With 3 of 10 people the progress takes the place of the button, so there is nothing to buy
  // with.
  EXPECT_FALSE(Shown("Panel/UIBuyButton"));
}

TEST_F(PlacePopUpTest, ANewerThemeShowsItsOwnLayout) {
  Open(2, 0, 0);
  EXPECT_TRUE(Shown("Panel/Content_345"));
  EXPECT_FALSE(Shown("Panel/btn_Close"));
  // The picture number 5 in the table's second row picks goods_5, and the other goods of the
  // shared layout stay hidden.
  EXPECT_TRUE(Shown("Panel/Content_345/Content/goods/goods_5"));
  EXPECT_FALSE(Shown("Panel/Content_345/Content/goods/goods_3"));
  EXPECT_EQ(TextOf(UIDefine::UIPlacePopUpView, "Panel/Content_345/Content/text_Title"), "Warm Springs");
}

TEST_F(PlacePopUpTest, PayingInDiamondsOpensThePlotAndClosesThePopup) {
  // Added to whatever the player already has, so the price of 60 is covered in any case.
  CoinHelper::OperationNumber(CoinTypeEnum::Diamond, 100, MonitorOperation::Plus, BI::ObtainPath::充值);
  Open(1, 0, 0, 60);
  Tap(UIDefine::UIPlacePopUpView, "Panel/UIBuyButton");
  EXPECT_THAT(opened, ElementsAre(4));
  EXPECT_FALSE(View(UIDefine::UIPlacePopUpView).IsOpen());
}

// The popup opens under a finger still tapping at what opened it. Those taps land on the price before it was seen and
// buy nothing; once the finger has rested, a tap on it buys.
TEST_F(PlacePopUpTest, TheTapsOfTheBurstThatOpenedThePopupBuyNothing) {
  CoinHelper::OperationNumber(CoinTypeEnum::Diamond, 100, MonitorOperation::Plus, BI::ObtainPath::充值);
  const int diamonds = Diamonds();
  // Waits only 0.1 instead of the usual 0.5, so that the taps below begin right after the popup
  // appears.
  Open(1, 0, 0, 60, 0.1f);
  const auto buy = View(UIDefine::UIPlacePopUpView).Get<platform::RectLayout>("Panel/UIBuyButton");
  // The presses go through raw input to control their timing, so the middle of the button has to
  // be worked out by hand.
  const Vec2 price = buy->LocalToScreen(buy->LocalRect().Center());
  for (int tap = 0; tap < 2; ++tap) {
    platform::Input::Press(price);
    Wait();
    platform::Input::Release();
    // The pause between taps is short, so the second still belongs to the burst although more time
    // has passed since the opening.
    Wait(0.15f);
  }
  EXPECT_THAT(opened, testing::IsEmpty());
  EXPECT_TRUE(View(UIDefine::UIPlacePopUpView).IsOpen());
  EXPECT_EQ(Diamonds(), diamonds);

  Tap(UIDefine::UIPlacePopUpView, "Panel/UIBuyButton");
  EXPECT_THAT(opened, ElementsAre(4));
  // Measured from the balance before the burst, so a hidden charge by the early taps would show up
  // here.
  EXPECT_EQ(Diamonds(), diamonds - 60);
}

}  // namespace
}  // namespace fern
