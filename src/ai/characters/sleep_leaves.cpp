/*
 * Takes a creature through going to bed, sleeping, being put back to bed on loading, and staying
 * indoors. The leaves hold little state of their own: they ask the creature's sleep or stay-home
 * function for the outcome, turn it into a tree result and give the creature its next order.
 * Finding a home sets the target and orders sleep, and the sleeping leaf then polls until the
 * sleep ends. Loading instead rebuilds the tie between creature and home from the saved relation.
 */
#include "ai/characters/sleep_leaves.h"

#include <vector>

#include "ai/characters/character_orders.h"
#include "ai/characters/creature_remark.h"
#include "ai/functions/ai_function_roles.h"
#include "ai/functions/function_steps.h"
#include "ai/messages.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "ai/tree/bt_concrete.h"
#include "articles/relations/storage_relation_proxy.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "merge/normal_article.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

using namespace GameConstants;
using CharacterOrders::DoFunction;

// The saved link between a sleeper and its home.
constexpr int kSleepRelation = 1000;

Ptr<IAIFunctionCSSleep> SleepOf(CharacterSprite* creature) {
  return FunctionOf<IAIFunctionCSSleep>(creature, CHARACTER_FUNCTION_SLEEP);
}

}  // namespace

ResultType CSActionSleepFindHome::DoAction() {
  CharacterSprite* self = OwnerAs<CharacterSprite>();
  const Ptr<IAIFunctionCSSleep> sleep = SleepOf(self);
  if (!sleep) return ResultType::Fail;
  int home = -1;
  if (sleep->TryGetHome(home)) {
    // The home is set as the expected target before sleep is ordered, so that the order already
    // has its target when it is given.
    CharacterOrders::SetExpectedTargetID(*self, CHARACTER_FUNCTION_SLEEP, home);
    DoFunction(*self, CHARACTER_FUNCTION_SLEEP, DecisionReason::BySelfWhenIdle);
    return ResultType::Success;
  }
  CharacterOrders::BackToIdle(*self);
  return ResultType::Fail;
}

ResultType CSActionSleep::DoAction() {
  CharacterSprite* self = OwnerAs<CharacterSprite>();
  const Ptr<IAIFunctionCSSleep> sleep = SleepOf(self);
  if (!sleep) return ResultType::Fail;
  const FunctionResultType result = sleep->Sleep();
  if (result == FunctionResultType::Doing) return ResultType::Running;
  // The creature goes back to idling however the sleep ended. Only a sleep that is Done also
  // clears the sleep function and may draw the waking remark.
  CharacterOrders::BackToIdle(*self);
  if (result != FunctionResultType::Done) return ResultType::Fail;
  sleep->Clear();
  CreatureRemark(*self, self->TableData->sleepOverTextOdds, self->TableData->sleepOverTextArr, SPEAK_TYPE_SLEEP_DONE);
  return ResultType::Success;
}

// The order of steps matters: the saved link gives the home, the home must exist and have a sleep
// function, then the two are bound, the binding is counted, and only then is the start announced
// and the creature moved to the home's position.
ResultType CSActionSleepLoadingGame::DoAction() {
  CharacterSprite* self = OwnerAs<CharacterSprite>();
  if (!self) {
    Logger::LogError("睡觉读档时无法获取角色");
    return ResultType::Fail;
  }
  const GameServer& server = GameServer::GetInstance();
  std::vector<int> homes;
  // Having no saved link is the ordinary case of a creature that was awake, so it fails without an
  // error in the log.
  if (!server.storageRelationProxy ||
      !server.storageRelationProxy->GetRelationSprite(kSleepRelation, self->SpriteID(), homes)) {
    return ResultType::Fail;
  }
  // A link that names two homes, or none, cannot say where the creature lay, so the saved sleep is
  // dropped rather than guessed at.
  if (homes.size() != 1) return ExceptionStatus(*self, "龙读取睡觉相关存档，但是对应的龙屋不唯一");
  const int homeId = homes.front();
  DoFunction(*self, CHARACTER_FUNCTION_SLEEP, DecisionReason::LoadingGame);
  const Ptr<NormalArticle> home = server.spriteProxy->GetSprite<NormalArticle>(homeId);
  if (!home) return ExceptionStatus(*self, "龙读取睡觉相关存档，但是无法获取对应龙屋实例");
  if (!home->GetFunction(ARTICLE_FUNCTION_SLEEP))
    return ExceptionStatus(*self, "龙读取睡觉相关存档，但是对应的龙屋没有相关功能");
  Notify(MSG_BIND_CHARACTER_ARTICLE, self->SpriteID(), CHARACTER_FUNCTION_SLEEP, homeId, ARTICLE_FUNCTION_SLEEP,
         DecisionReason::LoadingGame);
  // The count is read straight after the message, so the binding must be made while Notify runs.
  // Exactly one bound partner is accepted.
  const int count = server.aiRelationProxy->TotalCount(self->SpriteID(), CHARACTER_FUNCTION_SLEEP);
  if (count != 1) {
    Logger::LogError(Logger::StrConcat("存档恢复：角色就位时，绑定对象数量不正确，Count：", count,
                                       ", SpriteID: ", self->SpriteID()));
    return ResultType::Fail;
  }
  Notify(MSG_ON_READY_TO_START_FUNCTION, self->SpriteID(), CHARACTER_FUNCTION_SLEEP, homeId, ARTICLE_FUNCTION_SLEEP);
  self->LogicPosition().position.SetData(home->Position());
  return ResultType::Success;
}

// Drops both parts of the saved sleep, the remaining need and the links to homes. The links are
// removed by the creature's storage id, not by the sprite id used to look them up.
ResultType CSActionSleepLoadingGame::ExceptionStatus(CharacterSprite& creature, const char* text) {
  Logger::LogError(Logger::StrConcat(text, "  sprite id: ", creature.SpriteID()));
  creature.CharacterData->NeedSleepTime = 0;
  GameServer::GetInstance().storageRelationProxy->RemoveAllRelationByStorageId(creature.CharacterData->StorageSpriteID,
                                                                               kSleepRelation);
  return ResultType::Fail;
}

void CSActionStayHome::OnEnter() {
  cs = OwnerAs<CharacterSprite>();
  function = FunctionOf<IAIFunctionCSStayHome>(cs, CHARACTER_FUNCTION_STAY_HOME);
  if (!function) Logger::LogError("没找到AI接口：CHARACTER_FUNCATION_STAY_HOME");
}

ResultType CSActionStayHome::DoAction() {
  if (!function) return ResultType::Fail;
  const FunctionResultType result = function->Stay();
  if (result == FunctionResultType::Doing) return ResultType::Running;
  // Every ending, an interrupted one included, resets the decision cool-down and sends the
  // creature back to idling. The interruption only shows in the result given to the tree.
  cs->ResetDecisionCD(CHARACTER_FUNCTION_STAY_HOME);
  CharacterOrders::BackToIdle(*cs);
  return SuccessIf(result != FunctionResultType::Interrupted);
}

}  // namespace fern
