#include <gtest/gtest.h>

#include <vector>

#include "account/settings/setting_proxy.h"
#include "ads_analytics/obtain_path.h"
#include "ai/views/ui_population_pop_up_model.h"
#include "ai/views/ui_population_view.h"
#include "core/bus/message.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "level/messages.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_type.h"
#include "persistence/player/player_data_helper.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

namespace fern {
namespace {

constexpr int kSquirrel = 40101;
constexpr int kHedgehog = 40102;
constexpr int kRabbit = 40103;
constexpr int kDaisy = 20103;

// Squirrels and hedgehogs of one chain group, rabbits of another; the daisy's chain counts on the screen.
const MapSetup kSetup{.rows = {{"table_merge",
                                "id,ChainGroupID,TEMP\n"
                                "40101,401,0\n"
                                "40102,401,0\n"
                                "40103,402,0\n"
                                "20103,201,1"},
                               {"table_creature",
                                "id,Population,MaxMarking\n"
                                "40101,2,1\n"
                                "40102,3,1\n"
                                "40103,1,2"}}};

UIPopulationView& Window() {
  return *UIManager::GetInstance().GetPanelView<UIPopulationView>(UIDefine::UIPopulationView);
}

std::string TextOf(std::string_view path) {
  return Window().Child(path)->GetComponentInChildren<platform::Text>()->GetText();
}

// Puts creatures in a row of cells from x on.
void PutRow(MapGame& game, int tableId, int count, int y) {
  for (int x = 0; x < count; ++x) game.Put(tableId, {x - 4, y});
}

void OpenWindow(MapGame& game) {
  UIManager::GetInstance().Open(UIDefine::UIPopulationView);
  game.Frames(3);
  ASSERT_TRUE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIPopulationView));
}

// What a widget's rect covers on the screen.
Rect OnScreen(std::string_view path) {
  const platform::RectLayout& layout = *platform::RectLayout::Of(*Window().Child(path));
  const Vec2 low = layout.LocalToScreen(layout.LocalRect().Min());
  const Vec2 high = layout.LocalToScreen(layout.LocalRect().Max());
  return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

// The "3" and the "5" at the ends of the merge switch stand beyond its knob, whichever end the knob rests at, on a
// phone and on the small laptop windows.
TEST(PopulationInPlay, TheSwitchsNumbersStandClearOfItsKnobAtEitherEnd) {
  MapGame game(kSetup);
  OpenWindow(game);
  game.Wait(1);
  const std::string slider = "Panel/img_Bg/Top/MergeSlider/";
  for (const auto [windowWidth, windowHeight] : {std::pair{1920, 1080}, {1440, 1080}, {1024, 640}, {1024, 768}}) {
    platform::Screen::SetWindowSize(windowWidth, windowHeight);
    for (const float end : {0.f, 1.f}) {
      Window().Child(slider + "Slider")->GetComponent<platform::Slider>()->SetValueSilently(end);
      game.Frames(2);
      const Rect knob = OnScreen(slider + "Slider/HandleArea/Handle/Knob");
      for (const char* number : {"img_Num_0", "img_Num_1"}) {
        EXPECT_FALSE(Overlap(knob, OnScreen(slider + number)))
            << number << " with the knob at " << end << " on " << windowWidth << " x " << windowHeight;
      }
    }
  }
  platform::Screen::SetWindowSize(1920, platform::Screen::kHeight);
}

// Opening counts every creature and the mergeable articles, and brings the population currency to their worth.
TEST(PopulationInPlay, TheWindowCountsTheHomeAndSetsThePopulation) {
  MapGame game(kSetup);
  PutRow(game, kSquirrel, 2, 3);
  PutRow(game, kHedgehog, 4, 2);
  PutRow(game, kRabbit, 3, 1);
  game.Put(kDaisy, {3, -3});
  OpenWindow(game);
  const UIPopulationModel& model = Window().presenter->Model();
  EXPECT_EQ(model.GetAllPersonCount(), 9);
  EXPECT_EQ(model.GetAllPopulationValue(), 2 * 2 + 4 * 3 + 3 * 1);
  EXPECT_EQ(game.Coins(ToNumber(CoinTypeEnum::DragonPower)), 19);
  EXPECT_EQ(model.GetMergeGroupIDList(), (std::vector<int>{201, 401, 402}));
  EXPECT_EQ(TextOf("Panel/img_Bg/Top/PopulationPart/Population"), "19");
  EXPECT_EQ(TextOf("Panel/img_Bg/Top/PersonPart/Person"), "9");

  // A population above the counted one is taken down to it on the next opening.
  UIManager::GetInstance().Close(UIDefine::UIPopulationView);
  game.Frames(20);
  CoinHelper::OperationNumber(CoinTypeEnum::DragonPower, 4, MonitorOperation::Plus, BI::ObtainPath::GM);
  ASSERT_EQ(game.Coins(ToNumber(CoinTypeEnum::DragonPower)), 23);
  OpenWindow(game);
  EXPECT_EQ(game.Coins(ToNumber(CoinTypeEnum::DragonPower)), 19);
}

// With three to a merge, a kind of seven merges five and a kind of four merges three; two are too few.
TEST(PopulationInPlay, AMergeFromTheListTakesFiveWhenThereAreMoreThanFour) {
  MapGame game(kSetup);
  PutRow(game, kSquirrel, 7, 3);
  PutRow(game, kHedgehog, 4, 2);
  PutRow(game, kRabbit, 2, 1);
  OpenWindow(game);
  Object listener;
  Subscriptions heard;
  std::vector<size_t> merged;
  heard.Add(MSG_UI_POPULATION_CLICK_MERGEBTN,
            {&listener, [&](const std::vector<int>& ids, bool) { merged.push_back(ids.size()); }});
  UIPopulationPresenter& presenter = *Window().presenter;
  presenter.MergeCallBack(kSquirrel);
  EXPECT_FALSE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIPopulationView));
  OpenWindow(game);
  Window().presenter->MergeCallBack(kHedgehog);
  OpenWindow(game);
  Window().presenter->MergeCallBack(kRabbit);
  EXPECT_EQ(merged, (std::vector<size_t>{5, 3}));
}

