#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "core/features/system_event.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "gallery/gallery.h"
#include "hud/core/hud_model.h"
#include "hud/core/hud_type.h"
#include "map/clouds/cloud_show_system.h"
#include "newhome/views/ui_speed_up_pop_up_model.h"
#include "pass/warnet_passavant.h"
#include "persistence/player/coin_helper.h"
#include "progression/views/ui_hero_coin_bar_view.h"
#include "shop/pay_type.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {
namespace {

// The new homeland's buttons, with those of the features that open later shown too.
void OpenMainScreen(bool allOpen) {
  UIManager& views = UIManager::GetInstance();
  views.Open(UIDefine::UIHeroInstanceView, Make<UILevelModel>(9998));
  if (!allOpen) return;
  const Ptr<UIBaseView> view = views.GetPanelView(UIDefine::UIHeroInstanceView);
  for (const char* button : {"btn_WorldMap", "btn_Shop", "btn_Prop", "btn_Order"}) view->Show(button);
}

}  // namespace

void AddNewhomeSamples(Gallery& gallery) {
  gallery.Add(UIDefine::UIHeroInstanceView, [] { OpenMainScreen(false); });
  gallery.Add("UIHeroInstanceView.everything", [] { OpenMainScreen(true); });
  // The whole heads-up as a player sees it: the buttons, the home level panel and every currency bar together, which
  // must not overlap at any shape of window.
  gallery.Add("UIHeroInstanceView.headsUp", [] {
    OpenMainScreen(true);
    UIManager& views = UIManager::GetInstance();
    views.Open(UIDefine::UIHeroicPlayerLevelView);
    views.Open(UIDefine::UIHeroCoinBarView);
    views.GetPanelView<UIHeroCoinBarView>(UIDefine::UIHeroCoinBarView)
        ->SetComponentsVisible({true, true, false, false, true, false, true, true});
  });
  // The offers and the monthly card down the right, each with the count-down that hangs under it.
  gallery.Add("UIHeroInstanceView.offers", [] {
    OpenMainScreen(true);
    const Ptr<UIBaseView> view = UIManager::GetInstance().GetPanelView(UIDefine::UIHeroInstanceView);
    for (const char* button : {"btn_PermanentThreePacks", "btn_ThreeDaysValuePack", "btn_PiggyBankPack"}) {
      view->Show(button);
      view->SetText(Format("Panel/{0}/{1}/img_TimerBg/text_Timer",
                           std::string(button) == "btn_PiggyBankPack" ? "Content_RM0" : "Content_RM", button),
                    "2D:23h:55m");
    }
    view->Show("btn_NewMonthCard");
  });
  // With the golden track of the season's pass bought, the orders button shows by how much the pass changes the time
  // that orders take to cook.
  gallery.Add("UIHeroInstanceView.passBonus", [] {
    WarnetPassavant& pass = *GameServer::GetInstance().warnetPassavant;
    Notify(MSG_SYSTEM_EVENT, SystemConditionType::HERO_INSTANCE_LEVEL, {7});
    pass.CheckPass();
    PassBundle& bundle = *pass.CurPassBundle();
    bundle.HasPass = true;
    if (bundle.PassData) bundle.PassData->isVip = true;
    OpenMainScreen(true);
  });
  // Worker energy spent, so that its count-down shows under its counter with the energy's mark on it.
  gallery.Add("UIHeroInstanceView.energyRefill", [] {
    OpenMainScreen(true);
    UIManager& views = UIManager::GetInstance();
    views.Open(UIDefine::UIHeroCoinBarView);
    views.GetPanelView<UIHeroCoinBarView>(UIDefine::UIHeroCoinBarView)
        ->SetComponentsVisible({true, true, false, false, false, false, true, true});
    CoinHelper::OperationNumber(GameConstants::GAMEOBJECT_FIGURE_HEROIC_PHYSICAL_VALUE, 10, MonitorOperation::Minus,
                                BI::ObtainPath::GM);
  });
  gallery.Add(UIDefine::UIHeroicInstanceEntranceDetailsView, [] {
    CloudShowTableData entrance;
    entrance.hideConditionArgs1 = 50;
    UIManager::GetInstance().Open(UIDefine::UIHeroicInstanceEntranceDetailsView,
                                  Make<UIModel_CloudShowSystem>(entrance));
  });
  // A building priced in heroic gold, with its diamond price struck out, that can also be stopped.
  gallery.Add(UIDefine::UISpeedUpPopUpView, [] {
    const auto model = Make<UISpeedUpPopUpModel>();
    model->costType = static_cast<int64_t>(PayType::GOLD_HEROIC);
    model->costValue = 40;
    model->exitDisuseData = true;
    model->disuseCostType = static_cast<int64_t>(PayType::DIAMOND);
    model->disuseCostValue = 12;
    model->remainingTime = 5400;
    model->progress = 0.75f;
    model->AddButtonCB(PopUpButtonType::BUY, {});
    model->AddButtonCB(PopUpButtonType::STOP, {});
    UIManager::GetInstance().Open(UIDefine::UISpeedUpPopUpView, model);
  });

  // The widgets over the new homeland's work.
  gallery.AddHUD(HUDType::MultiIconMark_Heroic, [](HUDModel& model) {
    model.int_2 = 1;
    model.list_1 = {{60105, 3}, {60108, 2}};
  });
  gallery.AddHUD(HUDType::SuperMine_CD_Heroic, [](HUDModel& model) { model.float_1 = 59.2f; });
  gallery.AddHUD(HUDType::Collecting, [](HUDModel& model) { model.progressArgs.progress = 0.4f; });
  // The cottage's plot, whose worker spends 10 energy on it.
  gallery.AddHUD(HUDType::BuildingPanel_Heroic, [](HUDModel& model) {
    model.float_1 = 120;
    model.float_2 = 150;
    model.int_1 = static_cast<int>(GameConstants::GAMEOBJECT_FIGURE_HEROIC_PHYSICAL_VALUE);
    model.int_2 = 10;
  });
  gallery.AddHUD(HUDType::BuildingMark_Heroic, [](HUDModel&) {});
  gallery.AddHUD(HUDType::BuildingCD_Heroic, [](HUDModel& model) {
    model.float_1 = 25;
    model.float_2 = 30;
  });
  gallery.AddHUD(HUDType::BuildingTipsMark_Heroic, [](HUDModel&) {});
  gallery.AddHUD(HUDType::RedWorker_Heroic, [](HUDModel& model) {
    model.bool_1 = true;
    model.progressArgs.currentNum = 180;
    model.progressArgs.progress = 0.6f;
  });
  gallery.AddHUD(HUDType::IconMark_Heroic, [](HUDModel& model) {
    model.int_1 = 1;
    model.int_2 = 60105;
  });
  gallery.AddHUD(HUDType::CropsPanel_Heroic, [](HUDModel& model) {
    model.float_1 = 42;
    model.int_1 = 60105;
    model.progressArgs.currentNum = 2;
    model.progressArgs.totalNum = 3;
  });
  gallery.AddHUD(HUDType::CollectPanel_Heroic, [](HUDModel& model) {
    model.int_1 = 5;
    model.int_2 = 60105;
    model.int_3 = 60108;
  });
  gallery.AddHUD(HUDType::FellingPreview_Heroic, [](HUDModel& model) {
    model.progressArgs.currentNum = 1;
    model.progressArgs.totalNum = 2;
  });
  gallery.AddHUD(HUDType::FellingPanel_Heroic, [](HUDModel& model) {
    model.progressArgs.currentNum = 2;
    model.progressArgs.totalNum = 2;
    model.int_1 = 3;
    model.int_2 = 60108;
    model.int_3 = static_cast<int>(GameConstants::GAMEOBJECT_FIGURE_HEROIC_PHYSICAL_VALUE);
  });
  gallery.AddHUD(HUDType::FellingCD_Heroic, [](HUDModel& model) {
    model.bool_1 = true;
    model.float_1 = 45;
    model.float_2 = 30;
  });
}

}  // namespace fern
