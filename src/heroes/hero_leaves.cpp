/*
 * Runs a hero's choices as leaves of its behaviour tree. A decision leaf picks a function bit,
 * sets its target and starts it with DoFunction; the altar leaves fetch a function by its bit and
 * step it until it returns false. Work is asked for through Notify with a callback, and the
 * function wanted on the target is translated into the hero's own through lookup tables. OnEnter
 * caches the owner as a raw pointer that DoAction relies on, so it has to run first.
 */
#include "heroes/hero_leaves.h"

#include "ai/characters/character_orders.h"
#include "ai/functions/ai_instance.h"
#include "ai/functions/config_ai_function.h"
#include "ai/functions/function_steps.h"
#include "ai/messages.h"
#include "ai/tree/behavior_config_node.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "core/game_constants.h"
#include "core/game_lookups.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "heroes/hero_altar_functions.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "platform/app/random.h"
#include "sprites/animation/animation_helper.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

using namespace GameConstants;
using CharacterOrders::DoFunction;

constexpr int kDraws = 10000;
constexpr int kIdleMissionFrom = 7501;  // about one draw in four asks for work

// The hero's function for collecting or fighting an article, or 0 when it is turned down.
int64_t MissionFunction(int targetId, int64_t targetFunction, bool onlyWorking) {
  const SpriteProxy& sprites = *GameServer::GetInstance().spriteProxy;
  if (const Ptr<NormalArticle> article = sprites.GetSprite<NormalArticle>(targetId)) {
    // The request must match what the article allows: a collect request on an article that can
    // only be attacked gives 0. The double-click path passes true for onlyWorking, the idle path
    // false.
    const bool wanted = (targetFunction == ARTICLE_FUNCTION_COLLECT && article->CanBeCollected(onlyWorking)) ||
                        (targetFunction == ARTICLE_FUNCTION_BEATTACK && article->CanBeAttacked(onlyWorking));
    const int64_t* mine = wanted ? ARTICLE_TO_BINDER_FUNCTION_DIC.Find(targetFunction) : nullptr;
    return mine ? *mine : 0;
  }
  return 0;
}

// The hero's function for fighting a creature that it may attack, or 0.
int64_t AttackFunction(const CharacterSprite& hero, int targetId, int64_t targetFunction) {
  const Ptr<CharacterSprite> other = GameServer::GetInstance().spriteProxy->GetSprite<CharacterSprite>(targetId);
  // An id that belongs to no character gives null here and so 0, the value that callers read as no
  // work.
  if (!other || targetFunction != CHARACTER_FUNCTION_BEATTACK || !other->CanBeAttacked(true, hero.SpriteType())) {
    return 0;
  }
  // The inner map is read with the fixed key SPRITE_CHARACTER_PERSON, whatever the hero's own
  // sprite type is. A miss in either map gives 0.
  const FunctionMap* byKind = CHARACTER_TO_BINDER_FUNCTION_DIC.Find(CHARACTER_FUNCTION_BEATTACK);
  const int64_t* mine = byKind ? byKind->Find(SPRITE_CHARACTER_PERSON) : nullptr;
  return mine ? *mine : 0;
}

}  // namespace

void CSHeroActionDecision::OnEnter() { _characterSprite = OwnerAs<CharacterSprite>(); }

ResultType CSHeroActionDecision::DoAction() {
  if (!_characterSprite) return ResultType::Success;
  const CharacterSpriteData& data = *_characterSprite->CharacterData;
  int64_t wanted = HERO_FUNCTION_RESET_IN_ALTAR;
  // An upgrade comes before everything else: UpgradeHeroId 5 with HP 80 and SP 80 still goes to
  // the altar. With UpgradeHeroId 0, HP 80 and SP 0 the reset stays wanted, since both values must
  // be above 0 to take a mission.
  if (data.UpgradeHeroId >= 1) {
    wanted = HERO_FUNCTION_UPGRADE;
  } else if (data.HP > 0 && data.SP > 0) {
    Notify(MSG_CS_TRY_GET_DOUBLE_CLICK_MISSION, _characterSprite->SpriteID(),
           Action<bool, int, int64_t>(this, &CSHeroActionDecision::OnDecided));
    return ResultType::Success;
  }
  // Without this check a hero already busy with the wanted function would be interrupted and sent
  // again on each visit.
  if (Tree().GetDoFunctionType() != wanted) GoToRest(wanted);
  return ResultType::Success;
}