// The popup of a locked plot leads to the window.
TEST(PopulationInPlay, ThePopupOfALockedPlotOpensTheWindow) {
  MapGame game(kSetup);
  PutRow(game, kSquirrel, 3, 3);
  Notify(MSG_UI_OPEN_POPUPPANEL, Ptr<UIPopUpBaseModel>(Make<UIPopulationPopUpModel>(20)));
  game.Wait(1);
  ASSERT_TRUE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIPopulationPopUpView));
  game.Tap("UIPopulationPopUpView/Panel/Bg/Ways/Way_1/btn_Go_1");
  game.Wait(1);
  EXPECT_FALSE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIPopulationPopUpView));
  EXPECT_TRUE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIPopulationView));
}

// The merge size is the slider's end: it glides to the stored one on opening, and to the nearer one when let go.
TEST(PopulationInPlay, TheSliderGlidesToAnEndAndThatEndIsTheMergeSize) {
  MapGame game(kSetup);
  SettingProxy& settings = *GameServer::GetInstance().player->settingProxy;
  settings.SetMergeNeedCount(MergeCountTypeEnum::MERGE_FIVE);
  OpenWindow(game);
  platform::Slider& slider = *Window().slider;
  game.Wait(0.5f);
  EXPECT_FLOAT_EQ(slider.Value(), 1);

  slider.SetValue(0.3f);
  Window().presenter->OnSliderRelease();
  game.Frames(2);
  EXPECT_GT(slider.Value(), 0) << "it glides rather than jumps";
  EXPECT_EQ(settings.GetMergeNeedCount(), 5) << "until it is there";
  game.Wait(0.5f);
  EXPECT_FLOAT_EQ(slider.Value(), 0);
  EXPECT_EQ(settings.GetMergeNeedCount(), 3);
}

}  // namespace
}  // namespace fern
