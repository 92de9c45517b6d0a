/*
 * Rolls a drop once, stores the records in the map's archive and releases them in order as room is
 * found. CreateArchive fills an entry, Drop empties it from the front, and the queries read the
 * same entry through Find. Sprite ids are turned into storage ids on the way, so the sprite must
 * still exist for every call that names one. The archive is fetched on first use and kept until
 * Release.
 */
#include "merge/drops/pending/drop_data_proxy.h"

#include "base/lists.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "merge/drops/pending/drop_archive_data.h"
#include "sprites/base_sprite.h"
#include "sprites/data/base_sprite_data.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

Ptr<BaseSprite> SpriteOf(int spriteId) { return GameServer::GetInstance().spriteProxy->GetSprite(spriteId); }

int StorageIdOf(int spriteId) { return SpriteOf(spriteId)->Record()->StorageSpriteID; }

// The item as it would drop from the sprite now.
DropEntityData DropFrom(const BaseSprite& sprite, const DropArchiveItem& item) {
  // Position is read at each call, so a sprite that has moved drops from where it stands now.
  DropEntityData data = item.ArchiveToDropEntity();
  data.sourceSpriteId = sprite.SpriteID();
  data.sourcePosition = sprite.Coordinate();
  return data;
}

// Figures are credited, not placed, and some places are never on a map: those would otherwise wait for ever and hold
// up all that comes after them. What is dropped without a place goes into a bubble.
bool NeedsRoom(const DropEntityData& data) {
  const bool placed = data.dropItemType == GameConstants::GAMEOBJECT_SPRITE_ARTICLE ||
                      data.dropItemType == GameConstants::GAMEOBJECT_SPRITE_BIOLOGY;
  return placed && data.articleState != GameConstants::ARTICLE_STATE_BUBBLE &&
         data.dropPlaceType != DropPlaceType::ORDER_BACKPACK && data.dropPlaceType != DropPlaceType::FEED_BAG_BTN;
}

bool HasCell(const DropEntityData& data) {
  if (!NeedsRoom(data)) return true;
  // Stays false when nobody answers. The callback writes to this local, so the answer has to come
  // before Notify returns.
  bool hasCell = false;
  Notify(MSG_FIND_CELL, data, data.Footprint(),
         Action<bool, Cell>::Unowned([&](bool found, Cell) { hasCell = found; }));
  return hasCell;
}

}  // namespace

void DropDataProxy::CreateArchive(int spriteId, int64_t functionType, int dropId, int64_t sourceType) {
  // New entries go to the end and Find takes the first match, so an old entry left in place would
  // hide the new roll.
  if (HasArchive(spriteId, functionType, dropId)) Remove(spriteId);
  const auto info = Make<DropInfoData>();
  info->StorageSpriteID = StorageIdOf(spriteId);
  info->FunctionType = functionType;
  info->DropId = dropId;
  for (DropEntityData& data : TryDropData::Ask(dropId).dataList) {
    data.sourceType = sourceType;
    info->ItemList.push_back(Make<DropArchiveItem>(data));
  }
  // Added even when the roll gave nothing, so HasArchive still tells that it was made.
  Archive().AddInfoData(info);
}

void DropDataProxy::Drop(int spriteId, int64_t functionType, int dropId, int64_t deathCountDown) {
  const Ptr<DropInfoData> info = Find(spriteId, functionType, dropId);
  if (!info) return;
  const Ptr<BaseSprite> sprite = SpriteOf(spriteId);
  // Counts the call even if nothing fits. With three records and room for two, one call leaves
  // CallDropTimes at 1, NumberOfDrops at 2 and one record waiting.
  ++info->CallDropTimes;
  while (!info->ItemList.empty()) {
    DropArchiveItem& item = *info->ItemList.front();
    item.DeathCountDown = deathCountDown;
    // A copy, because the erase below may destroy the item before the record is sent.
    const DropEntityData data = DropFrom(*sprite, item);
    if (!HasCell(data)) return;
    // Struck off first: a listener may save the map, or ask for the next one.
    ++info->NumberOfDrops;
    info->ItemList.erase(info->ItemList.begin());
    Notify(MSG_DROP_ITEM_EVENT, data);
  }
}

bool DropDataProxy::HasArchive(int spriteId, int64_t functionType, int dropId) {
  return static_cast<bool>(Find(spriteId, functionType, dropId));
}

int DropDataProxy::Count(int spriteId, int64_t functionType, int dropId) {
  const Ptr<DropInfoData> info = Find(spriteId, functionType, dropId);
  return info ? fern::Count(info->ItemList) : 0;
}

int DropDataProxy::NumberOfDrops(int spriteId, int64_t functionType, int dropId) {
  const Ptr<DropInfoData> info = Find(spriteId, functionType, dropId);
  return info ? info->NumberOfDrops : 0;
}

int DropDataProxy::CallDropTimes(int spriteId, int64_t functionType, int dropId) {
  const Ptr<DropInfoData> info = Find(spriteId, functionType, dropId);
  return info ? info->CallDropTimes : 0;
}

// Looks at the front record without releasing it or touching the counters; hasCell tells whether
// Drop would get past it now.
std::optional<DropDataProxy::ShowData> DropDataProxy::HasShowData(int spriteId, int64_t functionType, int dropId) {
  const Ptr<DropInfoData> info = Find(spriteId, functionType, dropId);
  if (!info || info->ItemList.empty()) return std::nullopt;
  const Ptr<DropArchiveItem> next = info->ItemList.front();
  return ShowData{next, HasCell(DropFrom(*SpriteOf(spriteId), *next))};
}

void DropDataProxy::Remove(int spriteId) { Archive().RemoveInfoData(StorageIdOf(spriteId)); }

// Makes the next call ask for the archive again; until then the one already fetched stays in use,
// whichever map is open.
void DropDataProxy::Release() { dropArchiveData = nullptr; }

DropArchiveData& DropDataProxy::Archive() {
  if (!dropArchiveData) {
    Notify(MSG_DROP_ARCHIVE_DATA, {this, [this](const Ptr<DropArchiveData>& archive) { dropArchiveData = archive; }});
  }
  return *dropArchiveData;
}

Ptr<DropInfoData> DropDataProxy::Find(int spriteId, int64_t functionType, int dropId) {
  return Archive().GetInfoData(StorageIdOf(spriteId), functionType, dropId);
}

}  // namespace fern
