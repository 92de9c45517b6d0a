/*
 * Ties a drifting sprite to its row of table_level_event, which gives its picture, its standby
 * effect and its click sound, and passes what the player does on to its behavior tree. Init takes
 * the record and reports the first showing of a flotage that is not an advert. Dragging and
 * letting go flip one flag on the tree, which may run only in the living state.
 */
#include "specials/flotage/flotage_article.h"

#include <limits>

#include "ads_analytics/messages.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "base/format.h"
#include "config/table_row.h"
#include "core/bi_parameters.h"
#include "core/game_constants.h"
#include "core/sound/sound_manager.h"
#include "core/states/game_control.h"
#include "platform/app/random.h"
#include "sprites/data/flotage_sprite_data.h"
#include "sprites/graphics/sprite_graphic.h"

namespace fern {
namespace {

TableRow EventRow(int id) { return TableRow("table_level_event", id); }

}  // namespace

Ptr<FlotageSpriteData> FlotageArticle::FlotageData() const { return Record().As<FlotageSpriteData>(); }

void FlotageArticle::Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) {
  const Ptr<FlotageSpriteData> record = data.As<FlotageSpriteData>();
  Require(record.Get());
  // Read before the base Init, which is handed the same record, so that it tells how the record
  // came in.
  const bool isNew = record->IsNewData;
  AirySpriteAbs::Init(spriteId, spriteType, data, isInitLevel);
  const TableRow row = EventRow(record->ID);
  if (const std::string effect = row.Text("EventStandbyEffect"); !effect.empty()) {
    AddEffect(effect, row.Text("EventStandbyLocation"));
  }
  // A record that is not new, or one that offers an advert, reports nothing here.
  // FlotageActionClick sends the same event with the two counts the other way round.
  if (!isNew || record->DropType == MapEventDropType::Ad) return;
  BIParameters parameters;
  parameters.Set("dorpid", Format("{0}", record->DropId));
  parameters.Set("position", Format("{0}", GameControl::GetCurrentStateId()));
  parameters.Set("appear_times", "1");
  parameters.Set("click_times", "0");
  Notify(MSG_BI_EVENT, "flotage", parameters);
}

std::string FlotageArticle::GetResName() const { return EventRow(TableID()).Text("EventImage"); }

void FlotageArticle::LoadResourceOver() {
  AirySpriteAbs::LoadResourceOver();
  Graphic()->SetSortingLayer("FlyObjectLayer");
}

void FlotageArticle::OnClick() {
  AirySpriteAbs::OnClick();
  SoundManager::GetInstance().PlayOneshotSound(EventRow(TableID()).Get("EventClickSound"));
}

void FlotageArticle::OnDrag(Vec3 position) {
  AirySpriteAbs::OnDrag(position);
  if (BTConcrete* tree = GetBTBase()) tree->UpdateParameter(BTConstant::IsDrag, true);
}

void FlotageArticle::OnDropBehind(Cell cellCoordinate, int dropSpriteID) {
  AirySpriteAbs::OnDropBehind(cellCoordinate, dropSpriteID);
  if (BTConcrete* tree = GetBTBase()) tree->UpdateParameter(BTConstant::IsDrag, false);
}

bool FlotageArticle::CanRunningBT() { return GetBTBase() && GetStateID() == SpriteStateConstants::StateID_Living; }

int FlotageArticle::AdSeed() {
  // Zero or less means not drawn yet, so the draw waits for the first call.
  if (adSeed <= 0) adSeed = platform::Random::Range(0, std::numeric_limits<int>::max());
  return adSeed;
}

std::string FlotageArticle::AIConfig() const { return "flotage_tree"; }

int64_t FlotageArticle::GameSpriteType() const { return GameConstants::GAMEOBJECT_SPRITE_SCENE_INTERACTIVE; }

// Every bit but the sign is set, so a mask test against any positive flag passes.
int64_t FlotageArticle::FunctionType() const { return 0x7FFFFFFFFFFFFFFF; }

}  // namespace fern
