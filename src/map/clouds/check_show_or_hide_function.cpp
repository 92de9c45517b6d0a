/*
 * Judges a row against the open level, the population and the player's heroic instance flag. Check
 * drops rows without a show rule or for another level, then joins the show and hide rules, and
 * lastly lets the flag decide for the two entrance ids. Nothing is remembered between calls, so
 * callers ask again when any of these change.
 */
#include "map/clouds/check_show_or_hide_function.h"

#include "core/game_server.h"
#include "map/clouds/cloud_show_system.h"
#include "map/map_transfer.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/general_game_proxy.h"

namespace fern {
namespace {

using Show = CloudShowTableData::eShowConditionType;
using Hide = CloudShowTableData::eHideConditionType;

int Population() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->coin->DragonPower() : 0;
}

bool HeroicInstanceOpened() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->generalGameProxy->GetHeroicInstanceOpenedOrNot();
}

}  // namespace

void CheckShowOrHideFunction::Init(CloudShowSystem& owner, const OrderedMap<int, CloudShowTableData>& rows) {
  cloudShowSystem = &owner;
  tableData = &rows;
}

bool CheckShowOrHideFunction::CheckShow(const CloudShowTableData& row) {
  switch (row.showConditionType) {
    case Show::AlwaysShow: return true;
    case Show::MinPopulation: return Population() >= row.showConditionArg1;
    default: return false;
  }
}

// The hide rule wins from its own threshold on: shown from 50 and hidden from 80 means visible
// from 50 to 79.
bool CheckShowOrHideFunction::CheckHide(const CloudShowTableData& row) {
  return row.hideConditionType == Hide::MinPopulation && Population() >= row.hideConditionArgs1;
}

bool CheckShowOrHideFunction::Check(const CloudShowTableData& row) const {
  if (row.showConditionType == Show::None) return false;
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  if (row.showLevel != (map ? map->LevelId() : 0)) return false;
  const bool shown = CheckShow(row) && (row.hideConditionType == Hide::None || !CheckHide(row));
  // Once the flag is set, this entrance stays even if the population falls again, and the other
  // one goes.
  if (row.id == CloudShowSystem::HeroicInstanceEntranceID_Opened) return shown || HeroicInstanceOpened();
  if (row.id == CloudShowSystem::HeroicInstanceEntranceID_NotOpened) return shown && !HeroicInstanceOpened();
  return shown;
}

}  // namespace fern
