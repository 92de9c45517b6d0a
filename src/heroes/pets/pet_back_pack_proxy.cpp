/*
 * Keeps a map's pets as counted parcels in the level's save archive, which is read again at each
 * call instead of being copied. Storing a pet raises a parcel's count; taking one out drops the
 * article on the map and lowers the count, and both then announce the change and ask for a save.
 * The size belongs to whoever answers MSG_BACKPACK_GRID, so it is asked for by message and comes
 * back through a callback. Drags are handed to a strategy object, seat prices are worked out from
 * a table, and a small listener passes the used and total figures on.
 */
#include "heroes/pets/pet_back_pack_proxy.h"

#include <algorithm>
#include <cmath>

#include "ads_analytics/bi_parameters.h"
#include "ads_analytics/messages.h"
#include "base/errors.h"
#include "base/format.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "heroes/messages.h"
#include "heroes/pets/pets_backpack_drag.h"
#include "level/level_persistent_controller.h"
#include "level/level_persistent_data.h"
#include "level/level_system.h"
#include "map/global_grid.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "persistence/save_soon.h"
#include "platform/draw/camera.h"
#include "sprites/base_sprite.h"
#include "sprites/data/parcel_sprite_data.h"
#include "sprites/data/sprite_archive_data.h"
#include "sprites/sprite_proxy.h"

