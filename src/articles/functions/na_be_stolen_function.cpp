/*
 * Tracks the monsters bound to an article and the outcome of their theft. BindCA lists a thief,
 * ReadyCA marks it as stealing, TaskProgress stores the reported outcome and UnBindCA takes the
 * thief off. The tree's leaf polls that outcome through BeStolen, and a change of outcome wakes
 * the tree.
 */
#include "articles/functions/na_be_stolen_function.h"

#include <algorithm>

#include "ai/functions/function_steps.h"
#include "ai/messages.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "ai/tree/behavior_config_node.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "merge/normal_article.h"

namespace fern {

using namespace GameConstants;

void NABeStolenFunction::Init(ISprite& sprite) {
  owner = &Require(dynamic_cast<NormalArticle*>(&sprite));
  thieves.clear();
  if (BTConcrete* tree = owner->GetBTBase()) {
    tree->UpdateParameter(BTConstant::EnableBeStolen, true);
    tree->Wake();
  }
}

void NABeStolenFunction::SetResult(FunctionResultType outcome) {
  if (outcome == result) return;
  result = outcome;
  if (BTConcrete* tree = owner ? owner->GetBTBase() : nullptr) tree->Wake();
}

bool NABeStolenFunction::CanBeStolen() const {
  const Ptr<AIActionRelationProxy>& relations = GameServer::GetInstance().aiRelationProxy;
  // Without the relation proxy the answer is no; one relation of any progress is enough to rule
  // the article out.
  return owner->IsValidHandle("steal") && owner->CanRunningBT() && relations &&
         relations->TotalCount(owner->SpriteID(), ARTICLE_FUNCTION_STEAL) == 0 && owner->TableData().CanBeSteal;
}

// Ignores its argument: a thief still on its way does not block others, only one that ReadyCA has
// marked.
bool NABeStolenFunction::IsBinderNotLimit(bool) {
  return std::ranges::none_of(thieves, [](const Thief& thief) { return thief.IsStealing; });
}

void NABeStolenFunction::BindCA(int id, DecisionReason) {
  if (std::ranges::find(thieves, id, &Thief::ID) != thieves.end()) {
    Logger::LogError(Logger::StrConcat("NABeStolenFunction, BindCA error, Sprite ID: ", id));
    return;
  }
  SetResult(FunctionResultType::Doing);
  thieves.emplace_back(id);
}

void NABeStolenFunction::ReadyCA(int id) {
  const auto found = std::ranges::find(thieves, id, &Thief::ID);
  if (found == thieves.end()) {
    Logger::LogError(Logger::StrConcat("NABeStolenFunction, ReadyCA error, Sprite ID: ", id));
    return;
  }
  SetResult(FunctionResultType::Doing);
  found->IsStealing = true;
}

void NABeStolenFunction::UnBindCA(int id) {
  const auto found = std::ranges::find(thieves, id, &Thief::ID);
  if (found == thieves.end()) {
    Logger::LogError(Logger::StrConcat("NABeStolenFunction, UnBindCA error, Sprite ID: ", id));
    return;
  }
  // Only a theft still going on becomes interrupted. An outcome that TaskProgress stored before
  // the unbinding is kept, so a finished theft stays finished.
  if (result == FunctionResultType::Doing) SetResult(FunctionResultType::Interrupted);
  thieves.erase(found);
}

void NABeStolenFunction::TaskProgress(int, int, const ProgressArgs&, FunctionResultType res) { SetResult(res); }

void NABeStolenFunction::Interrupt() {
  if (!owner) return;
  const int self = owner->SpriteID();
  // Each unbinding takes its thief off the list at once.
  for (size_t i = thieves.size(); i-- > 0;) {
    // One notification may remove several thieves: if three shrink to one, index 1 is skipped and
    // index 0 still gets its turn.
    if (i >= thieves.size()) continue;
    Notify(MSG_UNBIND_CHARACTER_ARTICLE, thieves[i].ID, MONSTER_FUNCTION_STEAL, self, ARTICLE_FUNCTION_STEAL);
  }
}

void NAActionBeStolen::OnEnter() { _normalArticle = OwnerAs<NormalArticle>(); }

ResultType NAActionBeStolen::DoAction() {
  const auto function = FunctionOf<NABeStolenFunction>(_normalArticle, ARTICLE_FUNCTION_STEAL);
  // An owner without the function fails the step at once.
  return function ? StepResult(function->BeStolen()) : ResultType::Fail;
}

void RegisterBeStolenLeaves(BehaviorConfigNode& registry) { registry.Config<NAActionBeStolen>(); }

}  // namespace fern
