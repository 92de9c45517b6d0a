#include <exception>

#include "ai/functions/ai_function.h"
#include "ai/messages.h"
#include "base/parse.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "level/game_level_event.h"
#include "level/messages.h"
#include "map/borders/messages.h"
#include "map/camera/camera_controller.h"
#include "map/global_grid.h"
#include "map/inlays/embed_logic.h"
#include "map/map.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "map/scene_manager.h"
#include "map/search/route_search.h"
#include "merge/articles/article_simple_move.h"
#include "merge/articles/drag_behind_controller.h"
#include "merge/normal_article.h"
#include "merge/pipeline/merge_system.h"
#include "platform/app/log.h"
#include "sprites/article_sprite.h"
#include "sprites/handles/handle_proxy.h"
#include "sprites/replace/sprite_replace.h"
#include "sprites/sprite_proxy.h"
#include "tutorial/tutorial.h"

namespace fern {

using namespace GameConstants;

void GameLevelEvent::OnChooseSpritePossessEvent(int sprID) {
  const Ptr<BaseSprite> sprite = spriteMgr->GetSprite(sprID);
  if (!sprite) return;
  sprite->OnHandHold();
  Logger::Log(Logger::StrConcat("OnChooseSpritePossessEvent:", sprID));
  if (const Ptr<HandleProxy>& handles = GameServer::GetInstance().handleProxy) {
    handles->SpriteAddState(sprID, ARTICLE_PITCHON);
  }
  Notify(MSG_GAME_CHOOSESPRITE_POSSESS, sprite);
  const bool fastForward = sprite->IsType(SPRITE_ARTICLE_BUILD_FAST_FORWARD);
  if (fastForward) Notify(MSG_BORDER_CHOOSE_STATUS, true);
  Notify(MSG_BOTTOM_ADD_BORDER, sprID, BorderFunctionEnum::Choose, false, true, fastForward, true);
  Notify(MSG_BOTTOM_ADD_SAME_BORDER, sprID, BorderFunctionEnum::Choose, false, true, false, false);
  FrameChosen(*sprite);
}

// The details bar tells about what the player chose; where the chosen thing (an article, a cloud, a creature, a bubble)
// stands partly under it (or a button), the camera brings it out, though not while the finger drags it; what is chosen
// while a guide holds the camera, once the guide is over, if it is still chosen then. What moves by itself, as a
// balloon or a bottle drifting off, is not followed: the view would slide away from under the finger that reaches for
// it. A burst of taps on one thing asks once, so that a pan under way goes on.
void GameLevelEvent::FrameChosen(const BaseSprite& sprite) {
  if (!cameraController) return;
  if (!sprite.IsType(GAMEOBJECT_SPRITE_ARTICLE | GAMEOBJECT_CLOUD | SPRITE_CHARACTER_PERSON | SPRITE_CHARACTER_MONSTER |
                     SPRITE_CHARACTER_HERO | GAMEOBJECT_SPRITE_BUBBLE))
    return;
  if (sprite.SpriteID() == framedChoice && cameraController->Framing()) return;
  framedChoice = sprite.SpriteID();
  const bool guided = Tutorial::GetInstance().InTutorial();
  FrameFocused(sprite.SpriteID(), Vec2(sprite.Position()), kNoSprite,
               guided ? FrameWay::WhileChosen : FrameWay::OverTheMap);
}

void GameLevelEvent::OnChooseSpriteReleaseEvent(int sprID) {
  if (sprID == framedChoice) framedChoice = kNoSprite;
  Notify(MSG_GAME_CHOOSESPRITE_RELEASE);
  const Ptr<BaseSprite> sprite = spriteMgr->GetSprite(sprID);
  if (!sprite) return;
  sprite->OnHandDrop();
  Notify(MSG_BOTTOM_REMOVE_BORDER, sprID);
  Notify(MSG_BOTTOM_REMOVE_SAME_BORDER, sprID);
  if (const Ptr<HandleProxy>& handles = GameServer::GetInstance().handleProxy) {
    handles->SpriteRemoveState(sprID, ARTICLE_PITCHON);
  }
  if (sprite->IsType(SPRITE_ARTICLE_BUILD_FAST_FORWARD)) Notify(MSG_BORDER_CHOOSE_STATUS, false);
}

void GameLevelEvent::OnChoosePersistentDragMoveEvent(Cell cellCoordinate, Vec3 worldPos, Vec2, int sprID) {
  const Ptr<ArticleSprite> article = spriteMgr->GetSprite<ArticleSprite>(sprID);
  if (article && article->IsType(GAMEOBJECT_SPRITE_ARTICLE)) article->OnPersistentDrag(cellCoordinate, worldPos);
}

void GameLevelEvent::OnChooseDragMoveEvent(Cell cellCoordinate, Vec3 worldPos, Vec2, int sprID) {
  const Ptr<BaseSprite> sprite = spriteMgr->GetSprite(sprID);
  if (!sprite) return;
  sprite->OnDrag(worldPos);
  if (const Ptr<ArticleSprite> article = sprite.As<ArticleSprite>();
      article && sprite->IsType(GAMEOBJECT_SPRITE_ARTICLE) && sceneMgr->map->logic->embedLogic) {
    sceneMgr->map->logic->embedLogic->OnPreembed(RectInt::At(cellCoordinate, article->size), sprite->TableID());
  }
  mergeSystem->RetrievalMerge(*treasureMediator, cellCoordinate, sprID, 0, {}, CanIgnoreOverlap());
}

// A level may let merges reach over articles that stand in the way.
bool GameLevelEvent::CanIgnoreOverlap() const {
  try {
    return ParseInt(TableDatas::GetDataLevel(levelId, "CanIgnoreMergeOfOverlap").value_or("")) == 1;
  } catch (const std::exception&) {
    platform::Log::Error("CanIgnoreOverlap was error");
    return false;
  }
}

// The drop: an article that can eat the dropped one has the first say, then the merge that the drag found.
void GameLevelEvent::OnChooseDragOverEvent(Cell cellCoordinate, Cell finalValidCellCoordinate, Vec3, int sprID) {
  const Ptr<BaseSprite> sprite = spriteMgr->GetSprite(sprID);
  if (!sprite) return;
  const Ptr<NormalArticle> under = treasureMediator->GetNormalArticle(cellCoordinate);
  sprite->OnDropBehind(cellCoordinate, under ? under->SpriteID() : -1);
  if (!sprite->IsType(GAMEOBJECT_SPRITE_ARTICLE)) return;

  const Ptr<NormalArticle> eater = treasureMediator->GetNormalArticle(finalValidCellCoordinate);
  if (eater && eater->CanEat()) {
    switch (eater->OnReceiving(finalValidCellCoordinate, sprID)) {
      case EatResult::CantEatNow:
        if (const Ptr<ArticleSprite> article = sprite.As<ArticleSprite>()) spriteReplace->ReplaceEatFail(*article);
        return;
      case EatResult::HasEaten:
        if (const Ptr<NormalArticle> eaten = sprite.As<NormalArticle>(); eaten && eaten->ArticleMove()) {
          eaten->ArticleMove()->Release();
        }
        return;
      case EatResult::CantEatThis:
      case EatResult::CantProcess: break;
      default: return;
    }
  }
  mergeSystem->ConfirmMerge(sprID, cellCoordinate);
}

// A tapped free cell, or an inlay slot that fits, takes the held article after a walk, as if it had been dropped there.
void GameLevelEvent::OnChooseClickCellEvent(Cell cellCoordinate, Vec3, int sprID) {
  const Ptr<ArticleSprite> article = spriteMgr->GetSprite<ArticleSprite>(sprID);
  if (!article || !article->IsType(GAMEOBJECT_SPRITE_ARTICLE)) return;
  const RectInt bounds = RectInt::At(cellCoordinate, article->size);
  if (!treasureMediator->IsEmpty(bounds) && !sceneMgr->mapProxy->IsEmbeded(bounds, article->TableID())) return;
  Notify(MSG_ARTICLE_SOFT_UNBIND, sprID);
  const Ref<ArticleSprite> walker = article;
  article->MoveTo(GlobalGrid::ConvertCellToWorld(cellCoordinate),
                  {this, [this, walker, cellCoordinate] {
                     if (!walker) return;
                     const int id = walker->SpriteID();
                     mergeSystem->RetrievalMerge(*treasureMediator, cellCoordinate, id, 0, {}, CanIgnoreOverlap());
                     mergeSystem->ConfirmMerge(id, cellCoordinate);
                   }});
}

std::string GameLevelEvent::OnLevelProperty(std::string field) {
  return std::string(TableDatas::GetDataLevel(levelId, field).value_or(""));
}

std::vector<Vec4> GameLevelEvent::OnRoute(Vec3 start, Vec3 target) {
  return RouteSearch().Search(start, target, *sceneMgr->map->logic);
}

void GameLevelEvent::OnDragBehind(int spriteId, int handleType, std::vector<int> behindList) {
  dragBehindController->BehindSprite(spriteId, handleType, behindList);
}

}  // namespace fern
