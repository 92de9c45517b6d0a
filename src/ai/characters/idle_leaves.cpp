/*
 * Holds the tree leaves that choose between work, rest and strolling. CSActionIdleFunctionDecision
 * asks for a mission and either starts it or opens a rest with a time budget.
 * CSActionIdleControlTime runs that budget down, while CSActionIdleDecision chooses between
 * standing and strolling, which CSActionIdle and CSActionIdleStroll carry out. CSActionDecision
 * can break off current work for a mission or for sleep. The leaves share the budget, the phase
 * and the count of rests as tree parameters.
 */
#include "ai/characters/idle_leaves.h"

#include <algorithm>
#include <utility>

#include "ai/characters/character_orders.h"
#include "ai/characters/creature_remark.h"
#include "ai/characters/cs_idle_function.h"
#include "ai/functions/ai_instance.h"
#include "ai/functions/function_steps.h"
#include "ai/messages.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "config/caches/table_cache_proxy.h"
#include "core/game_constants.h"
#include "core/game_lookups.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/util/game_utils.h"
#include "merge/normal_article.h"
#include "platform/app/random.h"
#include "sprites/animation/animation_helper.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"
#include "sprites/creatures/creature_vitality.h"
#include "sprites/messages.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

using namespace GameConstants;
using CharacterOrders::DoFunction;

TableRow Vitality() { return GameServer::GetInstance().tableCacheProxy->CreatureVitality()->GetVitality(); }

Ptr<CSIdleFunction> IdleOf(CharacterSprite* creature) {
  return FunctionOf<CSIdleFunction>(creature, CHARACTER_FUNCTION_IDLE);
}

// Whether an article has room for one more at this work: counting every creature bound to it, or only those at work.
bool ArticleWants(const NormalArticle& article, int64_t targetFunction, bool onlyWorking, bool acceptStayHome) {
  switch (targetFunction) {
    case ARTICLE_FUNCTION_BUILD: return article.CanBeBuilt(onlyWorking);
    case ARTICLE_FUNCTION_COLLECT: return article.CanBeCollected(onlyWorking);
    case ARTICLE_FUNCTION_BEATTACK: return article.CanBeAttacked(onlyWorking);
    // No room is counted for a house; the caller decides. An idle creature accepts a stay, a
    // double-click mission does not.
    case ARTICLE_FUNCTION_STAY_HOME: return acceptStayHome;
    default: return false;
  }
}

// The creature's function for a mission on this target, or 0 when it is to be turned down.
int64_t FunctionFor(const CharacterSprite& self, int targetId, int64_t targetFunction, bool onlyWorking,
                    bool acceptStayHome) {
  const SpriteProxy& sprites = *GameServer::GetInstance().spriteProxy;
  if (const Ptr<NormalArticle> article = sprites.GetSprite<NormalArticle>(targetId)) {
    if (!ArticleWants(*article, targetFunction, onlyWorking, acceptStayHome)) return 0;
    // Translates the article's bit into the creature's matching one; without an entry the mission
    // is turned down.
    const int64_t* mine = ARTICLE_TO_BINDER_FUNCTION_DIC.Find(targetFunction);
    return mine ? *mine : 0;
  }
  // An ID that is no article is tried as a creature, where an attack is the only work accepted.
  const Ptr<CharacterSprite> other = sprites.GetSprite<CharacterSprite>(targetId);
  if (!other || targetFunction != CHARACTER_FUNCTION_BEATTACK || !other->CanBeAttacked(true, self.SpriteType())) {
    return 0;
  }
  const FunctionMap* byKind = CHARACTER_TO_BINDER_FUNCTION_DIC.Find(CHARACTER_FUNCTION_BEATTACK);
  const int64_t* mine = byKind ? byKind->Find(CHARACTER_FUNCTION_BEATTACK) : nullptr;
  return mine ? *mine : 0;
}

}  // namespace

void CSActionIdle::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  function = IdleOf(_characterSprite);
  if (!_characterSprite) return;
  const CreatureTableData& row = *_characterSprite->TableData;
  CreatureRemark(*_characterSprite, row.standbyTextOdds, row.standbyTextArr, SPEAK_TYPE_STANDBY);
  _characterSprite->DoAnimation(ECharacterAnimations::Idle);
}

ResultType CSActionIdle::DoAction() {
  if (!function) return ResultType::Fail;
  // Success means only that the standing time is over.
  return function->InIdleTime() ? ResultType::Running : ResultType::Success;
}