namespace fern {

namespace {

using namespace GameConstants;

// The feature whose MSG_SYSTEM_OPEN opens the backpack; other ids are ignored.
constexpr int kBackpackSystemId = 212;
// The z given to ScreenToWorldPoint together with a released pet's screen point.
constexpr float kDepth = 10;

int Quality(int tableId) { return TableRow("table_article", tableId).Int("ArticleQuality"); }
int Chain(int tableId) { return TableRow("table_merge", tableId).Int("ChainGroupID"); }

// Gold is quality 4, silver 3 and copper 2; below 2 an article is in no group.
bool ValidType(PetBackPackType type, int level) {
  // The level is the quality less one, so gold gives 3 and is matched by the type numbered 1,
  // while copper gives 1 and is matched by type 3.
  if (level < 1) return false;
  return type == PetBackPackType::ALL || int(type) + level == 4;
}

// Type 0 reports a pet put into the backpack, 1 a pet taken out to the map.
void SendStoreEvent(int type, int tableId) {
  BIParameters pairs;
  pairs.Add("type", ToText(type));
  pairs.Add("item_id", ToText(tableId));
  Notify(MSG_BI_EVENT, std::string("secondhome_store"), pairs);
}

}  // namespace

// The total takes the parcel's count as it is now; a later change to the parcel does not reach it,
// so groups are asked for again after a change.
void PetsBackpackGroupData::Add(const Ptr<ParcelSpriteData>& data) {
  _list.push_back(data);
  _petsCount += data->Count;
}

const Ptr<ParcelSpriteData>& PetsBackpackGroupData::GetData(int index) const {
  if (index < 0 || index >= int(_list.size())) throw KeyError(Format("no parcel {0} in the group", index));
  return _list[index];
}

// GetGroupData leaves a group's parcels in archive order, so a caller that wants them by id sorts
// the group itself.
void PetsBackpackGroupData::Sort() {
  std::sort(_list.begin(), _list.end(), [](const auto& a, const auto& b) { return a->ID < b->ID; });
}

Rect ScreenRect(Vec2 min, Vec2 max) { return Rect::FromCorners(min, max); }

// Edges count as touching: spans 0 to 10 and 10 to 20 meet. A negative size is turned round first,
// so x 10 with width -4 covers 6 to 10; without that the comparisons would miss it.
bool RectsTouch(const Rect& a, const Rect& b) {
  const auto span = [](float start, float length) {
    return length < 0 ? std::pair(start + length, start) : std::pair(start, start + length);
  };
  const auto [ax0, ax1] = span(a.x, a.width);
  const auto [ay0, ay1] = span(a.y, a.height);
  const auto [bx0, bx1] = span(b.x, b.width);
  const auto [by0, by1] = span(b.y, b.height);
  return !(ax1 < bx0 || bx1 < ax0 || ay1 < by0 || by1 < ay0);
}

bool PetBackPackController::_backpackOpen = false;

PetBackPackController::PetBackPackController() : _petsBackpackDragStrategy(Make<PetsBackpackDragStrategy>(*this)) {
  subscriptions.Add(MSG_SYSTEM_OPEN, {this, &PetBackPackController::SystemOpenFunc});
}

// Defined here because the header only declares the drag strategy's type.
PetBackPackController::~PetBackPackController() = default;

// After this the controller no longer hears its feature open; the shared open flag stays as it is.
void PetBackPackController::Release() { subscriptions.Clear(); }

void PetBackPackController::SystemOpenFunc(int systemId, int64_t) {
  if (systemId == kBackpackSystemId) _backpackOpen = true;
}

// Hands out the archive's own list, not a copy, or null while any link from the level to its
// archive is absent. Callers test for null, and a non-null answer is also what lets them follow
// the same links to the archive unchecked.
std::vector<Ptr<ParcelSpriteData>>* PetBackPackController::Parcels() const {
  if (!_levelSystem || !_levelSystem->DataController || !_levelSystem->DataController->data) return nullptr;
  const Ptr<SpriteArchiveData>& archive = _levelSystem->DataController->data->spriteArchiveData;
  return archive ? &archive->ParcelList : nullptr;
}

int PetBackPackController::BackpackTotalGridCount() {
  // A count of 0 adds nothing and just asks. The answer must come back through BackPackGrid before
  // Notify returns; with no answer, the last known size is returned, 0 at the start.
  Notify(MSG_BACKPACK_GRID, Action<int>{this, &PetBackPackController::BackPackGrid}, 0);
  return _gridCount;
}

void PetBackPackController::AddGridCount(int count) {
  // The size grows before the change is announced, so a listener that asks for it again gets the
  // new one.
  Notify(MSG_BACKPACK_GRID, Action<int>{this, &PetBackPackController::BackPackGrid}, count);
  Notify(MSG_BACKPACK_COUNT_CHANGE);
}

// Counts pets, not parcels: parcels of 3 and 2 use 5 places. Going through the ALL groups means
// that articles below quality 2 take no place.
int PetBackPackController::BackPackStorageCount() const {
  int count = 0;
  for (const Ptr<PetsBackpackGroupData>& group : GetGroupData(PetBackPackType::ALL)) count += group->PetsCount();
  return count;
}

std::vector<Ptr<PetsBackpackGroupData>> PetBackPackController::GetGroupData(PetBackPackType type) const {
  std::vector<Ptr<PetsBackpackGroupData>> groups;
  const auto* parcels = Parcels();
  if (!parcels) return groups;
  for (const Ptr<ParcelSpriteData>& parcel : *parcels) {
    if (!ValidType(type, Quality(parcel->ID) - 1)) continue;
    const int chain = Chain(parcel->ID);
    auto group = std::find_if(groups.begin(), groups.end(), [chain](const auto& g) { return g->ChainId() == chain; });
    // A group is made only when a parcel is about to go into it, so none is empty and the sort
    // below can read its first parcel without a KeyError.
    if (group == groups.end()) group = groups.insert(groups.end(), Make<PetsBackpackGroupData>(chain));
    (*group)->Add(parcel);
  }
  // Fullest group first; equal totals are ordered by the id of the first parcel, which keeps the
  // order steady between calls.
  std::sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
    if (a->PetsCount() != b->PetsCount()) return a->PetsCount() > b->PetsCount();
    return a->GetData(0)->ID < b->GetData(0)->ID;
  });
  return groups;
}

// Unlike the lists by type, this does not filter by quality. A chain with no parcels gives an
// empty group, not null.
Ptr<PetsBackpackGroupData> PetBackPackController::GetGroupData(int chain) const {
  const Ptr<PetsBackpackGroupData> group = Make<PetsBackpackGroupData>(chain);
  if (const auto* parcels = Parcels()) {
    for (const Ptr<ParcelSpriteData>& parcel : *parcels) {
      if (Chain(parcel->ID) == chain) group->Add(parcel);
    }
  }
  return group;
}

Ptr<ParcelSpriteData> PetBackPackController::GetData(int tableId) const {
  if (const auto* parcels = Parcels()) {
    for (const Ptr<ParcelSpriteData>& parcel : *parcels) {
      if (parcel->ID == tableId) return parcel;
    }
  }
  return nullptr;
}

