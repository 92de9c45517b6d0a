/*
 * Files a scene's sprites under id, storage id, base type and table id, the last two as lists in
 * order of adding. Adding and removing keep these indexes in step, and each such change takes a
 * new population number. Walks and resting use the base type lists alone, so the walk stamp and
 * rest flag in a table list's slot stay at their defaults. Waking a single sprite only queues its
 * id, and Update takes it off the queue when its walk reaches the slot.
 */
#include "sprites/sprite_memory.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "ai/functions/ai_instance.h"
#include "base/lists.h"
#include "core/logger.h"
#include "merge/normal_article.h"
#include "platform/scene/node.h"
#include "sprites/base_sprite.h"
#include "sprites/data/base_sprite_data.h"
#include "sprites/sprite_tag.h"

namespace fern {
namespace {

// Sprites are added at the end of a list, so reading it backwards puts the newest first. The copy
// holds each sprite by Ptr, which keeps it alive even if it is removed while the caller goes
// through the result. A null list gives an empty result.
template <class List>
std::vector<Ptr<ISprite>> NewestFirst(const List* list) {
  std::vector<Ptr<ISprite>> sprites;
  if (!list) return sprites;
  sprites.reserve(list->size());
  for (auto slot = list->rbegin(); slot != list->rend(); ++slot) sprites.push_back(slot->sprite);
  return sprites;
}

// Erasing moves the later slots down by one and keeps their order, which newest first depends on.
// The list stays under its key even when it becomes empty, so the places of the base types do not
// shift during a walk.
template <class List>
void RemoveSlot(List* list, const ISprite* sprite) {
  if (!list) return;
  const auto found = std::ranges::find_if(*list, [sprite](const auto& slot) { return slot.sprite == sprite; });
  if (found != list->end()) list->erase(found);
}

}  // namespace

SpriteMemory::~SpriteMemory() {
  for (const auto& [spriteId, entry] : spriteDic) {
    if (entry.article) entry.article->EndRest();
  }
}

void SpriteMemory::AddSprite(const Ptr<ISprite>& sprite, int64_t baseType) {
  if (!sprite) return;
  const int spriteId = sprite->SpriteID();
  const Entry entry{.sprite = sprite,
                    .base = dynamic_cast<BaseSprite*>(sprite.Get()),
                    .article = dynamic_cast<NormalArticle*>(sprite.Get()),
                    .ai = dynamic_cast<IAIInstance*>(sprite.Get()),
                    .baseType = baseType,
                    .tableId = sprite->TableID(),
                    .storageId = sprite->Record()->StorageSpriteID};
  // The id index is tried first, so a duplicate id is turned away before the other indexes are
  // touched.
  if (!spriteDic.emplace(spriteId, entry).second) {
    Logger::LogError(Format("Already contains: type:{0}   SpriteID:{1}  tableId:{2}", sprite->SpriteType(), spriteId,
                            entry.tableId));
    return;
  }
  // A negative storage id is not indexed. When two sprites share one, the later sprite takes it:
  // after sprites 5 and 8 are added with storage id 3, the lookup of 3 gives 8, and removing 5
  // leaves that as it is.
  if (entry.storageId >= 0) spriteStorageDic[entry.storageId] = spriteId;
  spriteTypeDic.GetOrAdd(baseType).push_back({.sprite = sprite, .article = entry.article, .id = spriteId});
  spriteTableDic.GetOrAdd(entry.tableId).push_back({.sprite = sprite, .article = entry.article, .id = spriteId});
  // The counter is shared by all registries, so a number that was handed out here is not handed
  // out again by another.
  population = ++lastPopulation;
}

void SpriteMemory::RemoveSprite(int spriteId) {
  // The extracted node owns the entry until the method returns, so its sprite and stored keys can
  // still be read below.
  const auto removed = spriteDic.extract(spriteId);
  if (!removed) return;
  const Entry& entry = removed.mapped();
  if (entry.article) entry.article->EndRest();
  // A wake still queued for this id would make Resting count one too few, since no slot is left to
  // take it up.
  TakeWake(spriteId);
  // A newer sprite may have taken over the storage id.
  const auto stored = spriteStorageDic.find(entry.storageId);
  if (stored != spriteStorageDic.end() && stored->second == spriteId) spriteStorageDic.erase(stored);
  RemoveSlot(spriteTypeDic.Find(entry.baseType), entry.sprite.Get());
  RemoveSlot(spriteTableDic.Find(entry.tableId), entry.sprite.Get());
  population = ++lastPopulation;
}

// The pointer holds until this entry is removed. Adding other sprites does not move it, since an
// unordered_map keeps its elements in place when it grows.
const SpriteMemory::Entry* SpriteMemory::Find(int spriteId) const {
  const auto found = spriteDic.find(spriteId);
  return found == spriteDic.end() ? nullptr : &found->second;
}

ISprite* SpriteMemory::GetSprite(int spriteId) const {
  const Entry* entry = Find(spriteId);
  return entry ? entry->sprite.Get() : nullptr;
}

BaseSprite* SpriteMemory::GetBaseSprite(int spriteId) const {
  const Entry* entry = Find(spriteId);
  return entry ? entry->base : nullptr;
}

NormalArticle* SpriteMemory::GetNormalArticle(int spriteId) const {
  const Entry* entry = Find(spriteId);
  return entry ? entry->article : nullptr;
}

IAIInstance* SpriteMemory::GetAIInstance(int spriteId) const {
  const Entry* entry = Find(spriteId);
  return entry ? entry->ai : nullptr;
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
  std::vector<Ptr<ISprite>> all;
  // A sprite stands in exactly one base type list, so the id index gives the full size. With
  // sprites 1 and 3 of the first type and 2 of the second, the result is 3, 1, 2.
  all.reserve(spriteDic.size());
  for (const auto& [baseType, list] : spriteTypeDic) {
    for (auto slot = list.rbegin(); slot != list.rend(); ++slot) all.push_back(slot->sprite);
  }
  return all;
}

std::vector<Ptr<ISprite>> SpriteMemory::GetSpritesWithType(int64_t baseType) const {
  return NewestFirst(spriteTypeDic.Find(baseType));
}

std::vector<Ptr<ISprite>> SpriteMemory::GetSprites(int tableId) const {
  return NewestFirst(spriteTableDic.Find(tableId));
}

// A walk under way keeps its lists, emptied, so that it ends cleanly.
void SpriteMemory::Release() {
  // A new number makes lists that readers kept from before the release count as out of date.
  population = ++lastPopulation;
  for (const auto& [spriteId, entry] : spriteDic) {
    if (entry.article) entry.article->EndRest();
  }
  woken.clear();
  spriteDic.clear();
  spriteStorageDic.clear();
  // A walk finds its lists by place, up to the number of types it counted at its start. Dropping
  // the keys would leave it reaching past the end, so under a walk only the slots go, and its next
  // look finds a size of 0.
  if (walking == 0) {
    spriteTypeDic.Clear();
    spriteTableDic.Clear();
    return;
  }
  for (auto& [baseType, list] : spriteTypeDic) list.clear();
  for (auto& [tableId, list] : spriteTableDic) list.clear();
}

// As Walk, which says why the list is looked up at every step. A tick can move the list, so the rest is set only where
// the sprite is still in its place.
void SpriteMemory::Update() {
  WalkSlots([this](Slot& slot, int k, size_t i, uint64_t walk) {
    if (slot.resting) {
      // The empty check spares a search for each resting article in the usual case that nothing
      // was woken.
      if (woken.empty() || !TakeWake(slot.id)) {
#ifndef NDEBUG
        ProveRest(*slot.article);
#endif
        return;
      }
      slot.resting = false;
    }
    // Both are copied before the tick, because the tick can move or erase the slot. After it, the
    // slot reference must not be used.
    NormalArticle* const article = slot.article;
    const int id = slot.id;
    // Freeing waits for the end of the frame, so the sprite outlives its own removal here.
    slot.sprite->Update();
    if (!article || !article->MayRest()) return;
    List& after = (spriteTypeDic.begin() + k)->second;
    // The place must still exist, hold the same id and carry this walk's stamp. If the tick of the
    // sprite at place 4 removes the one at place 2, its own slot moves to 3; the check at 4 then
    // fails, and the article stays awake until a later walk.
    if (i >= after.size() || after[i].id != id || after[i].walk != walk) return;
    after[i].resting = true;
    article->RestIn(*this);
  });
}

// A resting article's tick, made all the same: it must leave it as it found it, and still at rest.
void SpriteMemory::ProveRest(NormalArticle& article) {
  const NormalArticle::RestPrint before = article.Print();
  article.Update();
  // Both halves matter: an unchanged print with MayRest now false also means that the article
  // should have been woken.
  if (article.Print() == before && article.MayRest()) return;
  Logger::LogError(
      Format("The tick of article {0} (kind {1}), which rested, changed it", article.SpriteID(), article.TableID()));
  std::abort();
}

// The slot stays flagged as resting until the walk takes the id up. Resting subtracts the length
// of this queue, so an id should stand in it once at most.
void SpriteMemory::Wake(int spriteId) { woken.push_back(spriteId); }

void SpriteMemory::WakeAll() {
  for (auto& [baseType, list] : spriteTypeDic) {
    for (Slot& slot : list) {
      if (!std::exchange(slot.resting, false)) continue;
      // Only an article is ever put to rest, so the pointer is set wherever the flag was.
      slot.article->EndRest();
      // The flag is already down, so a wake left in the queue would be subtracted for an article
      // no longer counted: with none at rest, Resting would give -1.
      TakeWake(slot.id);
    }
  }
}

// Order in the queue has no meaning, so the last id fills the gap and nothing needs to shift.
bool SpriteMemory::TakeWake(int spriteId) {
  const auto found = std::ranges::find(woken, spriteId);
  if (found == woken.end()) return false;
  *found = woken.back();
  woken.pop_back();
  return true;
}

// Those woken wait for the walk to take them up.
int SpriteMemory::Resting() const {
  // With three slots flagged and one of their ids queued, the result is 2.
  int resting = -static_cast<int>(woken.size());
  for (const auto& [baseType, list] : spriteTypeDic) {
    resting += static_cast<int>(std::ranges::count_if(list, &Slot::resting));
  }
  return resting;
}

// Ids grow with time, so the oldest has the least.
ISprite* SpriteMemory::GetSprite() const {
  const auto oldest = std::ranges::min_element(spriteDic, {}, [](const auto& entry) { return entry.first; });
  return oldest == spriteDic.end() ? nullptr : oldest->second.sprite.Get();
}

// A null node, or one without a tag, gives -1.
int SpriteMemory::IdOf(const Ref<platform::Node>& sceneObject) {
  const Ref<SpriteTag> tag = sceneObject ? sceneObject->GetComponentInParent<SpriteTag>() : nullptr;
  return tag ? tag->id : -1;
}

}  // namespace fern
