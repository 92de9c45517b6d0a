#include "ads_analytics/obtain_path.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "gallery/gallery.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/player_data_helper.h"
#include "progression/views/ui_hero_coin_bar_view.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

void Give(int64_t type, int amount) {
  GameServer::GetInstance().player->coin->OperationCoin(type, amount, MonitorOperation::Plus, BI::ObtainPath::GM);
}

}  // namespace

void AddProgressionSamples(Gallery& gallery) {
  // As the new homeland shows it, with every widget that a mode may show.
  gallery.Add(UIDefine::UIHeroCoinBarView, [] {
    Give(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT, 12480);
    Give(GAMEOBJECT_FIGURE_DIAMOND, 365);
    Give(GAMEOBJECT_FIGURE_HEROIC_MAGIC_VALUE, 75);
    UIManager& views = UIManager::GetInstance();
    views.Open(UIDefine::UIHeroCoinBarView);
    views.GetPanelView<UIHeroCoinBarView>(UIDefine::UIHeroCoinBarView)
        ->SetComponentsVisible({true, true, false, true, true, false, true, true});
  });
}

}  // namespace fern