// Unable comes before NoGrid: a shut backpack or an article without the backpack bit is refused
// before the size is looked at.
PetsBackpackEnable PetBackPackController::EnableToBackpack(int tableId) const {
  if (!_backpackOpen) return PetsBackpackEnable::Unable;
  const int64_t functions = TableRow("table_article", tableId).Long("ArticleFunction");
  if (!(functions & ARTICLE_FUNCTION_PETS_BACKPACK)) return PetsBackpackEnable::Unable;
  // The size is asked of the map, which may have grown it since.
  const int capacity = const_cast<PetBackPackController*>(this)->BackpackTotalGridCount();
  // With 10 places, 9 stored pets still let one in and 10 do not.
  return BackPackStorageCount() >= capacity ? PetsBackpackEnable::NoGrid : PetsBackpackEnable::Enable;
}

// Neither the open flag nor the free places are checked here; EnableToBackpack answers that
// beforehand. The sprite must still be known to the sprite proxy, since its table id is read from
// it, and taking it off the map is left to the caller.
void PetBackPackController::AddDataToBackPack(int spriteId) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  const Ptr<BaseSprite> sprite = sprites ? sprites->GetSprite<BaseSprite>(spriteId) : nullptr;
  if (!sprite || !Parcels()) return;
  const int tableId = sprite->TableID();
  Ptr<ParcelSpriteData> parcel = GetData(tableId);
  if (!parcel) {
    parcel = Make<ParcelSpriteData>();
    parcel->ID = tableId;
    // Starts at zero because the increment below serves new and existing parcels alike.
    parcel->Count = 0;
    _levelSystem->DataController->data->spriteArchiveData->AddData(parcel);
  }
  parcel->Count += 1;
  Notify(MSG_BACKPACK_COUNT_CHANGE);
  SendStoreEvent(0, tableId);
  SaveAfterPlay();  // the pet gone from the map into the backpack, as a move is kept
}

void PetBackPackController::RemoveDataFromBackPackSpawnSprite(const Ptr<ParcelSpriteData>& data, Vec2 screenPoint) {
  if (!data) return;
  const Ref<platform::Camera> camera = platform::Camera::Main();
  // Without a main camera the screen point itself is taken as the world point.
  const Vec3 world = camera ? camera->ScreenToWorldPoint({screenPoint, kDepth}) : Vec3(screenPoint, 0);
  const Cell cell = GlobalGrid::ConvertWorldToCell(world);
  DropEntityData drop(-1, -1, cell, 0, 0);
  drop.DropItem(TableRow("table_sprite", data->ID).Long("Type"), data->ID, 1);
  Notify(MSG_DROP_ITEM_EVENT, drop);
  data->Count -= 1;
  // Copied before the removal, because data may refer to the archive's own list entry, and the
  // messages below still need the id.
  const int tableId = data->ID;
  if (data->Count <= 0 && Parcels()) _levelSystem->DataController->data->spriteArchiveData->RemoveData(data);
  Notify(MSG_BACKPACK_COUNT_CHANGE);
  Notify(MSG_BACKPACK_REMOVE_ITEM, tableId);
  SendStoreEvent(1, tableId);
  SaveAfterPlay();  // the pet back on the map, out of the backpack
}

void PetBackPackController::RemoveDataFromBackPackSpawnSprite(int tableId, Vec2 screenPoint) {
  // The local pointer holds the parcel while its entry is taken out of the archive.
  if (const Ptr<ParcelSpriteData> data = GetData(tableId)) RemoveDataFromBackPackSpawnSprite(data, screenPoint);
}

// Takes one pet away quietly: no drop, no message, no event and no save request, so a caller that
// needs those sees to them itself. An emptied parcel leaves the archive, as it does when a pet is
// dropped.
void PetBackPackController::RemoveData(int tableId) {
  const Ptr<ParcelSpriteData> data = GetData(tableId);
  if (!data || data->Count < 1) return;
  data->Count -= 1;
  if (data->Count <= 0) _levelSystem->DataController->data->spriteArchiveData->RemoveData(data);
}

// The first sprite row whose type has the parcel bit is remembered after one search. A failed
// search gives -1 and is not remembered, so the next call looks again.
int PetBackPackController::ParcelTableId() {
  if (_parcelTableId > 0) return _parcelTableId;
  for (const TableRow& row : TableRow::All("table_sprite")) {
    if (row.Long("Type", 0) & GAMEOBJECT_PARCLE) return _parcelTableId = row.Id();
  }
  return -1;
}

