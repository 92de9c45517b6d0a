#include "ads_analytics/obtain_path.h"
#include "ai/energy/physical_proxy.h"
#include "ai/energy/views/ui_physical_bar.h"
#include "ai/views/ui_wake_pop_up_model.h"
#include "core/game_server.h"
#include "gallery/gallery.h"
#include "persistence/player.h"
#include "persistence/player/player_data_helper.h"
#include "ui/core/ui_define.h"

namespace fern {

void AddEnergySamples(Gallery& gallery) {
  gallery.AddTemplate("UIPhysicalBar", [](const UIElement& copy) {
    PhysicalProxy& energy = *GameServer::GetInstance().player->physical;
    energy.OperationCoin(energy.Physical() - 12, MonitorOperation::Minus, BI::ObtainPath::GM);
    UIPhysicalBar(copy.Root()).Update();
  });
  gallery.Add(UIDefine::UIWakePopUpView, [] {
    const auto model = Make<UIWakePopUpModel>();
    model->tableID = 40101;
    return model;
  });
  gallery.Add(UIDefine::UIBuyWorkerView);
}

}  // namespace fern