// Takes the first article whose CreatureID equals the hero's table id. With none it logs and
// returns before touching the hero, so the current function goes on and a later DoAction tries
// again.
void CSHeroActionDecision::GoToRest(int64_t functionType) {
  CharacterSprite& hero = *_characterSprite;
  Ptr<NormalArticle> altar;
  for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
    if (article->TableData().CreatureID == hero.TableData->ID) {
      altar = article;
      break;
    }
  }
  if (!altar) return Logger::LogError("英雄找不到祭坛");
  // The target is set before the old function is interrupted and the new one begins, so the new
  // one does not start without it.
  CharacterOrders::SetExpectedTargetID(hero, functionType, altar->SpriteID());
  CharacterOrders::InterruptCurrentFunction(hero);
  DoFunction(hero, functionType, DecisionReason::ForRest);
  hero.EnableTouch(false);
}

// DoAction asks only when _characterSprite is set, so it is used here without a check. Both ways
// of getting no usable work end in SetIdle.
void CSHeroActionDecision::OnDecided(bool hasMission, int targetId, int64_t targetFunction) {
  if (!hasMission) return SetIdle();
  CharacterSprite& hero = *_characterSprite;
  // The id alone does not tell an article from a creature, so the sprite lookup decides which
  // translation applies.
  const bool onArticle = static_cast<bool>(GameServer::GetInstance().spriteProxy->GetSprite<NormalArticle>(targetId));
  const int64_t mine =
      onArticle ? MissionFunction(targetId, targetFunction, true) : AttackFunction(hero, targetId, targetFunction);
  if (mine == 0) return SetIdle();
  CharacterOrders::SetExpectedTargetID(hero, mine, targetId);
  CharacterOrders::InterruptCurrentFunction(hero);
  DoFunction(hero, mine, DecisionReason::MissionAlloc);
}

void CSHeroActionDecision::SetIdle() {
  // A function under way is kept, so a refused mission does not stop the hero's work; idling
  // starts only when the type is 0 or less.
  if (Tree().GetDoFunctionType() > 0) return;
  DoFunction(*_characterSprite, CHARACTER_FUNCTION_IDLE, DecisionReason::BySelfWhenIdle);
}

void CSHeroActionIdleFunctionDecision::OnEnter() {
  _iAiInstance = OwnerAs<IAIInstance>();
  _characterSprite = OwnerAs<CharacterSprite>();
}

ResultType CSHeroActionIdleFunctionDecision::DoAction() {
  // Cleared on each visit, because a true left from an earlier one would report work that was not
  // started.
  decisionResoult = false;
  // A draw of 7500 ends the visit, while 7501 goes on to ask.
  if (!_characterSprite || platform::Random::Range(0, kDraws) < kIdleMissionFrom) return ResultType::Success;
  Notify(MSG_CS_TRY_GET_NEW_CREATING_MISSION, _characterSprite->SpriteID(),
         Action<bool, int, int64_t>(this, &CSHeroActionIdleFunctionDecision::OnDecided));
  // The flag is read right after Notify, so only an answer given during that call can turn the
  // result into Fail.
  return decisionResoult ? ResultType::Fail : ResultType::Success;
}

