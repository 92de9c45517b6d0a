#include "ai/combat/cs_be_attack_function.h"

#include <algorithm>

#include "ai/messages.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "level/messages.h"
#include "level/progress_args.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/sprite_relation_proxy.h"

namespace fern {

using namespace GameConstants;

void CSBeAttackFunction::Init(ISprite& sprite) {
  owner = dynamic_cast<CharacterSprite*>(&sprite);
  attackers.clear();
  if (BTConcrete* tree = owner ? owner->GetBTBase() : nullptr) {
    tree->UpdateParameter(BTConstant::EnableBeAttack, true);
    tree->UpdateParameter(BTConstant::AttackerCount, 0);
  }
}

FunctionResultType CSBeAttackFunction::BeAttacked() {
  return attackers.empty() ? FunctionResultType::Interrupted : FunctionResultType::Doing;
}

void CSBeAttackFunction::CountAttackers() {
  if (BTConcrete* tree = owner ? owner->GetBTBase() : nullptr) {
    tree->UpdateParameter(BTConstant::AttackerCount, static_cast<int>(attackers.size()));
  }
}

void CSBeAttackFunction::BindCA(int id, DecisionReason) {
  const auto found = std::ranges::find(attackers, id, &MonsterAttacker::ID);
  if (found != attackers.end()) {
    Logger::LogError(Logger::StrConcat("MBeAttackedFunction, PreBindCA error, Sprite ID: ", id));
    return;
  }
  attackers.emplace_back(id, false);
  CountAttackers();
}

void CSBeAttackFunction::ReadyCA(int id) {
  const auto found = std::ranges::find(attackers, id, &MonsterAttacker::ID);
  if (found == attackers.end()) {
    Logger::LogError(Logger::StrConcat("MBeAttackedFunction, ReadyCA error, Sprite ID: ", id));
    return;
  }
  found->IsAttacking = true;
}

void CSBeAttackFunction::UnBindCA(int id) {
  const auto found = std::ranges::find(attackers, id, &MonsterAttacker::ID);
  if (found == attackers.end()) {
    Logger::LogError(Logger::StrConcat("MBeAttackedFunction, UnBindCA error, Sprite ID: ", id));
    return;
  }
  attackers.erase(found);
  CountAttackers();
}

void CSBeAttackFunction::TaskProgress(int, int, const ProgressArgs&, FunctionResultType res) {
  if (res != FunctionResultType::Done) return;
  for (MonsterAttacker& attacker : attackers) attacker.IsAttacking = false;
}

void CSBeAttackFunction::BeAttack(float damage) {
  if (!owner || owner->CharacterData->HP <= 0) return;
  owner->ChangeHP(-damage);
  const float hp = owner->CharacterData->HP;
  const FunctionResultType result = hp <= 0 ? FunctionResultType::Done : FunctionResultType::Doing;
  const ProgressArgs progress(static_cast<int>(hp), static_cast<int>(owner->TableData->HP), -1);
  const int self = owner->SpriteID();
  // A report may unbind an attacker, so the list is walked as it stood.
  const std::vector<MonsterAttacker> bound = attackers;
  for (const MonsterAttacker& attacker : bound) {
    Notify(MSG_SPRITE_TASK_PROGRESS, attacker.ID, CHARACTER_FUNCTION_ATTACK, self, CHARACTER_FUNCTION_BEATTACK,
           progress, result, Action<std::string>{});
  }
  if (hp > 0) return;
  Interrupt();
  if (!owner->IsType(SPRITE_CHARACTER_MONSTER)) return;
  Notify(MSG_SPRITE_KILLED, self);
  Notify(MSG_DROP, DropInputDropData(self, SPRITE_SOURCE_BEATTACK_DEAD_DROP, owner->Coordinate(), -1, -1,
                                     owner->TableData->DeadDrop));
  owner->Dying();
}

bool CSBeAttackFunction::CanBeAttacked(bool isCareSpriteType, int64_t attackerType) const {
  if (!owner) return false;
  if (isCareSpriteType) {
    const Ptr<SpriteRelationProxy>& relations = GameServer::GetInstance().spriteRelationProxy;
    if (!relations || !relations->HasAtkRelation(attackerType, owner->SpriteType())) return false;
  }
  return owner->ArticleFunction > 0 && owner->CanRunningBT() && owner->CharacterData->HP > 0;
}

void CSBeAttackFunction::Interrupt() {
  if (!owner) return;
  const int self = owner->SpriteID();
  // Each unbinding takes its attacker off the list at once.
  for (size_t i = attackers.size(); i-- > 0;) {
    if (i >= attackers.size()) continue;
    Notify(MSG_UNBIND_CHARACTER_ARTICLE, attackers[i].ID, CHARACTER_FUNCTION_ATTACK, self, CHARACTER_FUNCTION_BEATTACK);
  }
}

void CSBeAttackFunction::OnDead() {
  Interrupt();
  owner = nullptr;
}

}  // namespace fern
