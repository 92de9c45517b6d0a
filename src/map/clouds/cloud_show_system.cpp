/*
 * Loads the cloud show rows once, then checks them again after a level load or a population change
 * and notifies the HUD row by row. Before Init, CheckAll does nothing and taps are refused. A tap
 * either opens a view or starts a journey, depending on the row's click type.
 */
#include "map/clouds/cloud_show_system.h"

#include "base/parse.h"
#include "config/table_row.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/states/game_control.h"
#include "hud/messages.h"
#include "level/messages.h"
#include "persistence/messages.h"
#include "persistence/player.h"
#include "persistence/player/coin_type.h"
#include "persistence/player/general_game_proxy.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

// The two states are compared with the numbers that a SwitchScene row carries as its first two
// arguments.
constexpr int kHomelandState = 3;
constexpr int kNewHomelandState = 13;
constexpr int kNewHomelandLevel = 9998;

}  // namespace

// A second pass would subscribe the handlers again, which the flag prevents.
void CloudShowSystem::Init() {
  if (m_alreadyInit) return;
  for (const TableRow& row : TableRow::All("table_level_cloudshow")) {
    CloudShowTableData data(row);
    const int id = data.id;
    rows.Set(id, std::move(data));
  }
  checkShowOrHideFunction.Init(*this, rows);
  subscriptions.Add(MSG_GAME_LEVEL_LOADED, {this, &CloudShowSystem::OnLevelLoadedFunc});
  subscriptions.Add(MSG_COIN_MODIFY_VALUE, {this, &CloudShowSystem::CoinModifyFunc});
  m_alreadyInit = true;
}

void CloudShowSystem::CheckAll() {
  if (!m_alreadyInit) return;
  for (const CloudShowTableData& row : rows.Values()) {
    const bool visible = checkShowOrHideFunction.Check(row);
    Notify(MSG_HUD_NOTIFY_CLOUDSHOW, visible, row);
    // The first time this entrance shows by its population rule, the player's flag is set. Check
    // reads that flag, so the entrance no longer depends on the population afterwards.
    if (!visible || row.id != HeroicInstanceEntranceID_Opened) continue;
    const Ptr<Player>& player = GameServer::GetInstance().player;
    if (player && !player->generalGameProxy->GetHeroicInstanceOpenedOrNot())
      player->generalGameProxy->OpenHeroicInstance();
  }
}

void CloudShowSystem::OnLevelLoadedFunc(int /*levelId*/) { CheckAll(); }

// Several changes in one frame are checked once, at its end.
void CloudShowSystem::CoinModifyFunc(int64_t figure, int /*value*/) {
  // The show and hide rules look at no other coin.
  if (static_cast<CoinTypeEnum>(figure) != CoinTypeEnum::DragonPower) return;
  StopRoutine(pendingCheck);
  pendingCheck = StartRoutine(this, CheckAtEndOfFrame());
}

Routine CloudShowSystem::CheckAtEndOfFrame() {
  co_await EndOfFrame();
  CheckAll();
}

bool CloudShowSystem::OnClickCloudShow(int id) {
  const CloudShowTableData* row = m_alreadyInit ? rows.Find(id) : nullptr;
  if (!row) return false;
  switch (row->clickResultType) {
    case CloudShowTableData::eClickResultType::SwitchScene: {
      const std::optional<int> from = TryParseInt(row->clickResultArgs[0]);
      const std::optional<int> to = TryParseInt(row->clickResultArgs[1]);
      // The third argument must be a number too, though its value is not used. With "3", "13" and
      // "0" a tap in state 3 starts the journey, and in another state returns false. A different
      // destination is answered with true but starts nothing.
      if (!from || !to || !TryParseInt(row->clickResultArgs[2])) return false;
      if (GameControl::GetCurrentStateId() != *from) return false;
      if (*from == kHomelandState && *to == kNewHomelandState) StartRoutine(this, TravelToNewHomeland());
      return true;
    }
    case CloudShowTableData::eClickResultType::OpenView:
      // The model holds its own copy of the row.
      UIManager::GetInstance().Open(row->clickResultArgs[0], Make<UIModel_CloudShowSystem>(*row));
      return true;
  }
  return true;
}

Routine CloudShowSystem::TravelToNewHomeland() {
  Notify(MSG_UI_OPEN_CUT_SCENE_VIEW);
  // The cut scene is asked for one frame before the level change.
  co_await NextFrame();
  Notify(MSG_GAME_LEVELTOLEVEL, kNewHomelandLevel);
}

}  // namespace fern
