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

// A tick can add sprites, or release the whole map. A sprite whose tree has gone is neither ticked nor let go: a
// removal asked for meanwhile waits until it has a tree again.
void SpriteBTUpdateManager::Update() {
  for (int index = Count(aiList) - 1; index >= 0; --index) {
    const int spriteId = aiList[index].spriteId;
    // A resting tree is there still: leaving or losing it ends the rest.
    if (!aiList[index].resting || TakeWake(spriteId)) {
      aiList[index].resting = false;
      if (!Tick(index)) continue;
      if (index >= Count(aiList)) return;
    }

    if (removeHash.empty() || removeHash.erase(spriteId) == 0) continue;
    listed.erase(spriteId);
    TakeWake(spriteId);
    aiList.erase(aiList.begin() + index);
  }
}

// A resting tree would skip its tick, so it is not asked whether it may run. The list can grow during the tick.
bool SpriteBTUpdateManager::Tick(int index) {
  const int spriteId = aiList[index].spriteId;
  IBTNeedUpdate* sprite = aiList[index].sprite.Get();  // freed at the end of the frame at the earliest
  BTConcrete* tree = sprite->GetBTBase();
  if (!tree) return false;
  if (!tree->IsResting() && sprite->CanRunningBT()) tree->Update();
  if (index >= Count(aiList) || sprite->GetBTBase() != tree || !tree->IsResting()) return true;
  aiList[index].resting = true;
  tree->RestIn(*this, spriteId);
  return true;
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
