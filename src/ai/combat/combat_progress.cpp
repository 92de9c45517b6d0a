/*
 * Passes a fight's progress to the AI functions of both fighters by looking up each sprite and
 * handing the report to its function, if that function listens for progress.
 */
#include "ai/combat/combat_progress.h"

#include "ai/functions/ai_instance.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

void Tell(int spriteId, int64_t functionType, int articleId, int characterId, const ProgressArgs& progress,
          FunctionResultType result) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  const Ptr<BaseSprite> sprite = sprites ? sprites->GetSprite(spriteId) : nullptr;
  const auto* instance = dynamic_cast<const IAIInstance*>(sprite.Get());
  // A missing sprite proxy, a missing sprite or a sprite without AI functions ends here quietly,
  // so one fighter can be gone and the other is still told.
  if (!instance) return;
  const Ptr<IAIFunction> function = instance->GetFunction(functionType);
  if (auto* listener = dynamic_cast<IAITaskProgress*>(function.Get())) {
    listener->TaskProgress(articleId, characterId, progress, result);
  }
}

}  // namespace

void ReportFightProgress(int attackerId, int targetId, int64_t targetFunction, const ProgressArgs& progress,
                         FunctionResultType result) {
  // Both reports carry the target's id first and the attacker's second; just the function type
  // differs.
  Tell(attackerId, GameConstants::CHARACTER_FUNCTION_ATTACK, targetId, attackerId, progress, result);
  Tell(targetId, targetFunction, targetId, attackerId, progress, result);
}

}  // namespace fern
