/*
 * Keeps the bond between a creature and the article it works at, and reports the job to analytics.
 * BindWork stores the target and sets the result to Doing, Binds checks an id against that target,
 * and UnbindWork clears it. WorkMoveTarget turns the same target into a destination and a speed.
 * Only a creature sent by the player (Opreation) or by MissionAlloc earns the sound and the gather
 * event.
 */
#include "ai/characters/work_function_base.h"

#include "ads_analytics/messages.h"
#include "ai/characters/move_target_data.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "ai/tree/bt_concrete.h"
#include "base/format.h"
#include "config/table_row.h"
#include "core/bi_parameters.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/sound/sound_manager.h"
#include "merge/normal_article.h"
#include "merge/normal_article_table_data.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"
#include "sprites/sprite_proxy.h"

namespace fern {

// Sets the no-target values first, so a false return leaves sprite -1, a zero position and
// Distance -1 instead of leftovers from an earlier call. A bound target that the sprite proxy no
// longer finds counts as none.
bool CSArticleWork::WorkMoveTarget(MoveTargetData& data) const {
  data.SpriteID = -1;
  data.TargetPos = Vec3(0);
  data.Distance = -1;
  data.speed = owner ? owner->TableData->WalkSpeed : 0;
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  const Ptr<BaseSprite> target = targetID >= 0 && sprites ? sprites->GetSprite(targetID) : nullptr;
  if (!owner || !target) return false;
  data.SpriteID = targetID;
  data.TargetPos = owner->MoveToCell(target->Position());
  data.Distance = 0;
  // MissionAlloc alone makes the creature run. An order from the player goes at WalkSpeed,
  // although both reasons count as sent for the sound.
  const bool sent = owner->GetBTBase() && owner->GetBTBase()->GetDoFunctionReason() == DecisionReason::MissionAlloc;
  data.speed = sent ? owner->TableData->RunSpeed : owner->TableData->WalkSpeed;
  return true;
}

void CSArticleWork::PlaySentSound(int articleId, DecisionReason reason) const {
  if (reason != DecisionReason::Opreation && reason != DecisionReason::MissionAlloc) return;
  const Ptr<NormalArticle> article = GameServer::GetInstance().spriteProxy->GetSprite<NormalArticle>(articleId);
  if (article)
    SoundManager::GetInstance().PlayOneshotSound(TableRow("table_article", article->TableID()).Text("ActcofSound"));
}

bool CSArticleWork::Binds(int id, std::string_view errorText) const {
  // The check for targetID >= 0 keeps an id of -1 from matching while nothing is bound.
  if (targetID >= 0 && id == targetID) return true;
  Logger::LogError(Logger::StrConcat(errorText, id));
  return false;
}

void CSArticleWork::BindWork(int id, DecisionReason reason) {
  result = FunctionResultType::Doing;
  targetID = id;
  PlaySentSound(id, reason);
}

bool CSArticleWork::UnbindWork(int id, std::string_view errorText) {
  if (id != targetID) {
    Logger::LogError(errorText);
    return false;
  }
  // Work in progress becomes Interrupted, while a job that has already ended keeps its outcome for
  // whoever reads the result later.
  if (result == FunctionResultType::Doing) result = FunctionResultType::Interrupted;
  targetID = -1;
  return true;
}

// The target is read from the creature's first mission relation, so that relation must still exist
// at the call. The work leaves therefore call this as they are entered, before the first step of
// the job can end it.
void SendGatherEvent(const CharacterSprite& creature, int64_t functionType, std::string_view action, int energyCost) {
  using namespace GameConstants;
  const DecisionReason reason = creature.GetBTBase()->GetDoFunctionReason();
  if (reason != DecisionReason::Opreation && reason != DecisionReason::MissionAlloc) return;
  const GameServer& server = GameServer::GetInstance();
  const std::vector<RelationItem> relations =
      server.aiRelationProxy->GetMissionRelation(creature.SpriteID(), functionType);
  if (relations.empty()) return;
  const Ptr<BaseSprite> target = server.spriteProxy->GetSprite(relations.front().SpriteId);
  if (!target) return;
  const int kind = TableRow("table_sprite", target->TableID()).Int("Type", 0);
  std::string name;
  if (kind == GAMEOBJECT_SPRITE_ARTICLE)
    name = TableRow("table_article", target->TableID()).Text("Name");
  else if (kind == GAMEOBJECT_SPRITE_BIOLOGY &&
           (functionType == CHARACTER_FUNCTION_COLLECT || functionType == CHARACTER_FUNCTION_ATTACK)) {
    name = TableRow("table_creature", target->TableID()).Text("Name");
  } else if (functionType == CHARACTER_FUNCTION_BUILD) {
    // A build on anything but an article sends no event. Other pairings that match no branch go on
    // with an empty name.
    return;
  }
  BIParameters parameters;
  parameters.Set("itemname", name);
  parameters.Set("itemID", Format("{0}", target->TableID()));
  parameters.Set("method", reason == DecisionReason::MissionAlloc ? "2" : "1");
  parameters.Set("action", std::string(action));
  parameters.Set("energy_cost", Format("{0}", energyCost));
  Notify(MSG_BI_EVENT, "gather", parameters);
}

}  // namespace fern
