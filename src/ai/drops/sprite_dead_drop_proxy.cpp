#include "ai/drops/sprite_dead_drop_proxy.h"

#include "merge/drops/messages.h"
#include "persistence/save_soon.h"

namespace fern {

void SpriteDeadDropProxy::AddData(int spriteId, const SpriteDeadDropItem& data, bool shouldFirst) {
  std::deque<SpriteDeadDropItem>& queue = dataDic[spriteId];
  queue.insert(shouldFirst ? queue.begin() : queue.end(), data);
}

void SpriteDeadDropProxy::RemoveData(int spriteId) {
  if (ignoreHash.contains(spriteId)) return;
  const auto entry = dataDic.extract(spriteId);
  if (entry.empty()) return;
  for (const SpriteDeadDropItem& item : entry.mapped()) {
    if (const auto* request = std::get_if<DropInputDropData>(&item)) {
      Notify(MSG_DROP, *request);
    } else {
      Notify(MSG_DROP_ITEM_EVENT, std::get<DropEntityData>(item));
    }
  }
  // What an article leaves as it goes (a chest opened by a tap) is kept as a drag's move is, once play rests.
  SaveAfterPlay();
}

void SpriteDeadDropProxy::Release() { dataDic.clear(); }

}  // namespace fern
