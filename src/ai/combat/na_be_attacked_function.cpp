/*
 * Keeps the list of attackers bound to an article, limits how many there may be and applies their
 * hits. Changes to the list are published to the behavior tree as two values: how many are bound,
 * and whether one of them is at work. A deadly hit releases the attackers, queues the loot and
 * flags the death in the tree, and the article is not destroyed here. Init must run before the
 * methods that read the owner.
 */
#include "ai/combat/na_be_attacked_function.h"

#include <algorithm>

#include "ai/drops/sprite_dead_drop_proxy.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/sound/sound_manager.h"
#include "hud/core/progress_args.h"
#include "level/messages.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"

namespace fern {

using namespace GameConstants;

namespace {

constexpr char kLogName[] = "NABeAttackedFunction";

}  // namespace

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
  // A limit of -1 means no limit. With a limit of 2, two bound and one at work, there is room when
  // just the working ones count (1 < 2) but none when the bound ones do (2 < 2).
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
  if (BindAttacker(attackers, id, kLogName)) CountAttackers();
}

void NABeAttackedFunction::ReadyCA(int id) {
  // Readiness can change whether someone is at work, so the tree is refreshed here as well as on
  // binding.
  if (ReadyAttacker(attackers, id, kLogName)) CountAttackers();
}

void NABeAttackedFunction::UnBindCA(int id) {
  if (UnbindAttacker(attackers, id, kLogName)) CountAttackers();
}

bool NABeAttackedFunction::CanBeAttacked(bool justIncludeDoing) {
  // The owner test comes first and the limit last, since IsBinderNotLimit reads the owner without
  // checking it.
  return owner && owner->IsValidHandle("Attack") && owner->CanRunningBT() && owner->ArticleData().hp > 0 &&
         IsBinderNotLimit(justIncludeDoing);
}

void NABeAttackedFunction::BeAttack(float damage) {
  NormalArticleData& record = owner->ArticleData();
  // Hits that land after the deadly one stop here, so the death is announced and its loot queued
  // once.
  if (record.hp <= 0) return;
  record.hp -= damage;
  const bool dead = record.hp <= 0;
  // The value may be negative: 3 hp hit for 5 is reported as -2.
  const ProgressArgs progress(static_cast<int>(record.hp), owner->TableData().HP, -1);
  const int self = owner->SpriteID();
  ReportHit(attackers, self, ARTICLE_FUNCTION_BEATTACK, progress, dead);
  if (!dead) return;
  Notify(MSG_SPRITE_KILLED, self);
  Interrupt();
  const std::string sound = TableRow("table_article", owner->TableID()).Text("DestorySound");
  if (!sound.empty()) SoundManager::GetInstance().PlayOneshotSound(sound);
  if (const Ptr<SpriteDeadDropProxy>& deadDrops = GameServer::GetInstance().spriteDeadDropProxy) {
    // The loot is queued under the article's own id, and before IsRegisterDead is set, so the
    // entry is in place when the tree learns of the death.
    deadDrops->AddData(self, DropInputDropData(self, SPRITE_SOURCE_BEATTACK_DEAD_DROP, owner->Coordinate(), -1, -1,
                                               owner->TableData().AttackDropID));
  }
  if (BTConcrete* tree = owner->GetBTBase()) {
    // BeAttacking is worked out again after the release, so the tree does not keep the value from
    // before the deadly hit.
    tree->UpdateParameter(BTConstant::BeAttacking, WorkingCount() > 0);
    tree->UpdateParameter(BTConstant::IsRegisterDead, true);
  }
}

void NABeAttackedFunction::Interrupt() {
  if (owner) ReleaseAttackers(attackers, owner->SpriteID(), ARTICLE_FUNCTION_BEATTACK);
}

}  // namespace fern
