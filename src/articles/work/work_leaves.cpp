/*
 * Connects an article's behavior tree to the functions that do its work. The leaves hold little
 * state of their own: they find a function on the owning article, let it take one step and turn
 * its answer into Success, Fail or Running for the tree. Two differ: the archive wait also writes
 * a tree parameter, and the dead drop leaf reads the article's table row and hands data to a
 * game-wide proxy.
 */
#include "articles/work/work_leaves.h"

#include "ai/drops/sprite_dead_drop_proxy.h"
#include "ai/functions/function_steps.h"
#include "ai/tree/behavior_config_node.h"
#include "ai/tree/bt_constant.h"
#include "articles/functions/na_build_function.h"
#include "articles/functions/na_build_no_bind_function.h"
#include "articles/functions/na_dragon_room_function.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "merge/normal_article.h"

namespace fern {

using namespace GameConstants;

void NAActionFirstEnterFunction::OnEnter() {
  if (!isFirstTime) return;
  // The flag falls before the article and its function are looked up, so an entry that finds
  // neither still counts as the first.
  isFirstTime = false;
  Tree().Stir();
  auto* article = OwnerAs<NormalArticle>();
  if (!article) return;
  if (const auto function = article->GetFunction<IAIFunctionFirstEnter>(GetFunctionType())) function->FirstEnter();
}

int64_t NAActionFirstEnterFunction::GetFunctionType() const { return Setting(BTConstant::FirstEnterFunction, -1); }

// The lookup happens once per entry, and DoAction then polls the kept pointer.
void NAActionWaitArchive::OnEnter() {
  _normalArticle = OwnerAs<NormalArticle>();
  function = FunctionOf<NADragonRoomFunction>(_normalArticle, ARTICLE_FUNCTION_SLEEP);
}

ResultType NAActionWaitArchive::DoAction() {
  if (!function) return ResultType::Fail;
  if (!function->IsArchiveLoadingDone()) return ResultType::Running;
  // Set before Success is returned, so that whatever the tree runs next already finds the
  // parameter true.
  Tree().UpdateParameter(BTConstant::SleepLoadDone, true);
  return ResultType::Success;
}

ResultType NAActionBuild::DoAction() {
  // Looked up again at every step rather than kept, so nothing has to be refreshed when the leaf
  // is entered anew; an article without the function makes the leaf fail.
  const auto function = FunctionOf<NABuildFunction>(OwnerAs<NormalArticle>(), ARTICLE_FUNCTION_BUILD);
  return function ? StepResult(function->Build()) : ResultType::Fail;
}

ResultType NAActionBuildNoBind::DoAction() {
  const auto function = FunctionOf<NABuildNoBindFunction>(OwnerAs<NormalArticle>(), ARTICLE_FUNCTION_BUILD_NO_BIND);
  return function ? StepResult(function->Build()) : ResultType::Fail;
}

ResultType NAActionCrop::DoAction() {
  const auto function = FunctionOf<IAIFunctionNACrop>(OwnerAs<NormalArticle>(), ARTICLE_FUNCTION_CROP);
  return function ? StepResult(function->CheckStatus()) : ResultType::Fail;
}

ResultType NAActionLop::DoAction() {
  const auto function = FunctionOf<IAIFunctionNALop>(OwnerAs<NormalArticle>(), ARTICLE_FUNCTION_LOP);
  return function ? StepResult(function->CheckStatus()) : ResultType::Fail;
}

ResultType NAActionCollectDrop::DoAction() {
  const auto function = FunctionOf<IAIFunctionNACollect>(OwnerAs<NormalArticle>(), ARTICLE_FUNCTION_COLLECT);
  return function ? StepResult(function->Collect()) : ResultType::Fail;
}

ResultType NAActionCollectRecover::DoAction() {
  const auto function = FunctionOf<IAIFunctionNACollect>(OwnerAs<NormalArticle>(), ARTICLE_FUNCTION_COLLECT);
  if (!function) return ResultType::Fail;
  // Done is the one result that ends the recovery; every other keeps the leaf running, without
  // going through StepResult.
  return function->Recover() == FunctionResultType::Done ? ResultType::Success : ResultType::Running;
}

ResultType NAActionCollectDeadDrop::DoAction() {
  auto* article = OwnerAs<NormalArticle>();
  if (!article) return ResultType::Fail;
  const int dropId = article->TableData().CollectDropData.CollectDeadDropID;
  // A negative id means that no drop is owed, which counts as success; 0 is still passed on as an
  // id.
  if (dropId < 0) return ResultType::Success;
  // The leaf only hands the drop over, keyed by the sprite's id, and it succeeds without a proxy
  // too.
  if (const Ptr<SpriteDeadDropProxy>& deadDrops = GameServer::GetInstance().spriteDeadDropProxy) {
    const int id = article->SpriteID();
    deadDrops->AddData(id,
                       DropInputDropData(id, SPRITE_SOURCE_BEATTACK_DEAD_DROP, article->Coordinate(), -1, -1, dropId));
  }
  return ResultType::Success;
}

void RegisterWorkLeaves(BehaviorConfigNode& registry) {
  registry.Config<NAActionFirstEnterFunction, NAActionWaitArchive, NAActionBuild, NAActionBuildNoBind, NAActionCrop,
                  NAActionLop, NAActionCollectDrop, NAActionCollectRecover, NAActionCollectDeadDrop>();
}

}  // namespace fern
