/*
 * Registers gallery samples for the energy bar and for the wake, worker and population popups.
 * Most callbacks only fill a model and return it for the view, but two first change the current
 * player's balances through its proxies.
 */
#include "ads_analytics/obtain_path.h"
#include "ai/energy/physical_proxy.h"
#include "ai/energy/views/ui_physical_bar.h"
#include "ai/views/ui_population_pop_up_model.h"
#include "ai/views/ui_wake_pop_up_model.h"
#include "core/game_server.h"
#include "gallery/gallery.h"
#include "merge/views/ui_details_bar_view.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/player_data_helper.h"
#include "ui/core/ui_define.h"

namespace fern {

void AddEnergySamples(Gallery& gallery) {
  gallery.AddTemplate("UIPhysicalBar", [](const UIElement& copy) {
    PhysicalProxy& energy = *GameServer::GetInstance().player->physical;
    // The amount is the surplus over 12, so a player holding 50 spends 38 and the bar shows 12.
    energy.OperationCoin(energy.Physical() - 12, MonitorOperation::Minus, BI::ObtainPath::GM);
    // The bar is a temporary, gone after this one update, so the spending has to come first.
    UIPhysicalBar(copy.Root()).Update();
  });
  gallery.Add(UIDefine::UIWakePopUpView, [] {
    const auto model = Make<UIWakePopUpModel>();
    model->tableID = 40101;
    return model;
  });
  gallery.Add(UIDefine::UIBuyWorkerView);
  gallery.Add(UIDefine::UIPopulationView);
  gallery.Add(UIDefine::UIPopulationPopUpView, [] {
    // Adds 6 to whatever the player already holds; it doesn't set the balance to 6.
    GameServer::GetInstance().player->coin->OperationCoin(ToNumber(CoinTypeEnum::DragonPower), 6,
                                                          MonitorOperation::Plus, BI::ObtainPath::GM);
    return Make<UIPopulationPopUpModel>(20);
  });
  gallery.Add(UIDefine::UIDetailBarPopulationPopUpView, [] {
    const auto model = Make<UIDetailBarPopulationPopUpModel>();
    model->ID = 40101;
    model->PopulationValue = 3;
    return model;
  });
}

}  // namespace fern
