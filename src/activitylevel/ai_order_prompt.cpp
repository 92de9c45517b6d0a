/*
 * Turns each set of asked table ids into one HUD message per article on the map, saying whether
 * its id is in the set. Articles outside the set are told so too, which is what clears a mark from
 * an earlier set.
 */
#include "activitylevel/ai_order_prompt.h"

#include "activities/messages.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "hud/messages.h"
#include "merge/normal_article.h"
#include "sprites/sprite_proxy.h"

namespace fern {

AIOrderPrompt::AIOrderPrompt() { subscriptions.Add(MSG_ACTIVITY_ORDER_ARTICLE_FLAG, {this, &AIOrderPrompt::OnCheck}); }

void AIOrderPrompt::Destroy() { subscriptions.Clear(); }

void AIOrderPrompt::OnCheck(std::set<int> ids) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites) return;
  for (const Ptr<NormalArticle>& article :
       sprites->GetSpritesWithType<NormalArticle>(GameConstants::GAMEOBJECT_SPRITE_ARTICLE)) {
    Notify(MSG_HUD_SHOW_ORDER_PROMPT, article->SpriteID(), ids.contains(article->TableID()));
  }
}

}  // namespace fern
