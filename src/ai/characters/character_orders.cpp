/*
 * Turns orders for a creature into calls on its functions and its behaviour tree. DoFunction
 * carries no target, so a caller with a target in mind sets it through SetExpectedTargetID first,
 * under the same function bit.
 */
#include "ai/characters/character_orders.h"

#include "ai/tree/bt_concrete.h"
#include "core/game_constants.h"
#include "core/logger.h"
#include "sprites/creatures/character_sprite.h"

namespace fern::CharacterOrders {

void SetExpectedTargetID(CharacterSprite& creature, int64_t functionType, int targetId) {
  const auto function = creature.GetFunction<IAIFunctionHasExpectedTarget>(functionType);
  if (!function) {
    Logger::LogError(Logger::StrConcat("SetExpectedTargetID： funcType： ", functionType));
    return;
  }
  function->TriggerNewID(targetId);
}

void InterruptCurrentFunction(CharacterSprite& creature) {
  BTConcrete* tree = creature.GetBTBase();
  if (!tree) return;
  // The tree names the running function by its type; if the creature has none under that type,
  // there is nothing to break off.
  if (const Ptr<IAIFunction> function = creature.GetFunction(tree->GetDoFunctionType())) function->Interrupt();
}

void DoFunction(CharacterSprite& creature, int64_t functionType, DecisionReason reason) {
  if (BTConcrete* tree = creature.GetBTBase()) tree->DoFunction(functionType, reason);
}

void BackToIdle(CharacterSprite& creature) {
  DoFunction(creature, GameConstants::CHARACTER_FUNCTION_IDLE, DecisionReason::BySelfWhenIdle);
}

}  // namespace fern::CharacterOrders
