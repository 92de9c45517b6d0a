/*
 * Passes each drag event to two independent reactions. The first keeps the list of articles behind
 * the dragged one, waits for MSG_PREPARE_MERGE, and then calls PreReplace on those that may make
 * way; the ones no longer behind get UnReplace. The second tints the dragged article according to
 * the answers of the eaters under it. The merge message reaches the first reaction only between
 * RegisterEvent and UnRegisterEvent.
 */
#include "merge/articles/drag_behind_controller.h"

#include "base/lists.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "merge/articles/article_style.h"
#include "merge/messages.h"
#include "merge/normal_article.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

Ptr<NormalArticle> FindArticle(int spriteId) {
  return GameServer::GetInstance().spriteProxy->GetSprite<NormalArticle>(spriteId);
}

// True needs at least one eater, so an empty list or one of articles without eaters gives false. A
// single HasEaten answer settles it as false.
bool IsRefusedByEveryEater(int dragSpriteId, const std::vector<int>& behind) {
  bool hasEater = false;
  for (const int id : behind) {
    const Ptr<NormalArticle> article = FindArticle(id);
    if (!article) continue;
    for (const Ptr<IAIArticleNeedEat>& eater : article->FunctionsOf<IAIArticleNeedEat>()) {
      if (eater->CheckEatResult(dragSpriteId) == EatResult::HasEaten) return false;
      hasEater = true;
    }
  }
  return hasEater;
}

}  // namespace

void DragBehindExtrusion::BehindSprite(int spriteId, int handleType, const std::vector<int>& behind) {
  if (spriteId != lastSpriteId) Reset();
  lastSpriteId = spriteId;
  if (handleType == DragHandleType::Drag) behindList = behind;
  if (handleType != DragHandleType::Drop) return;
  // This must come before Reset, which clears the very list that it walks.
  PutBackAllBut({});
  Reset();
}

void DragBehindExtrusion::OnPrepareMerge(const std::vector<int>& preview) {
  for (int i = Count(behindList) - 1; i >= 0; --i) {
    const int id = behindList[i];
    if (Contains(preview, id) || Contains(preReplaceList, id) || !EnableReplace(id)) continue;
    preReplaceList.push_back(id);
    // EnableReplace is true only for an id that it could find, which is why the result is used
    // here without a check.
    FindArticle(id)->PreReplace();
  }
  PutBackAllBut(behindList);
}

bool DragBehindExtrusion::EnableReplace(int spriteId) const {
  const Ptr<NormalArticle> article = FindArticle(spriteId);
  if (!article || !FindArticle(lastSpriteId)) return false;
  // A customer is not pushed aside by the drop, so it does not make way beforehand either.
  if (article->ArticleFunction & GameConstants::ARTICLE_FUNCTION_SPINE_ORDER) return false;
  // An article that cannot eat makes way. One that can does so only if it answers CantEatThis for
  // the dragged article at its own cell; any other answer keeps it in place.
  return !article->CanEat() ||
         article->OnCheckReceivingResult(article->Coordinate(), lastSpriteId) == EatResult::CantEatThis;
}

void DragBehindExtrusion::PutBackAllBut(const std::vector<int>& kept) {
  // Walking from the back keeps the indexes still to visit valid after an erase, and undoes the
  // latest nudge first. An id leaves the list even if its article is gone.
  for (int i = Count(preReplaceList) - 1; i >= 0; --i) {
    const int id = preReplaceList[i];
    if (Contains(kept, id)) continue;
    preReplaceList.erase(preReplaceList.begin() + i);
    if (const Ptr<NormalArticle> article = FindArticle(id)) article->UnReplace();
  }
}

void DragBehindExtrusion::Reset() {
  lastSpriteId = -1;
  behindList.clear();
  preReplaceList.clear();
}

void DragBehindEat::BehindSprite(int dragSpriteId, int handleType, const std::vector<int>& behind) {
  const bool isRed = handleType == DragHandleType::Drag && IsRefusedByEveryEater(dragSpriteId, behind);
  // Both insert and erase tell whether the set changed, so repeated events with the same answer
  // leave the style alone. A drop makes isRed false and so ends the tint.
  const bool hasChanged = isRed ? tinted.insert(dragSpriteId).second : tinted.erase(dragSpriteId) > 0;
  const Ptr<NormalArticle> article = FindArticle(dragSpriteId);
  if (!hasChanged || !article) return;
  if (isRed) {
    article->style->TempStyle(ArticleStyle::EStyle::CantEat);
  } else {
    article->style->ResetStyle();
  }
}

void DragBehindController::RegisterEvent() {
  AddEventListener(MSG_PREPARE_MERGE, {&dragBehindExtrusion, &DragBehindExtrusion::OnPrepareMerge});
}

void DragBehindController::UnRegisterEvent() {
  RemoveEventListener(MSG_PREPARE_MERGE, {&dragBehindExtrusion, &DragBehindExtrusion::OnPrepareMerge});
}

void DragBehindController::BehindSprite(int spriteId, int handleType, const std::vector<int>& behindList) {
  dragBehindExtrusion.BehindSprite(spriteId, handleType, behindList);
  dragBehindEat.BehindSprite(spriteId, handleType, behindList);
}

}  // namespace fern
