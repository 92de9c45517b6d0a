/*
 * Reports the worker's stored seconds on each update and click, and ends the worker once a plot
 * has taken them. If the cast in Init fails, owner stays null and the other methods do nothing.
 */
#include "articles/functions/na_fast_forward_build_function.h"

#include "articles/work/messages.h"
#include "core/game_server.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "sprites/animation/sprite_sequence_ani_data.h"
#include "sprites/sprite_proxy.h"

namespace fern {

void NAFastForwardBuildFunction::Init(ISprite& sprite) {
  owner = dynamic_cast<NormalArticle*>(&sprite);
  if (!owner) return;
  NormalArticleData& data = owner->ArticleData();
  // Only a new worker is filled from the table; a loaded one keeps the seconds in its record.
  if (data.IsNewData) data.buildNoBindFFWorkerTime = static_cast<float>(owner->TableData().BuildNoBindFFWorkerTime);
}

void NAFastForwardBuildFunction::OnUpdate(float) {
  if (!owner) return;
  Notify(MSG_FAST_FORWARD_WORKER_STATUS, owner->SpriteID(),
         static_cast<float>(owner->TableData().BuildNoBindFFWorkerTime), owner->ArticleData().buildNoBindFFWorkerTime);
}

void NAFastForwardBuildFunction::OnClick() {
  if (!owner) return;
  Notify(MSG_CLICK_FAST_FORWARD_WORKER, owner->SpriteID(),
         static_cast<float>(owner->TableData().BuildNoBindFFWorkerTime), owner->ArticleData().buildNoBindFFWorkerTime);
}

void NAFastForwardBuildFunction::FastForward(int spriteID, bool needMove) {
  if (!owner) return;
  // Sent before either way of dying, while the worker can still be named as the source.
  Notify(MSG_TASK_NOTIFYTASK_FF_BUILD_NO_BUILD, owner->SpriteID(), spriteID);
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  // Stays null when no flight is wanted or the target is not found, and the worker then dies where
  // it stands.
  const Ptr<NormalArticle> plot = needMove && sprites ? sprites->GetSprite<NormalArticle>(spriteID) : nullptr;
  if (plot) {
    auto sequence = Make<SpriteSequenceAniData>();
    sequence->Enqueue({.Type = SpriteSequenceAniItem::AniTypeEnum::Dying_Move, .PosParam1 = plot->Position()});
    owner->Dying(sequence);
  } else {
    owner->Dying();
  }
}

}  // namespace fern
