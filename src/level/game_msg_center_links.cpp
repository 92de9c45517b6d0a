// What the relay does for the work that two sprites share, a monster's theft among it.

#include "ai/functions/ai_function.h"
#include "ai/functions/ai_instance.h"
#include "ai/messages.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "hud/messages.h"
#include "level/game_msg_center.h"
#include "level/messages.h"
#include "level/progress_args.h"
#include "merge/normal_article.h"
#include "sprites/base_sprite.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

Ptr<BaseSprite> SpriteOf(int spriteId) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  return sprites ? sprites->GetSprite(spriteId) : nullptr;
}

void TellFunction(int spriteId, int64_t functionType, int passiveSpriteID, int activeSpriteID,
                  const ProgressArgs& progressArgs, FunctionResultType result) {
  const Ptr<BaseSprite> sprite = SpriteOf(spriteId);
  const auto* instance = dynamic_cast<const IAIInstance*>(sprite.Get());
  if (!instance) return;
  if (const Ptr<IAITaskProgress> function = instance->GetFunction<IAITaskProgress>(functionType)) {
    function->TaskProgress(passiveSpriteID, activeSpriteID, progressArgs, result);
  }
}

// How many sprites are at work on the article end of the link; 0 when neither end is an article.
int WaitingCount(int activeSpriteID, int64_t activeFunctionType, int passiveSpriteID, int64_t passiveFunctionType) {
  const Ptr<AIActionRelationProxy>& relations = GameServer::GetInstance().aiRelationProxy;
  if (!relations) return 0;
  if (SpriteOf(passiveSpriteID).As<NormalArticle>()) return relations->DoingCount(passiveSpriteID, passiveFunctionType);
  if (SpriteOf(activeSpriteID).As<NormalArticle>()) return relations->DoingCount(activeSpriteID, activeFunctionType);
  return 0;
}

}  // namespace

void GameMsgCenter::OnMonsterStealArticle(int monsterId, int articleId) {
  const Ptr<CharacterSprite> monster = SpriteOf(monsterId).As<CharacterSprite>();
  const Ptr<BaseSprite> article = SpriteOf(articleId);
  if (!monster || !article) {
    Logger::LogError("怪物偷盗成功，找不到怪物或者道具");
    return;
  }
  monster->SetStealData(article->TableID());
}

void GameMsgCenter::OnSpriteTaskProgress(int activeSpriteID, int64_t activeFunctionType, int passiveSpriteID,
                                         int64_t passiveFunctionType, const ProgressArgs& progressArgs,
                                         FunctionResultType result, const Action<std::string>& completeRightNow) {
  TellFunction(activeSpriteID, activeFunctionType, passiveSpriteID, activeSpriteID, progressArgs, result);
  TellFunction(passiveSpriteID, passiveFunctionType, passiveSpriteID, activeSpriteID, progressArgs, result);
  if (result != FunctionResultType::Doing) return;
  ProgressArgs shown = progressArgs;
  shown.waitingNum = WaitingCount(activeSpriteID, activeFunctionType, passiveSpriteID, passiveFunctionType);
  Notify(MSG_HUD_NOTIFYHUD_REFRESH, passiveSpriteID, passiveFunctionType, activeSpriteID, activeFunctionType, shown,
         completeRightNow);
}

}  // namespace fern
