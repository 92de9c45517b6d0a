#pragma once

#include <functional>

#include "base/object.h"
#include "core/bus/message.h"
#include "core/bus/subscriptions.h"

namespace fern {

class NormalArticle;
enum class DragType;

// The arrow over an article that another on the map would take in: a piece over its host, a supply article over its
// miracle. It looks again whenever such a partner comes or goes, and when the article is put down; it hides while the
// article is held.
class InteractionNATips : public Object {
 public:
  using Announce = Message<int, int>;  // sprite id, table id

  InteractionNATips(NormalArticle& article, Announce add, Announce remove);
  // Which table ids are partners.
  void SetCheckTableIdEvent(std::function<bool(int)> test) { checkTableIdEvent = std::move(test); }
  // Looks over the whole map.
  void CheckTips();
  void Release();

 private:
  void OnAdd(int spriteId, int tableId);
  void OnRemove(int spriteId, int tableId);
  void OnDrag(int spriteId, DragType type);
  bool CanBeTakenBy(int spriteId) const;
  void Show(bool show);

  NormalArticle* owner;
  std::function<bool(int)> checkTableIdEvent;
  bool shown = false;
  Subscriptions subscriptions;
};

}  // namespace fern
