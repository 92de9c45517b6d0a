/*
 * Keeps a target's list of attackers and sends them news of it. An attacker is first bound as not
 * yet attacking, then marked ready, and at last unbound; a step out of turn is logged and refused.
 * Binding refuses a second entry for the same id, so the first match found is the only one.
 */
#include "ai/combat/bound_attackers.h"

#include <algorithm>
#include <string>

#include "ai/functions/ai_function.h"
#include "ai/messages.h"
#include "core/game_constants.h"
#include "core/logger.h"
#include "hud/core/progress_args.h"

namespace fern {
namespace {

using Attackers = std::vector<BoundAttacker>;

Attackers::iterator Find(Attackers& attackers, int id) { return std::ranges::find(attackers, id, &BoundAttacker::ID); }

bool Bound(Attackers& attackers, Attackers::iterator found, int id, std::string_view target, std::string_view step) {
  if (found != attackers.end()) return true;
  Logger::LogError(Logger::StrConcat(target, ", ", step, " error, Sprite ID: ", id));
  return false;
}

}  // namespace

bool BindAttacker(Attackers& attackers, int id, std::string_view target) {
  if (Find(attackers, id) != attackers.end()) {
    Logger::LogError(Logger::StrConcat(target, ", PreBindCA error, Sprite ID: ", id));
    return false;
  }
  attackers.emplace_back(id, false);
  return true;
}

bool ReadyAttacker(Attackers& attackers, int id, std::string_view target) {
  const auto found = Find(attackers, id);
  if (!Bound(attackers, found, id, target, "ReadyCA")) return false;
  found->IsAttacking = true;
  return true;
}

bool UnbindAttacker(Attackers& attackers, int id, std::string_view target) {
  const auto found = Find(attackers, id);
  if (!Bound(attackers, found, id, target, "UnBindCA")) return false;
  attackers.erase(found);
  return true;
}

// The copy lets listeners unbind attackers from the real list during the loop. The blow that kills
// reports Done, earlier ones Doing.
void ReportHit(Attackers attackers, int targetId, int64_t targetFunction, const ProgressArgs& progress, bool dead) {
  for (const BoundAttacker& attacker : attackers) {
    Notify(MSG_SPRITE_TASK_PROGRESS, attacker.ID, GameConstants::CHARACTER_FUNCTION_ATTACK, targetId, targetFunction,
           progress, dead ? FunctionResultType::Done : FunctionResultType::Doing, Action<std::string>{});
  }
}

void ReleaseAttackers(const Attackers& attackers, int targetId, int64_t targetFunction) {
  // This is the live list, and it shrinks as attackers let go, so it is walked from the back. With
  // three bound, removing index 2 leaves 0 and 1 where they were.
  for (size_t i = attackers.size(); i-- > 0;) {
    // One message may remove several attackers; an index now past the end is skipped instead of
    // read.
    if (i >= attackers.size()) continue;
    Notify(MSG_UNBIND_CHARACTER_ARTICLE, attackers[i].ID, GameConstants::CHARACTER_FUNCTION_ATTACK, targetId,
           targetFunction);
  }
}

}  // namespace fern