void CSHeroActionIdleFunctionDecision::OnDecided(bool hasMission, int targetId, int64_t targetFunction) {
  if (!hasMission || !_characterSprite) return;
  CharacterSprite& hero = *_characterSprite;
  // There is no interrupt here, unlike in the double-click path. An id that is no article gives 0
  // and is left to the attack check below.
  if (const int64_t mine = MissionFunction(targetId, targetFunction, false); mine != 0) {
    CharacterOrders::SetExpectedTargetID(hero, mine, targetId);
    DoFunction(hero, mine, DecisionReason::BySelfWhenIdle);
    decisionResoult = true;
  }
  if (const int64_t attack = AttackFunction(hero, targetId, targetFunction); attack != 0) {
    CharacterOrders::SetExpectedTargetID(hero, attack, targetId);
    DoFunction(hero, attack, DecisionReason::BySelfWhenIdle);
    decisionResoult = true;
  }
}

void CSHeroActionArriveAltar::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  if (!_characterSprite) return;
  // Arrival is recorded both in the character's data and as a tree parameter, so a change to one
  // needs the other.
  _characterSprite->CharacterData->HeroOnAltarReset = true;
  Tree().UpdateParameter(BTConstant::HeroOnAltar, true);
}

namespace {

// Shared entry of the reset and upgrade leaves. When the hero lacks the function, it is neither
// animated nor placed, and the null result makes the leaf's DoAction succeed at once.
template <class Function>
Ptr<Function> StandOnAltar(CharacterSprite* hero, int64_t bit) {
  const Ptr<Function> function = FunctionOf<Function>(hero, bit);
  if (!function) return nullptr;
  hero->DoAnimation(ECharacterAnimations::Idle);
  hero->StandOnTheAltar(function->ExceptedTargetID());
  return function;
}

}  // namespace

void CSHeroActionResetInAltar::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  function = StandOnAltar<CSHeroResetFunction>(_characterSprite, HERO_FUNCTION_RESET_IN_ALTAR);
}

ResultType CSHeroActionResetInAltar::DoAction() {
  // True from ResetHero means that the reset is still going on, so the leaf stays Running and
  // calls it again on the next visit.
  return function && function->ResetHero() ? ResultType::Running : ResultType::Success;
}

void CSHeroActionUpgrade::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  _function = StandOnAltar<CSHeroUpgradeFunction>(_characterSprite, HERO_FUNCTION_UPGRADE);
}

ResultType CSHeroActionUpgrade::DoAction() {
  // Follows the same contract as the reset: true keeps the leaf running, while false or a null
  // function ends it.
  return _function && _function->UpgradeProgress() ? ResultType::Running : ResultType::Success;
}

void CSHeroActionRecoverBuff::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  _function = FunctionOf<CSHeroBuffRecoverFunction>(_characterSprite, HERO_FUNCTION_BUFF_RECOVER);
}

// Succeeds whether or not there was a function to call, so this leaf neither waits nor fails its
// branch.
ResultType CSHeroActionRecoverBuff::DoAction() {
  if (_function) _function->Recover();
  return ResultType::Success;
}

// Each bit must be paired with the class that the leaves request for it through FunctionOf, or
// OnEnter would not find its function.
void RegisterHeroAIFunctions(ConfigAIFunction& registry) {
  registry.Config<CSHeroResetFunction>(GAMEOBJECT_SPRITE_BIOLOGY, HERO_FUNCTION_RESET_IN_ALTAR);
  registry.Config<CSHeroUpgradeFunction>(GAMEOBJECT_SPRITE_BIOLOGY, HERO_FUNCTION_UPGRADE);
  registry.Config<CSHeroBuffRecoverFunction>(GAMEOBJECT_SPRITE_BIOLOGY, HERO_FUNCTION_BUFF_RECOVER);
}

void RegisterHeroLeaves(BehaviorConfigNode& registry) {
  registry.Config<CSHeroActionDecision, CSHeroActionIdleFunctionDecision, CSHeroActionArriveAltar,
                  CSHeroActionResetInAltar, CSHeroActionUpgrade, CSHeroActionRecoverBuff>();
}

}  // namespace fern
