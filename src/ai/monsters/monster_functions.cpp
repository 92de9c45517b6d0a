/*
 * Ties function bits to the classes that carry them out, by handing the registry a creator for
 * each pair of sprite kind and bit. The sequence of the calls does not affect ticking for bits
 * that the registry has already ordered.
 */
#include "ai/monsters/monster_functions.h"

#include "ai/combat/cs_attack_function.h"
#include "ai/combat/cs_be_attack_function.h"
#include "ai/combat/na_be_attacked_function.h"
#include "ai/functions/config_ai_function.h"
#include "ai/monsters/monster_decision_function.h"
#include "ai/monsters/monster_merge_function.h"
#include "ai/monsters/monster_pollute_function.h"
#include "ai/monsters/monster_steal_function.h"
#include "articles/functions/na_be_stolen_function.h"
#include "core/game_constants.h"

namespace fern {

void RegisterMonsterFunctions(ConfigAIFunction& registry) {
  using namespace GameConstants;
  // Monsters and characters share the biology kind, so this row serves any creature whose mask
  // holds the attack bit.
  registry.Config<CSAttackFunction>(GAMEOBJECT_SPRITE_BIOLOGY, CHARACTER_FUNCTION_ATTACK);
  registry.Config<CSBeAttackFunction>(GAMEOBJECT_SPRITE_BIOLOGY, CHARACTER_FUNCTION_BEATTACK);
  registry.Config<NABeAttackedFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_BEATTACK);
  registry.Config<MonsterDecisionFunction>(GAMEOBJECT_SPRITE_BIOLOGY, MONSTER_FUNCTION_DECISION);
  registry.Config<MonsterPolluteFunction>(GAMEOBJECT_SPRITE_BIOLOGY, MONSTER_FUNCTION_POLLUTE);
  registry.Config<MonsterMergeFunction>(GAMEOBJECT_SPRITE_BIOLOGY, MONSTER_FUNCTION_MERGER);
  registry.Config<MonsterPreBeMergeFunction>(GAMEOBJECT_SPRITE_BIOLOGY, MONSTER_FUNCTION_PRE_BE_MERGER);
  registry.Config<MonsterStealFunction>(GAMEOBJECT_SPRITE_BIOLOGY, MONSTER_FUNCTION_STEAL);
  registry.Config<MonsterStealIdleFunction>(GAMEOBJECT_SPRITE_BIOLOGY, MONSTER_FUNCTION_STEAL_IDLE);
  // Theft needs both sides: the thief's function sits under the biology kind, the article's under
  // the article kind.
  registry.Config<NABeStolenFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_STEAL);
}

}  // namespace fern
