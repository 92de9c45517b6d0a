#include "ads_analytics/obtain_path.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/score/score_system_data.h"
#include "gallery/gallery.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/player_data_helper.h"
#include "progression/views/ui_coin_pop_up_model.h"
#include "progression/views/ui_hero_coin_bar_view.h"
#include "progression/views/ui_insufficient_coins_model.h"
#include "progression/views/ui_level_up_model.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

void Give(int64_t type, int amount) {
  GameServer::GetInstance().player->coin->OperationCoin(type, amount, MonitorOperation::Plus, BI::ObtainPath::GM);
}

// Two home levels reached at once; the popup shows the second.
Ptr<UILevelUpModel> LevelsReached() {
  const auto model = Make<UILevelUpModel>();
  for (const TableRow& row : TableRow::All(ScoreSystem_Data::TABLENAME)) {
    if (row.Int("LevelID", 0) != HeroicInstanceLevelID) continue;
    auto data = Make<ScoreSystem_TableData>(row);
    if (data->level < 2) continue;
    model->tableDatas.push_back(std::move(data));
    if (model->tableDatas.size() == 2) break;
  }
  return model;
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
  gallery.Add(UIDefine::UILevelUpView, &LevelsReached);
  gallery.Add(UIDefine::UIInsufficientCoinsView, [] {
    const auto model = Make<UIInsufficientCoinsModel>();
    model->coinQuantityOfRequired = GameServer::GetInstance().player->coin->Gold_Heroic() + 180;
    return model;
  });
  gallery.Add(UIDefine::UICoinPopUpView, [] { return Make<UICoinPopUpModel>(UICoinPopUpModel::SubType::GOLD); });
  gallery.Add("UICoinPopUpView.ore", [] { return Make<UICoinPopUpModel>(UICoinPopUpModel::SubType::ORE); });
}

}  // namespace fern
