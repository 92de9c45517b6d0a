/*
 * Takes a monster through a theft and then through its time with the loot. BindCA names the
 * article and shuts the gate, ReadyCA starts the work, and Steal is called repeatedly while
 * OnUpdate counts the time down. UnBindCA cleans up however the theft ended, and result tells it
 * whether the gate opens again. The second class chooses stands and strolls by chance in Decision,
 * until the loot's own time is up and it sets StealDestroyArticle.
 */
#include "ai/monsters/monster_steal_function.h"

#include "ai/characters/creature_remark.h"
#include "ai/characters/move_target_data.h"
#include "ai/messages.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "config/base_config.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/sound/sound_manager.h"
#include "core/util/fixed_random.h"
#include "core/util/game_utils.h"
#include "hud/core/progress_args.h"
#include "platform/app/random.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

using namespace GameConstants;

// Null for a negative id, which is how targetID says that there is no article, and while there is
// no sprite proxy.
Ptr<BaseSprite> SpriteOf(int spriteId) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  return sprites && spriteId >= 0 ? sprites->GetSprite(spriteId) : nullptr;
}

std::string Column(const CharacterSprite& monster, const char* name) {
  return TableRow("table_creature", monster.TableID()).Text(name);
}

float LootTime(const char* field) { return BaseConfig(10).Float(field, 0); }

}  // namespace

void MonsterStealFunction::Init(ISprite& sprite) {
  owner = &Require(dynamic_cast<CharacterSprite*>(&sprite));
  targetID = -1;
  isStealing = false;
  needTime = 0;
  exceptedTargetID = -1;
  random = Make<FixedRandom>();
  if (BTConcrete* tree = owner->GetBTBase()) tree->UpdateParameter(BTConstant::CanSteal, true);
}

void MonsterStealFunction::BindCA(int id, DecisionReason) {
  result = FunctionResultType::Doing;
  targetID = id;
  isStealing = false;
  // Stays shut until ReopenGate, which UnBindCA skips after a finished theft.
  if (BTConcrete* tree = owner->GetBTBase()) tree->UpdateParameter(BTConstant::MonsterEnableActiveTime, -1.0f);
  SoundManager::GetInstance().PlayOneshotSound(Column(*owner, "StartstSound"));
}

void MonsterStealFunction::ReadyCA(int id) {
  // An id of -1 would equal a cleared targetID, so that case is tested by itself.
  if (targetID < 0 || id != targetID) {
    Logger::LogError(Logger::StrConcat("MonsterStealFunction ReadyCA : Target ID error: ", id));
    return;
  }
  result = FunctionResultType::Doing;
  isStealing = true;
  needTime = owner->TableData->StealTime;
  StartEffects();
}

void MonsterStealFunction::UnBindCA(int id) {
  if (id != targetID) {
    Logger::LogError(Logger::StrConcat("MonsterStealFunction UnBindCA : Target ID error: ", id));
    return;
  }
  // Doing means that the article was let go before the work ended: the monster's rest starts now,
  // and Steal then reports Interrupted. After Done the result is left as it is.
  if (result == FunctionResultType::Doing) {
    ReopenGate();
    result = FunctionResultType::Interrupted;
  }
  if (isStealing) {
    // StopEffects looks the article up by targetID, so the id is cleared last.
    StopEffects();
    isStealing = false;
  }
  targetID = -1;
}

void MonsterStealFunction::OnUpdate(float dt) {
  if (needTime >= 0) needTime -= dt;
}

FunctionResultType MonsterStealFunction::Steal() {
  if (result == FunctionResultType::Interrupted || result == FunctionResultType::Error) return result;
  const float total = owner->TableData->StealTime;
  if (needTime > 0) {
    result = FunctionResultType::Doing;
    // With a StealTime of 5 and 2 left, the progress is (5 - 2) / 5 = 0.6.
    SendProgress(total > 0 ? (total - needTime) / total : 0, FunctionResultType::Doing);
    return result;
  }
  // Done is set before the unbinding, or UnBindCA would take the theft for a broken one and reopen
  // the gate. The id is copied first, so the unbinding still names the article if the progress
  // message leads to a change of targetID.
  result = FunctionResultType::Done;
  const int target = targetID;
  SendProgress(1, FunctionResultType::Done);
  // The gate stays shut: the monster is busy with its loot until the loot is gone.
  if (target >= 0) {
    Notify(MSG_UNBIND_CHARACTER_ARTICLE, owner->SpriteID(), MONSTER_FUNCTION_STEAL, target, ARTICLE_FUNCTION_STEAL);
  }
  return result;
}

void MonsterStealFunction::SendProgress(float progress, FunctionResultType res) {
  Notify(MSG_SPRITE_TASK_PROGRESS, owner->SpriteID(), MONSTER_FUNCTION_STEAL, targetID, ARTICLE_FUNCTION_STEAL,
         ProgressArgs(progress, -1), res, Action<std::string>{});
}

// Reads targetID, so Done has to arrive while the article is still bound; Steal therefore reports
// before it unbinds.
void MonsterStealFunction::TaskProgress(int, int, const ProgressArgs&, FunctionResultType res) {
  result = res;
  if (res == FunctionResultType::Done) Notify(MSG_MONSTER_STEAL_ARTICLE, owner->SpriteID(), targetID);
}