ResultType CSActionIdleControlTime::DoAction() {
  // exchange returns the old value, so the cast is made on the first tick only, even when it
  // yields null.
  if (!std::exchange(looked, true)) _characterSprite = OwnerAs<CharacterSprite>();
  if (!_characterSprite) return ResultType::Fail;
  // Each tick takes one frame off the budget: 2.0 left and a frame of 0.5 store 1.5 and succeed,
  // while 0.5 left stores 0 and no longer does.
  const float remaining = Tree().Parameter(BTConstant::IdleFunctionRemainTime) - GameUtils::GetDeltaTime();
  Tree().UpdateParameter(BTConstant::IdleFunctionRemainTime, remaining);
  return SuccessIf(remaining > 0);
}

void CSActionIdleDecision::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  function = IdleOf(_characterSprite);
}

ResultType CSActionIdleDecision::DoAction() {
  if (function) function->Decision();
  return ResultType::Success;
}

void CSActionIdleFunctionDecision::OnEnter() {
  _iAiInstance = OwnerAs<IAIInstance>();
  creature = OwnerAs<CharacterSprite>();
  decisionResoult = false;
}

float CSActionIdleFunctionDecision::GetForceTime() const {
  if (!creature) {
    Logger::LogError("Idle决策时候不是CharacterSprite");
    return -1;
  }
  const float until = Tree().Parameter(BTConstant::ForceIdleTime);
  // ForceIdleTime is a point on the timer: 130 at timer 100 leaves 30. Without one the answer is
  // -1, and one already past gives zero or less; DoAction treats both as no forced rest.
  return until > 0 ? until - GameUtils::GetTimer(true) : -1;
}

ResultType CSActionIdleFunctionDecision::DoAction() {
  const float left = GetForceTime();
  if (left > 0) {
    // A forced rest goes ahead of any mission and does not touch the count of consecutive rests.
    // NONE makes the idle function draw afresh between standing and strolling.
    Tree().UpdateParameter(BTConstant::IdleFunctionRemainTime, left);
    Tree().UpdateParameter(BTConstant::IdleType, static_cast<int>(CSIdleFunction::NONE));
    return ResultType::Success;
  }
  if (creature && Decision(*creature)) {
    Tree().UpdateParameter(BTConstant::ConsecutiveIdle, 0);
    // Fail tells the tree that a mission was started and no rest begins.
    return ResultType::Fail;
  }
  Tree().UpdateParameter(BTConstant::ConsecutiveIdle, Tree().Parameter(BTConstant::ConsecutiveIdle) + 1);
  IdleBegin();
  return ResultType::Success;
}

bool CSActionIdleFunctionDecision::Decision(CharacterSprite& self) {
  decisionResoult = false;
  const Action<bool, int, int64_t> answer(this, &CSActionIdleFunctionDecision::OnDecided);
  Notify(MSG_CS_TRY_GET_STAY_HOME_MISSION, self.SpriteID(), answer);
  // A stay at home is settled before tiredness is looked at, so a tired creature can still be sent
  // indoors.
  if (decisionResoult) return true;
  // A tired creature asks for no new work here; finding it a bed is up to CSActionDecision.
  if (self.NeedToSleep()) return false;
  int consecutive = 0;
  if (!Tree().GetParameterValue(BTConstant::ConsecutiveIdle, consecutive)) {
    Tree().UpdateParameter(BTConstant::ConsecutiveIdle, 0);
  }
  const TableRow vitality = Vitality();
  // Limits how many rests may follow one another by chance: with ContinueRestTimes 3, counts 0 to
  // 2 may draw another rest, and from 3 on the creature asks for work without a draw.
  if (consecutive < vitality.Int("ContinueRestTimes", 0)) {
    const float work = vitality.Float("WorkOdds", 0);
    // The two odds are laid end to end: with work 30 and rest 70 the draw runs up to 100, and a
    // value below 30 asks for work.
    if (platform::Random::Range(0.0f, work + vitality.Float("RestOdds", 0)) >= work) return false;
  }
  Notify(MSG_CS_TRY_GET_NEW_CREATING_MISSION, self.SpriteID(), answer);
  return decisionResoult;
}

