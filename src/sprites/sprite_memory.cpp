#include "sprites/sprite_memory.h"

#include <algorithm>

#include "base/lists.h"
#include "core/logger.h"
#include "platform/scene/node.h"
#include "sprites/data/base_sprite_data.h"
#include "sprites/sprite_tag.h"

namespace fern {
namespace {

std::vector<Ptr<ISprite>> NewestFirst(const std::vector<Ptr<ISprite>>* list) {
  return list ? std::vector(list->rbegin(), list->rend()) : std::vector<Ptr<ISprite>>();
}

}  // namespace

void SpriteMemory::AddSprite(const Ptr<ISprite>& sprite, int64_t baseType) {
  if (!sprite) return;
  const int spriteId = sprite->SpriteID();
  const Entry entry{sprite, baseType, sprite->TableID(), sprite->Record()->StorageSpriteID};
  if (!spriteDic.emplace(spriteId, entry).second) {
    Logger::LogError(Format("Already contains: type:{0}   SpriteID:{1}  tableId:{2}", sprite->SpriteType(), spriteId,
                            entry.tableId));
    return;
  }
  if (entry.storageId >= 0) spriteStorageDic[entry.storageId] = spriteId;
  spriteTypeDic.GetOrAdd(baseType).push_back(sprite);
  spriteTableDic.GetOrAdd(entry.tableId).push_back(sprite);
}

void SpriteMemory::RemoveSprite(int spriteId) {
  const auto removed = spriteDic.extract(spriteId);
  if (!removed) return;
  const Entry& entry = removed.mapped();
  // A newer sprite may have taken over the storage id.
  const auto stored = spriteStorageDic.find(entry.storageId);
  if (stored != spriteStorageDic.end() && stored->second == spriteId) spriteStorageDic.erase(stored);
  RemoveFirst(spriteTypeDic.At(entry.baseType), entry.sprite);
  RemoveFirst(spriteTableDic.At(entry.tableId), entry.sprite);
}

ISprite* SpriteMemory::GetSprite(int spriteId) const {
  const auto found = spriteDic.find(spriteId);
  return found == spriteDic.end() ? nullptr : found->second.sprite.Get();
}

ISprite* SpriteMemory::GetSpriteByStorageId(int storageId) const {
  const auto found = spriteStorageDic.find(storageId);
  return found == spriteStorageDic.end() ? nullptr : GetSprite(found->second);
}

int SpriteMemory::GetCount(int tableId) const {
  const List* list = spriteTableDic.Find(tableId);
  return list ? Count(*list) : 0;
}

std::vector<Ptr<ISprite>> SpriteMemory::GetAllSprites() const {
  List all;
  all.reserve(spriteDic.size());
  for (const auto& [baseType, list] : spriteTypeDic) all.insert(all.end(), list.rbegin(), list.rend());
  return all;
}

std::vector<Ptr<ISprite>> SpriteMemory::GetSpritesWithType(int64_t baseType) const {
  return NewestFirst(spriteTypeDic.Find(baseType));
}

std::vector<Ptr<ISprite>> SpriteMemory::GetSprites(int tableId) const {
  return NewestFirst(spriteTableDic.Find(tableId));
}

std::vector<int> SpriteMemory::Ids() const {
  std::vector<int> ids;
  for (const auto& [spriteId, entry] : spriteDic) ids.push_back(spriteId);
  std::ranges::sort(ids);
  return ids;
}

int SpriteMemory::IdOf(const Ref<platform::Node>& sceneObject) {
  const Ref<SpriteTag> tag = sceneObject ? sceneObject->GetComponentInParent<SpriteTag>() : nullptr;
  return tag ? tag->id : -1;
}

}  // namespace fern
