/*
 * Chooses the sub-trees that depend on the state of the scene, and registers the decoration
 * leaves. The stroll node asks the stroll controller for a tree by the character's table id. The
 * response node turns the stored double-click id into a furnishing and looks up a tree for that
 * furnishing and character together. Both report the owner's own AI functions as theirs.
 */
#include "ai/renovation/dynamic_sub_trees.h"

#include "ai/renovation/article_double_click_biology_dynamic_ai.h"
#include "ai/renovation/biology_leaves.h"
#include "ai/renovation/biology_stroll_dynamic_ai_controller.h"
#include "ai/renovation/renovation_article_leaves.h"
#include "ai/tree/behavior_config_node.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "homeland/renovation/sprites/renovation_article_sprite.h"
#include "homeland/renovation/sprites/renovation_biology_sprite.h"
#include "sprites/renovation/sprite_helper_proxy.h"

namespace fern {
namespace {

const RenovationBiologySprite* Character(ISprite* owner) { return dynamic_cast<RenovationBiologySprite*>(owner); }

int64_t FunctionsOf(ISprite* owner) {
  const RenovationBiologySprite* character = Character(owner);
  // An owner that is no decoration character has no functions, given as 0.
  return character ? character->AIFunction() : 0;
}

}  // namespace

void NodeSubDynamicStroll::CalculateNewSubTree() {
  if (const RenovationBiologySprite* character = Character(Tree().GetOwner())) {
    SetSubTreeConfig(BiologyStrollDynamicAIController::GetInstance().AIConfig(character->TableID()));
  }
}

int64_t NodeSubDynamicStroll::AIFunction() const { return FunctionsOf(Tree().GetOwner()); }

void NodeSubDynamicResponseSiteDoubleClick::CalculateNewSubTree() {
  const RenovationBiologySprite* character = Character(Tree().GetOwner());
  int clicked = 0;
  // Returning before SetSubTreeConfig leaves the present sub-tree configuration untouched.
  if (!character || !Tree().GetParameterValue(BTDecorateConstant::DoubleClickSpriteID, clicked)) return;
  const Ptr<SpriteHelperProxy>& sprites = GameServer::GetInstance().spriteHelperProxy;
  const Ptr<RenovationArticleSprite> furnishing =
      sprites ? sprites->GetSprite<RenovationArticleSprite>(clicked) : nullptr;
  // The stored id can outlive its furnishing or be the -1 left by the answering leaf, so a failed
  // lookup is logged and the configuration stays.
  if (!furnishing) {
    Logger::LogError(Logger::StrConcat("ArticleSprite is null:", clicked));
    return;
  }
  // The choice rests on table ids, not on the clicked sprite's id, so furnishings of the same
  // table row get the same answer.
  SetSubTreeConfig(
      ArticleDoubleClickBiologyDynamicAI::GetInstance().AIConfig(furnishing->TableID(), character->TableID()));
}

int64_t NodeSubDynamicResponseSiteDoubleClick::AIFunction() const { return FunctionsOf(Tree().GetOwner()); }

void RegisterRenovationLeaves(BehaviorConfigNode& registry) {
  registry.Config<NodeSubDynamicStroll>("动态子树溜达");
  registry.Config<NodeSubDynamicResponseSiteDoubleClick>("动态子树响应地块双击");
  // These leaves are registered without a name at this call, unlike the two sub-trees above.
  registry.Config<BiologyActionDoIdle, BiologyActionDoStroll, BiologyConditionIdle, BiologyConditionStroll,
                  BiologyActionMoveToPathPoint, BiologyActionMoveAndSpeak, BiologyActionRotation, BiologyActionSpeak,
                  BiologyActionSpeakHide, BiologyActionRespondArticleDoubleClick>();
  RegisterRenovationArticleLeaves(registry);
}

}  // namespace fern