bool PetBackPackController::ScreenRectOverBackpackArea(const Rect& rect) const {
  if (!_backpackOpen) return false;
  return std::any_of(_areaDic.begin(), _areaDic.end(),
                     [&rect](const auto& area) { return RectsTouch(area.second, rect); });
}

// More than a question: the point is first passed to the WORLD drag as a movement, and then that
// drag is asked whether it is over the backpack.
bool PetBackPackController::WorldPointOverBackpackArea(int spriteId, Vec3 worldPoint) {
  if (!_backpackOpen) return false;
  const Ref<platform::Camera> camera = platform::Camera::Main();
  const Vec2 screen = camera ? Vec2(camera->WorldToScreenPoint(worldPoint)) : Vec2(worldPoint);
  IPetsBackpackDrag& world = _petsBackpackDragStrategy->PetsBackpackDrag(PetsBackpackDragType::WORLD);
  world.Drag(spriteId, screen);
  return world.OverBackpack(spriteId, screen);
}

void PetBackPackController::BeginDrag(int id, Vec2 screenPoint, const Ref<platform::Node>& item,
                                      PetsBackpackDragType type) {
  _petsBackpackDragStrategy->BeginDrag(id, screenPoint, item, type);
}

void PetBackPackController::Drag(int id, Vec2 screenPoint, PetsBackpackDragType type) {
  _petsBackpackDragStrategy->Drag(id, screenPoint, type);
}

void PetBackPackController::EndDrag(int id, Vec2 screenPoint, PetsBackpackDragType type) {
  _petsBackpackDragStrategy->EndDrag(id, screenPoint, type);
}

PetBackPackProxy::PetBackPackProxy() : _proxy(Make<PetBackPackController>()) {}

// Sets seats, pay type and price for the next purchase from the row that fits the current size.
// With Limit 20, Increase 5, Price 100 and IncreasePrice 10, sizes 20 to 24 cost 100 and 25 to 29
// cost 110.
void PetsBackpackSeatsPrice::Calculate(int currentCount) {
  const TableRow row(_tableName, CurrentUseId(currentCount));
  _gridCount = row.Int("Seats");
  _payType = row.Int("PayType");
  _price = row.Int("Price");
  const int increase = row.Int("Increase");
  // An Increase below 1 means a flat price, and the test also keeps zero out of the division.
  if (increase >= 1) {
    // Divided as doubles so that ceil sees the fraction: at size 25 it is 6 / 5, which gives step
    // 2 and one increase.
    const int n = int(std::ceil(double(currentCount - row.Int("Limit") + 1) / double(increase)));
    if (n - 1 > 0) _price += row.Int("IncreasePrice") * (n - 1);
  }
}

// Picks the last row whose Limit the size has reached: limits 0, 10 and 20 with size 15 give the
// second. It stops at the first larger Limit, so limits must rise with the ids. A size below every
// limit gets the first row.
int PetsBackpackSeatsPrice::CurrentUseId(int currentCount) const {
  std::vector<int> ids;
  for (const TableRow& row : TableRow::All(_tableName)) ids.push_back(row.Id());
  std::sort(ids.begin(), ids.end());
  if (ids.empty()) throw KeyError(Format("{0} has no rows", _tableName));
  int chosen = ids.front();
  for (int id : ids) {
    if (TableRow(_tableName, id).Int("Limit") > currentCount) break;
    chosen = id;
  }
  return chosen;
}

void PetBackpackGridCount::Init() {
  // Cleared first so that a second Init does not subscribe twice.
  subscriptions.Clear();
  subscriptions.Add(MSG_BACKPACK_COUNT_CHANGE, {this, &PetBackpackGridCount::BackpackChange});
  // Reports the present figures at once; the callback has to be set before Init to receive them.
  BackpackChange();
}

void PetBackpackGridCount::BackpackChange() {
  const Ptr<PetBackPackProxy>& backpack = GameServer::GetInstance().petBackPackProxy;
  // Asking for the size sends MSG_BACKPACK_GRID, not the message listened to here, so this does
  // not call itself again.
  if (_changeEvent && backpack) _changeEvent(backpack->BackPackStorageCount(), backpack->BackpackTotalGridCount());
}

void PetBackpackGridCount::Release() { subscriptions.Clear(); }

}  // namespace fern
