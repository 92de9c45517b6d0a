#include "ai/tree/sprite_bt_update_manager.h"

#include "ai/tree/bt_concrete.h"
#include "base/lists.h"

namespace fern {

void SpriteBTUpdateManager::AddSprite(int spriteId, const Ptr<IBTNeedUpdate>& entry) {
  if (entry && listed.insert(spriteId).second) aiList.push_back({spriteId, entry});
}

void SpriteBTUpdateManager::RemoveSprite(int spriteId) { removeHash.insert(spriteId); }

// A tick can add sprites, or release the whole map. A sprite whose tree has gone is not ticked, but still leaves when
// it is asked to, so that a dead sprite is not held until the map closes.
void SpriteBTUpdateManager::Update() {
  for (int index = Count(aiList) - 1; index >= 0; --index) {
    const int spriteId = aiList[index].spriteId;
    IBTNeedUpdate& sprite = *aiList[index].sprite.Get();
    BTConcrete* tree = sprite.GetBTBase();
    if (tree && sprite.CanRunningBT()) tree->Update();
    if (index >= Count(aiList)) return;

    if (removeHash.empty() || removeHash.erase(spriteId) == 0) continue;
    listed.erase(spriteId);
    aiList.erase(aiList.begin() + index);
  }
}

void SpriteBTUpdateManager::Release() {
  aiList.clear();
  listed.clear();
  removeHash.clear();
}

}  // namespace fern
