/*
 * Keeps a hint arrow over one article in step with whether another article on the map would accept
 * it. Add, remove and drag messages come in through the subscriptions, and Show passes a change on
 * to the HUD only when the answer differs from the last one. CheckTips scans the whole map, while
 * an add tests just the newcomer.
 */
#include "articles/inlay/interaction_na_tips.h"

#include "ai/functions/ai_function.h"
#include "articles/messages.h"
#include "core/game_server.h"
#include "hud/messages.h"
#include "merge/normal_article.h"
#include "sprites/sprite_proxy.h"

namespace fern {

InteractionNATips::InteractionNATips(NormalArticle& article, Announce add, Announce remove) : owner(&article) {
  subscriptions.Add(add, {this, &InteractionNATips::OnAdd});
  subscriptions.Add(remove, {this, &InteractionNATips::OnRemove});
  subscriptions.Add(MSG_DRAG_SPRITE, {this, &InteractionNATips::OnDrag});
}

void InteractionNATips::Release() {
  // Show needs owner for the sprite id in its message, so owner is cleared last; after that the
  // handlers and CheckTips return early.
  subscriptions.Clear();
  if (shown && owner) Show(false);
  owner = nullptr;
}

bool InteractionNATips::CanBeTakenBy(int spriteId) const {
  const auto& sprites = GameServer::GetInstance().spriteProxy;
  const Ptr<NormalArticle> partner = sprites ? sprites->GetSprite<NormalArticle>(spriteId) : nullptr;
  // Comparing table ids rules out the article itself as well as others of its kind.
  if (!partner || partner->MonitorDead() || partner->TableID() == owner->TableID() || !partner->CanEat()) return false;
  if (checkTableIdEvent && !checkTableIdEvent(partner->TableID())) return false;
  return partner->OnCheckReceivingResult(partner->Coordinate(), owner->SpriteID()) == EatResult::HasEaten;
}

void InteractionNATips::CheckTips() {
  if (!owner) return;
  bool found = false;
  if (const auto& sprites = GameServer::GetInstance().spriteProxy) {
    for (const Ptr<NormalArticle>& article : sprites->GetAllNormalArticle()) {
      if (CanBeTakenBy(article->SpriteID())) {
        found = true;
        break;
      }
    }
  }
  Show(found);
}

void InteractionNATips::OnAdd(int spriteId, int tableId) {
  if (!owner || (checkTableIdEvent && !checkTableIdEvent(tableId))) return;
  // An add can only turn the arrow on: a newcomer that refuses must not hide an arrow that another
  // partner justifies.
  if (CanBeTakenBy(spriteId)) Show(true);
}

void InteractionNATips::OnRemove(int, int tableId) {
  if (!owner) return;
  // A loss calls for a full scan, since a different partner may still take the article.
  if ((checkTableIdEvent && checkTableIdEvent(tableId)) || tableId == owner->TableID()) CheckTips();
}

void InteractionNATips::OnDrag(int spriteId, DragType type) {
  if (!owner || spriteId != owner->SpriteID()) return;
  if (type == DragType::DragBegin) {
    Show(false);
  } else if (type == DragType::Drop || type == DragType::DragEnd) {
    CheckTips();
  }
}

void InteractionNATips::Show(bool show) {
  if (show == shown) return;
  shown = show;
  Notify(MSG_HUD_NOTIFYHUD_HINT_ARROW, owner->SpriteID(), show, std::string());
}

}  // namespace fern
