#include "ai/combat/na_be_attacked_function.h"

#include <algorithm>

#include "ai/drops/sprite_dead_drop_proxy.h"
#include "ai/messages.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/sound/sound_manager.h"
#include "level/messages.h"
#include "level/progress_args.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"

namespace fern {

using namespace GameConstants;

void NABeAttackedFunction::Init(ISprite& sprite) {
  owner = &Require(dynamic_cast<NormalArticle*>(&sprite));
  attackers.clear();
  if (BTConcrete* tree = owner->GetBTBase()) {
    tree->UpdateParameter(BTConstant::EnableBeAttack, true);
    tree->UpdateParameter(BTConstant::AttackerCount, 0);
  }
}

FunctionResultType NABeAttackedFunction::BeAttacked() {
  return attackers.empty() ? FunctionResultType::Interrupted : FunctionResultType::Doing;
}

int NABeAttackedFunction::WorkingCount() const {
  return static_cast<int>(std::ranges::count_if(attackers, [](const Attacker& a) { return a.IsAttacking; }));
}

bool NABeAttackedFunction::IsBinderNotLimit(bool justIncludeDoing) {
  const int limit = owner->TableData().AttackerCount;
  if (limit == -1) return true;
  const int count = justIncludeDoing ? WorkingCount() : static_cast<int>(attackers.size());
  return count < limit;
}

void NABeAttackedFunction::CountAttackers() {
  if (BTConcrete* tree = owner->GetBTBase()) {
    tree->UpdateParameter(BTConstant::AttackerCount, static_cast<int>(attackers.size()));
    tree->UpdateParameter(BTConstant::BeAttacking, WorkingCount() > 0);
  }
}

void NABeAttackedFunction::BindCA(int id, DecisionReason) {
  if (std::ranges::find(attackers, id, &Attacker::ID) != attackers.end()) {
    Logger::LogError(Logger::StrConcat("NABeAttackedFunction, PreBindCA error, Sprite ID: ", id));
    return;
  }
  attackers.emplace_back(id, false);
  CountAttackers();
}

void NABeAttackedFunction::ReadyCA(int id) {
  const auto found = std::ranges::find(attackers, id, &Attacker::ID);
  if (found == attackers.end()) {
    Logger::LogError(Logger::StrConcat("NABeAttackedFunction, ReadyCA error, Sprite ID: ", id));
    return;
  }
  found->IsAttacking = true;
  CountAttackers();
}

void NABeAttackedFunction::UnBindCA(int id) {
  const auto found = std::ranges::find(attackers, id, &Attacker::ID);
  if (found == attackers.end()) {
    Logger::LogError(Logger::StrConcat("NABeAttackedFunction, UnBindCA error, Sprite ID: ", id));
    return;
  }
  attackers.erase(found);
  CountAttackers();
}

bool NABeAttackedFunction::CanBeAttacked(bool justIncludeDoing) {
  return owner && owner->IsValidHandle("Attack") && owner->CanRunningBT() && owner->ArticleData().hp > 0 &&
         IsBinderNotLimit(justIncludeDoing);
}

void NABeAttackedFunction::BeAttack(float damage) {
  NormalArticleData& record = owner->ArticleData();
  if (record.hp <= 0) return;
  record.hp -= damage;
  const bool dead = record.hp <= 0;
  const ProgressArgs progress(static_cast<int>(record.hp), owner->TableData().HP, -1);
  const int self = owner->SpriteID();
  // A report may unbind an attacker, so the list is walked as it stood.
  const std::vector<Attacker> bound = attackers;
  for (const Attacker& attacker : bound) {
    Notify(MSG_SPRITE_TASK_PROGRESS, attacker.ID, CHARACTER_FUNCTION_ATTACK, self, ARTICLE_FUNCTION_BEATTACK, progress,
           dead ? FunctionResultType::Done : FunctionResultType::Doing, Action<std::string>{});
  }
  if (!dead) return;
  Notify(MSG_SPRITE_KILLED, self);
  Interrupt();
  const std::string sound = TableRow("table_article", owner->TableID()).Text("DestorySound");
  if (!sound.empty()) SoundManager::GetInstance().PlayOneshotSound(sound);
  if (const Ptr<SpriteDeadDropProxy>& deadDrops = GameServer::GetInstance().spriteDeadDropProxy) {
    deadDrops->AddData(self, DropInputDropData(self, SPRITE_SOURCE_BEATTACK_DEAD_DROP, owner->Coordinate(), -1, -1,
                                               owner->TableData().AttackDropID));
  }
  if (BTConcrete* tree = owner->GetBTBase()) {
    tree->UpdateParameter(BTConstant::BeAttacking, WorkingCount() > 0);
    tree->UpdateParameter(BTConstant::IsRegisterDead, true);
  }
}

void NABeAttackedFunction::Interrupt() {
  if (!owner) return;
  const int self = owner->SpriteID();
  // Each unbinding takes its attacker off the list at once.
  for (size_t i = attackers.size(); i-- > 0;) {
    if (i >= attackers.size()) continue;
    Notify(MSG_UNBIND_CHARACTER_ARTICLE, attackers[i].ID, CHARACTER_FUNCTION_ATTACK, self, ARTICLE_FUNCTION_BEATTACK);
  }
}

}  // namespace fern
