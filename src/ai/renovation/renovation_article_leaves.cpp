/*
 * Gives furnishings their tap and long-press abilities, and supplies the leaves that react to
 * input, time, schedule and tasks. Input reaches the leaves as tree parameters: a condition tests
 * a flag, and the matching action clears it and calls the furnishing's function. Timed actions set
 * their countdown on entry and spend it in DoAction. Settings are mostly read on first entry and
 * kept in the node.
 */
#include "ai/renovation/renovation_article_leaves.h"

#include "ai/functions/ai_instance.h"
#include "ai/functions/config_ai_function.h"
#include "ai/tree/behavior_config_node.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "base/parse.h"
#include "base/text.h"
#include "core/effects/effect_manager.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/sound/sound_manager.h"
#include "core/util/game_utils.h"
#include "homeland/messages.h"
#include "homeland/renovation/puddle_logic.h"
#include "homeland/renovation/renovation_task_control.h"
#include "homeland/renovation/schedule_data_controller.h"
#include "homeland/renovation/sprites/renovation_article_sprite.h"
#include "homeland/renovation/sprites/renovation_biology_sprite.h"
#include "persistence/player.h"
#include "platform/app/random.h"
#include "sprites/animation/animation_helper.h"
#include "sprites/renovation/sprite_helper_proxy.h"

namespace fern {
namespace {

using namespace GameConstants;

// These ids tie the registration at the end to the GetFunction calls in the actions; both must use
// the same value for a type.
constexpr int64_t kYoyo = 1;
constexpr int64_t kSkin = 2;

int CurrentSchedule() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // Without a player or schedule data the stage is -1, below any range that starts at 0 or higher.
  return player && player->scheduleDataController ? player->scheduleDataController->CurrentSchedule() : -1;
}

// Takes the frame time off the caller's countdown. From 0.25 with frames of 0.1, two runs leave
// 0.15 and 0.05 and the third succeeds; a countdown starting at 0 or less succeeds on its first
// run.
ResultType RunFor(float& remaining) {
  remaining -= GameUtils::GetDeltaTime();
  return remaining > 0 ? ResultType::Running : ResultType::Success;
}

}  // namespace

RenovationClickYoyoFunction::RenovationClickYoyoFunction()
    : animations{ECharacterAnimations::Peacock1, ECharacterAnimations::Peacock2} {}

void RenovationClickYoyoFunction::Init(ISprite& sprite) { article = dynamic_cast<RenovationArticleSprite*>(&sprite); }

void RenovationClickYoyoFunction::ClickYoyo() const {
  // Only the first of the listed animations is played, and one without a name is skipped.
  const std::string_view name = AnimationHelper::NameOf(animations.front());
  if (article && !name.empty()) article->DoAnimation(name);
}

void RenovationLongPressSkinFunction::Init(ISprite& sprite) {
  article = dynamic_cast<RenovationArticleSprite*>(&sprite);
}

// True also guarantees that the article, its data and the puddle proxy exist. PlayEffectAndAudio
// and CallSkin dereference them on the strength of this check alone, so it must keep covering all
// three.
bool RenovationLongPressSkinFunction::CanChangeSkin() const {
  const Ptr<IPuddleProxy>& puddles = GameServer::GetInstance().puddleProxy;
  const RenovationArticleData* data = article ? article->ArticleData() : nullptr;
  // The puddle under the furnishing decides, for the present stage, whether the look may change.
  return puddles && data && puddles->CanChangeSkin(data->PudeleId(), CurrentSchedule());
}

void RenovationLongPressSkinFunction::PlayEffectAndAudio() const {
  if (!CanChangeSkin()) return;
  const int puddle = article->ArticleData()->PudeleId();
  EffectManager::GetInstance().AddToWorld("ef_biaoshi_jt",
                                          GameServer::GetInstance().puddleProxy->GetPuddlePosition(puddle));
  SoundManager::GetInstance().PlayOneshotSound("sound_design_arrow");
}

void RenovationLongPressSkinFunction::CallSkin() const {
  if (CanChangeSkin()) Notify(MSG_RENOVATION_AVATAR_OPEN_VIEW, article->ArticleData()->PudeleId());
}

void RenovationActionClickYoyo::OnEnter() {
  ActionBase::OnEnter();
  auto& owner = Owner<AbRenovationArticleSprite>();
  // Clearing the flag uses up the tap; left set, the click condition would go on succeeding for
  // the same tap.
  Tree().UpdateParameter(BTConstant::IsClick, false);
  if (const auto yoyo = owner.GetFunction<RenovationClickYoyoFunction>(kYoyo)) yoyo->ClickYoyo();
}

void RenovationActionLongPressSkin::OnEnter() {
  ActionBase::OnEnter();
  auto& owner = Owner<AbRenovationArticleSprite>();
  // The press is used up even when the furnishing has no skin function or its look may not change.
  Tree().UpdateParameter(BTDecorateConstant::IsLongPress, false);
  const auto skin = owner.GetFunction<RenovationLongPressSkinFunction>(kSkin);
  if (!skin) return;
  skin->PlayEffectAndAudio();
  skin->CallSkin();
}