void CSActionIdleFunctionDecision::OnDecided(bool hasMission, int targetId, int64_t targetFunction) {
  if (!hasMission || !creature) return;
  // Here creatures still on their way take up room as well, so an idle creature does not join an
  // article that is already fully bound.
  const int64_t mine = FunctionFor(*creature, targetId, targetFunction, false, true);
  // decisionResoult stays false on a refusal, so Decision can try the next source or let the rest
  // begin.
  if (mine == 0) return;
  CharacterOrders::SetExpectedTargetID(*creature, mine, targetId);
  DoFunction(*creature, mine, DecisionReason::BySelfWhenIdle);
  decisionResoult = true;
}

void CSActionIdleFunctionDecision::IdleBegin() {
  const TableRow vitality = Vitality();
  const float base = platform::Random::Range(vitality.Float("RestTimeMin", 0), vitality.Float("RestTimeMax", 0) + 1);
  // The callback must fill idle before the next line uses it.
  Notify(MSG_GET_ACTIVE_PEOPLE_COUNT, Action<int>(this, [this](int count) { idle = static_cast<float>(count); }));
  // With a positive RestTimeAmend, more active people mean a longer rest, up to the limit: base 5,
  // amend 0.5 and 10 people give 10, cut to 8 by a limit of 8.
  const float rest = std::min(vitality.Float("RestTimeLimit", 0), base + vitality.Float("RestTimeAmend", 0) * idle);
  Tree().UpdateParameter(BTConstant::IdleFunctionRemainTime, rest);
  Tree().UpdateParameter(BTConstant::IdleType, static_cast<int>(CSIdleFunction::NONE));
}

void CSActionIdleStroll::OnEnter() {
  _characterSprite = OwnerAs<CharacterSprite>();
  function = IdleOf(_characterSprite);
  // Marks the starting position before the walk asks for a target.
  if (function) function->StrollStart();
  if (_characterSprite) moveFunction = _characterSprite->GetFunction(CHARACTER_FUNCTION_MOVE);
}

ResultType CSActionIdleStroll::DoAction() {
  if (!function || !function->InStrollTime()) return ResultType::Fail;
  if (function->IsShowStrollTips(_tips)) {
    Notify(MSG_SPRITE_SPEAK, _characterSprite->SpriteID(), SPEAK_TYPE_STROLL, _tips);
  }
  return ResultType::Success;
}

// Ticked on every frame of every creature: the owner is cast once, as a tree keeps its owner for life.
ResultType CSActionDecision::DoAction() {
  if (!std::exchange(looked, true)) _characterSprite = OwnerAs<CharacterSprite>();
  if (!_characterSprite) return ResultType::Success;
  if (!_characterSprite->NeedToSleep()) {
    Notify(MSG_CS_TRY_GET_DOUBLE_CLICK_MISSION, _characterSprite->SpriteID(),
           Action<bool, int, int64_t>(this, &CSActionDecision::OnDecided));
  } else if (Tree().GetDoFunctionType() != CHARACTER_FUNCTION_SLEEP) {
    // Asked only while sleep is not the running function, as OnGetHouse interrupts what is running
    // and would otherwise break the sleep off.
    Notify(MSG_CS_TRY_GET_BEST_REST_HOME, Action<bool, int>(this, &CSActionDecision::OnGetHouse));
  }
  return ResultType::Success;
}

void CSActionDecision::OnDecided(bool hasMission, int targetId, int64_t targetFunction) {
  if (!hasMission) return SetIdle();
  // Only creatures at work take up room here, so those still on their way do not keep this one
  // out.
  const int64_t mine = FunctionFor(*_characterSprite, targetId, targetFunction, true, false);
  if (mine == 0) return SetIdle();
  CharacterOrders::SetExpectedTargetID(*_characterSprite, mine, targetId);
  // The old work is let go before the new function starts, because the interrupt hits whatever the
  // tree names as running.
  CharacterOrders::InterruptCurrentFunction(*_characterSprite);
  DoFunction(*_characterSprite, mine, DecisionReason::MissionAlloc);
}

// The house's ID is not used: the answer only confirms that there is a home, and the sleep
// function has TryGetHome to find one.
void CSActionDecision::OnGetHouse(bool hasHome, int) {
  if (!hasHome) return SetIdle();
  CharacterOrders::InterruptCurrentFunction(*_characterSprite);
  DoFunction(*_characterSprite, CHARACTER_FUNCTION_SLEEP, DecisionReason::ForRest);
}

void CSActionDecision::SetIdle() {
  // A running function has a type above 0 and is left alone, so an empty answer does not stop the
  // creature's work.
  if (Tree().GetDoFunctionType() > 0) return;
  CharacterOrders::BackToIdle(*_characterSprite);
}

}  // namespace fern
