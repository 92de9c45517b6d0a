#include "ai/tree/sprite_bt_update_manager.h"

#include <algorithm>

#include "ai/tree/bt_concrete.h"
#include "base/lists.h"

namespace fern {

SpriteBTUpdateManager::~SpriteBTUpdateManager() { Release(); }

void SpriteBTUpdateManager::AddSprite(int spriteId, const Ptr<IBTNeedUpdate>& entry) {
  if (!entry || !listed.insert(spriteId).second) return;
  TakeWake(spriteId);
  aiList.push_back({.spriteId = spriteId, .sprite = entry});
}

void SpriteBTUpdateManager::RemoveSprite(int spriteId) { removeHash.insert(spriteId); }

// A tick can add sprites, or release the whole map. A sprite whose tree has gone is not ticked, but still leaves when
// it is asked to, so that a dead sprite is not held until the map closes.
void SpriteBTUpdateManager::Update() {
  for (int index = Count(aiList) - 1; index >= 0; --index) {
    const int spriteId = aiList[index].spriteId;
    if (!aiList[index].resting || TakeWake(spriteId)) {
      aiList[index].resting = false;
      Tick(index);
      if (index >= Count(aiList)) return;
    }

    if (removeHash.empty() || removeHash.erase(spriteId) == 0) continue;
    listed.erase(spriteId);
    TakeWake(spriteId);
    aiList.erase(aiList.begin() + index);
  }
}

// A resting tree would skip its tick, so it is not asked whether it may run. The list can grow during the tick.
void SpriteBTUpdateManager::Tick(int index) {
  const int spriteId = aiList[index].spriteId;
  IBTNeedUpdate* sprite = aiList[index].sprite.Get();  // freed at the end of the frame at the earliest
  BTConcrete* tree = sprite->GetBTBase();
  if (!tree) return;
  if (!tree->IsResting() && sprite->CanRunningBT()) tree->Update();
  if (index >= Count(aiList) || sprite->GetBTBase() != tree || !tree->IsResting()) return;
  aiList[index].resting = true;
  tree->RestIn(*this, spriteId);
}

void SpriteBTUpdateManager::Wake(int spriteId) {
  if (listed.contains(spriteId)) woken.push_back(spriteId);
}

bool SpriteBTUpdateManager::TakeWake(int spriteId) {
  const auto found = std::ranges::find(woken, spriteId);
  if (found == woken.end()) return false;
  *found = woken.back();
  woken.pop_back();
  return true;
}

void SpriteBTUpdateManager::Release() {
  aiList.clear();  // first: trees that go with their sprites say so
  listed.clear();
  removeHash.clear();
  woken.clear();
}

}  // namespace fern