void AbRenovationActionAnimation::OnEnter() {
  ActionBase::OnEnter();
  // A setting that is absent leaves the field as it was. With neither given, the name is empty and
  // the duration -1, so the action ends on its first run.
  if (FindSetting(BTDecorateConstant::PlayAnimation)) animation = Setting(BTDecorateConstant::PlayAnimation);
  if (FindSetting(BTDecorateConstant::AnimationTime)) duration = Setting(BTDecorateConstant::AnimationTime);
  // The countdown restarts from the kept duration, so a repeated entry runs its full time again.
  remaining = duration;
  auto* owner = OwnerAs<AbstractRenovationSprite>();
  if (!owner) return;
  // The type selects the class to cast to; a sprite of another type plays nothing, but the action
  // still runs for its time.
  if (owner->SpriteType() == GAMEOBJECT_SPRITE_RENOVATION_ARTICLE) {
    if (auto* article = dynamic_cast<RenovationArticleSprite*>(owner)) article->DoAnimation(animation);
  } else if (owner->SpriteType() == GAMEOBJECT_SPRITE_RENOVATION_BIOLOGY) {
    if (auto* character = dynamic_cast<RenovationBiologySprite*>(owner)) character->DoAnimation(animation);
  }
}

ResultType AbRenovationActionAnimation::DoAction() { return RunFor(remaining); }

void AbRenovationActionRandomWaitTime::OnEnter() {
  ActionBase::OnEnter();
  // A negative bound means the settings have not been read. Once both are 0 or more they are kept,
  // and only the wait is drawn again on each entry.
  if (minimum < 0 || maximum < 0) {
    minimum = Setting(BTDecorateConstant::WaitTimeMin, -1);
    maximum = Setting(BTDecorateConstant::WaitTimeMax, -1);
  }
  remaining = platform::Random::Range(minimum, maximum);
}

ResultType AbRenovationActionRandomWaitTime::DoAction() { return RunFor(remaining); }

namespace {

// A parameter that was never set counts as false, so a tree without input yet fails the condition.
bool Flag(const BTConcrete& tree, const TreeParameter<bool>& name) {
  bool value = false;
  return tree.GetParameterValue(name, value) && value;
}

}  // namespace

ResultType AbRenovationConditionClick::Condition() { return SuccessIf(Flag(Tree(), BTConstant::IsClick)); }

ResultType AbRenovationConditionDoubleClick::Condition() {
  return SuccessIf(Flag(Tree(), BTDecorateConstant::IsDoubleClick));
}

ResultType AbRenovationConditionLongPress::Condition() {
  return SuccessIf(Flag(Tree(), BTDecorateConstant::IsLongPress));
}

ResultType AbRenovationConditionArticleDoubleClick::Condition() {
  int spriteId = -1;
  // Covers both a tree that has heard no click and one whose click was answered, which resets the
  // id to -1.
  if (!Tree().GetParameterValue(BTDecorateConstant::DoubleClickSpriteID, spriteId) || spriteId <= 0) {
    return ResultType::Fail;
  }
  const Ptr<SpriteHelperProxy>& sprites = GameServer::GetInstance().spriteHelperProxy;
  const Ptr<ISprite> sprite = sprites ? sprites->GetSprite(spriteId) : nullptr;
  // The id alone is not enough: the sprite must still be found in the scene and be a furnishing.
  return SuccessIf(sprite && sprite->IsType(GAMEOBJECT_SPRITE_RENOVATION_ARTICLE));
}

void AbRenovationConditionSchedule::OnEnter() {
  ConditionBase::OnEnter();
  if (minimum >= 0 && maximum >= 0) return;
  minimum = Setting(BTDecorateConstant::ScheduleMinID, -1);
  maximum = Setting(BTDecorateConstant::ScheduleMaxID, -1);
}

ResultType AbRenovationConditionSchedule::Condition() {
  const int stage = CurrentSchedule();
  // Both ends count: with settings 3 and 5, stages 3, 4 and 5 succeed while 2 and 6 fail.
  return SuccessIf(minimum <= stage && stage <= maximum);
}

void AbRenovationConditionTask::OnEnter() {
  ConditionBase::OnEnter();
  if (!groups.empty()) return;
  const std::string text = Setting(BTDecorateConstant::TaskID);
  for (const std::string_view part : Split(text, ',')) {
    // Empty parts are dropped before parsing, so "12,,15" gives the groups 12 and 15. The set also
    // merges repeated ids.
    if (!part.empty()) groups.insert(ParseInt(part));
  }
}

ResultType AbRenovationConditionTask::Condition() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (!player || !player->renovationTaskControl) return ResultType::Fail;
  // The first incomplete group fails the condition. An empty setting leaves no groups to check and
  // therefore succeeds, provided the player and task control exist.
  for (const int group : groups) {
    if (!player->renovationTaskControl->RenovationTaskGroupIsComplete(group)) return ResultType::Fail;
  }
  return ResultType::Success;
}

void RegisterRenovationArticleLeaves(BehaviorConfigNode& registry) {
  registry.Config<RenovationActionClickYoyo>("家装/物品/单击咕悠");
  registry.Config<RenovationActionLongPressSkin>("家装/物品/长按唤起皮肤");
  registry.Config<AbRenovationActionAnimation>("家装/播放动作");
  registry.Config<AbRenovationActionRandomWaitTime>("家装/随机等待时间");
  registry.Config<AbRenovationConditionClick>("家装/自己被点击");
  registry.Config<AbRenovationConditionDoubleClick>("家装/自己被双击");
  registry.Config<AbRenovationConditionLongPress>("家装/自己被长按");
  registry.Config<AbRenovationConditionArticleDoubleClick>("家装/物品被双击");
  registry.Config<AbRenovationConditionSchedule>("家装/进度区间判断");
  registry.Config<AbRenovationConditionTask>("家装/任务组判断");
}

// Both functions are bound to the furnishing sprite type, under the ids with which the two input
// actions fetch them.
void RegisterRenovationArticleFunctions(ConfigAIFunction& registry) {
  registry.Config<RenovationClickYoyoFunction>(GAMEOBJECT_SPRITE_RENOVATION_ARTICLE, kYoyo);
  registry.Config<RenovationLongPressSkinFunction>(GAMEOBJECT_SPRITE_RENOVATION_ARTICLE, kSkin);
}

}  // namespace fern