bool MonsterStealFunction::MoveTarget(MoveTargetData& data) {
  data.SpriteID = -1;
  data.TargetPos = Vec3(0);
  data.Distance = -1;
  data.speed = owner->TableData->RunSpeed;
  const Ptr<BaseSprite> target = SpriteOf(targetID);
  if (!target) return false;
  data.SpriteID = targetID;
  data.TargetPos = owner->MoveToCell(target->Position());
  data.Distance = 0;
  return true;
}

// Asks for the unbinding and leaves the effects, the gate and the result to UnBindCA.
void MonsterStealFunction::Interrupt() {
  if (!owner || targetID < 0) return;
  Notify(MSG_UNBIND_CHARACTER_ARTICLE, owner->SpriteID(), MONSTER_FUNCTION_STEAL, targetID, ARTICLE_FUNCTION_STEAL);
}

void MonsterStealFunction::ReopenGate() {
  const int wait = random->Next(owner->TableData->ActivityCDMin, owner->TableData->ActivityCDMax);
  if (BTConcrete* tree = owner->GetBTBase()) {
    tree->UpdateParameter(BTConstant::MonsterEnableActiveTime, GameUtils::GetTimer(true) + static_cast<float>(wait));
  }
}

void MonsterStealFunction::StartEffects() {
  const CreatureTableData& row = *owner->TableData;
  if (!row.StealBobyEffect.empty()) owner->AddEffect(row.StealBobyEffect, row.StealBobyEffectLocation);
  if (const Ptr<BaseSprite> target = SpriteOf(targetID); target && !row.StealLandEffect.empty()) {
    target->AddEffect(row.StealLandEffect, Vec3(0));
  }
  SoundManager::GetInstance().PlayLoopSound(owner->SpriteID(), row.StealingSound);
}

void MonsterStealFunction::StopEffects() {
  const CreatureTableData& row = *owner->TableData;
  if (!row.StealBobyEffect.empty()) owner->RemoveEffect(row.StealBobyEffect);
  // The article may be gone by now; the monster's own effect and sound are stopped all the same.
  if (const Ptr<BaseSprite> target = SpriteOf(targetID); target && !row.StealLandEffect.empty()) {
    target->RemoveEffect(row.StealLandEffect);
  }
  SoundManager::GetInstance().StopLoopSound(owner->SpriteID(), row.StealingSound);
}

// With the loot.

void MonsterStealIdleFunction::Init(ISprite& sprite) {
  _owner = &Require(dynamic_cast<CharacterSprite*>(&sprite));
  _destroyStealTime = 0;
  _movePosition = Vec3(0);
  _strollPoint = {};
  // One pair of bounds serves for the length of a stand, of a stroll and of the loot's stay.
  _stealIdleMinTime = _idleMinTime = _strollMinTime = LootTime("Parameter1");
  _stealIdleMaxTime = _idleMaxTime = _strollMaxTime = LootTime("Parameter2");
  _idleTime = _strollTime = _strollTipsTime = 0;
}

bool MonsterStealIdleFunction::InIdleTime() const { return _idleTime > GameUtils::GetTimer(true); }

bool MonsterStealIdleFunction::InStrollTime() const { return _strollTime > GameUtils::GetTimer(true); }

void MonsterStealIdleFunction::Decision() {
  if (InIdleTime() || InStrollTime()) return;
  BTConcrete* tree = _owner->GetBTBase();
  // An odd draw such as 37 strolls, an even one such as 42 stands.
  if (platform::Random::Range(0, 10000) % 2 == 1) {
    if (tree) tree->UpdateParameter(BTConstant::IdleType, 1);
    _strollTime = GameUtils::GetTimer(true) + platform::Random::Range(_strollMinTime, _strollMaxTime);
  } else {
    if (tree) tree->UpdateParameter(BTConstant::IdleType, 0);
    _idleTime = GameUtils::GetTimer(true) + platform::Random::Range(_idleMinTime, _idleMaxTime);
  }
  // Drawn at the first decision and kept by later ones. It is compared here, between stands and
  // strolls: if it falls due at 115 during a stand that lasts until 118, the loot goes at the
  // first decision from 118 on.
  if (_destroyStealTime <= 0)
    _destroyStealTime = GameUtils::GetTimer(true) + platform::Random::Range(_stealIdleMinTime, _stealIdleMaxTime);
  if (GameUtils::GetTimer(true) >= _destroyStealTime && tree)
    tree->UpdateParameter(BTConstant::StealDestroyArticle, true);
}

void MonsterStealIdleFunction::StrollStart() { _strollPoint.Due(_owner->Position()); }

bool MonsterStealIdleFunction::MoveTarget(MoveTargetData& data) {
  _strollPoint.Pick(_movePosition);
  data = MoveTargetData::ToPoint(_movePosition, _owner->TableData->WalkSpeed);
  return true;
}

bool MonsterStealIdleFunction::IsShowStrollTips(std::string& tips) {
  if (_strollTipsTime > GameUtils::GetTimer(true)) return false;
  const CreatureTableData& row = *_owner->TableData;
  // The next time is set before the draw, so a draw that yields no remark also uses up the wait.
  // While the wait lasts, tips is left as it was.
  _strollTipsTime = GameUtils::GetTimer(true) + platform::Random::Range(row.strollTextMin, row.strollTextMax);
  tips = DrawRemark(row.strollTextOdds, row.strollTextArr);
  return !tips.empty();
}

}  // namespace fern
