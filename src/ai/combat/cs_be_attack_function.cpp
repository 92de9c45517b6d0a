/*
 * Keeps the list of attackers bound to a creature and applies their hits. Binding and unbinding
 * change the list and publish its size to the behavior tree, which BeAttacked mirrors by answering
 * Doing while the list has entries. A deadly hit releases the attackers, and a monster then also
 * reports its death, drops its loot and dies. Init has to set the owner before hits count.
 */
#include "ai/combat/cs_be_attack_function.h"

#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "hud/core/progress_args.h"
#include "level/messages.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/sprite_relation_proxy.h"

namespace fern {

using namespace GameConstants;

namespace {

constexpr char kLogName[] = "MBeAttackedFunction";

}  // namespace

void CSBeAttackFunction::Init(ISprite& sprite) {
  owner = dynamic_cast<CharacterSprite*>(&sprite);
  attackers.clear();
  if (BTConcrete* tree = owner ? owner->GetBTBase() : nullptr) {
    tree->UpdateParameter(BTConstant::EnableBeAttack, true);
    tree->UpdateParameter(BTConstant::AttackerCount, 0);
  }
}

FunctionResultType CSBeAttackFunction::BeAttacked() {
  // Attackers that are bound but not yet swinging also keep this at Doing.
  return attackers.empty() ? FunctionResultType::Interrupted : FunctionResultType::Doing;
}

void CSBeAttackFunction::CountAttackers() {
  if (BTConcrete* tree = owner ? owner->GetBTBase() : nullptr) {
    tree->UpdateParameter(BTConstant::AttackerCount, static_cast<int>(attackers.size()));
  }
}

void CSBeAttackFunction::BindCA(int id, DecisionReason) {
  // The tree's number is refreshed just when the binding succeeded, so it stays in step with the
  // list.
  if (BindAttacker(attackers, id, kLogName)) CountAttackers();
}

void CSBeAttackFunction::ReadyCA(int id) { ReadyAttacker(attackers, id, kLogName); }

void CSBeAttackFunction::UnBindCA(int id) {
  if (UnbindAttacker(attackers, id, kLogName)) CountAttackers();
}

void CSBeAttackFunction::TaskProgress(int, int, const ProgressArgs&, FunctionResultType res) {
  if (res != FunctionResultType::Done) return;
  // The attackers stop counting as at work but stay bound until they are unbound or released.
  for (MonsterAttacker& attacker : attackers) attacker.IsAttacking = false;
}

void CSBeAttackFunction::BeAttack(float damage) {
  // A creature already at zero ignores further hits, which keeps a second shot in flight from
  // dropping the loot twice.
  if (!owner || owner->CharacterData->HP <= 0) return;
  owner->ChangeHP(-damage);
  const float hp = owner->CharacterData->HP;
  // The cast cuts off the fraction: 0.4 HP left is reported as 0, yet the creature lives on,
  // because death is judged by the uncut value.
  const ProgressArgs progress(static_cast<int>(hp), static_cast<int>(owner->TableData->HP), -1);
  const int self = owner->SpriteID();
  ReportHit(attackers, self, CHARACTER_FUNCTION_BEATTACK, progress, hp <= 0);
  if (hp > 0) return;
  Interrupt();
  if (!owner->IsType(SPRITE_CHARACTER_MONSTER)) return;
  Notify(MSG_SPRITE_KILLED, self);
  Notify(MSG_DROP, DropInputDropData(self, SPRITE_SOURCE_BEATTACK_DEAD_DROP, owner->Coordinate(), -1, -1,
                                     owner->TableData->DeadDrop));
  // Dying comes last because the loot message above still needs the owner's cell and table row.
  owner->Dying();
}

bool CSBeAttackFunction::CanBeAttacked(bool isCareSpriteType, int64_t attackerType) const {
  if (!owner) return false;
  if (isCareSpriteType) {
    const Ptr<SpriteRelationProxy>& relations = GameServer::GetInstance().spriteRelationProxy;
    // Without the relation table, an attacker whose type matters is refused.
    if (!relations || !relations->HasAtkRelation(attackerType, owner->SpriteType())) return false;
  }
  return owner->ArticleFunction > 0 && owner->CanRunningBT() && owner->CharacterData->HP > 0;
}

void CSBeAttackFunction::Interrupt() {
  if (owner) ReleaseAttackers(attackers, owner->SpriteID(), CHARACTER_FUNCTION_BEATTACK);
}

void CSBeAttackFunction::OnDead() {
  // The release reads the owner's id, so it must come before the owner is cleared.
  Interrupt();
  owner = nullptr;
}

}  // namespace fern
