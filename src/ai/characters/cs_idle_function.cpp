/*
 * Times an idle creature's standing and strolling, and supplies the point it walks to. Decision
 * reads the last phase from IdleType in the behaviour tree, writes the next one back and sets its
 * end time, which InIdleTime and InStrollTime compare with the timer. StrollStart comes before
 * MoveTarget, because it gives the point picker the position to start from.
 */
#include "ai/characters/cs_idle_function.h"

#include "ai/characters/creature_remark.h"
#include "ai/characters/move_target_data.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "config/caches/table_cache_proxy.h"
#include "core/game_server.h"
#include "core/util/game_utils.h"
#include "platform/app/random.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"
#include "sprites/creatures/creature_vitality.h"

namespace fern {
namespace {

constexpr int kStrollsInHundred = 76;

TableRow Vitality() { return GameServer::GetInstance().tableCacheProxy->CreatureVitality()->GetVitality(); }

float Between(const TableRow& row, const char* min, const char* max) {
  return platform::Random::Range(row.Float(min, 0), row.Float(max, 0));
}

}  // namespace

void CSIdleFunction::Init(ISprite& sprite) { _owner = dynamic_cast<CharacterSprite*>(&sprite); }

bool CSIdleFunction::MoveTarget(MoveTargetData& data) {
  data = MoveTargetData::ToPoint(StrollTarget(), _owner ? _owner->TableData->WalkSpeed : 0);
  return true;
}

void CSIdleFunction::StrollStart() {
  if (_owner) _strollPoint.Due(_owner->Position());
}

Vec3 CSIdleFunction::StrollTarget() {
  _strollPoint.Pick(_movePosition);
  return _movePosition;
}

bool CSIdleFunction::IsShowStrollTips(std::string& tips) {
  if (!_owner || _strollTipsTime > GameUtils::GetTimer(true)) return false;
  const CreatureTableData& row = *_owner->TableData;
  // The wait is renewed before the draw, so an attempt that yields no line also uses up its turn.
  // At timer 100 a wait of 20 puts the next draw at 120.
  _strollTipsTime = GameUtils::GetTimer(true) + platform::Random::Range(row.strollTextMin, row.strollTextMax);
  tips = DrawRemark(row.strollTextOdds, row.strollTextArr);
  return !tips.empty();
}

bool CSIdleFunction::InIdleTime() const { return _idleTime > GameUtils::GetTimer(true); }

bool CSIdleFunction::InStrollTime() const { return _strollTime > GameUtils::GetTimer(true); }

int CSIdleFunction::DecisionType() const {
  int type = NONE;
  if (_owner && _owner->GetBTBase()) _owner->GetBTBase()->GetParameterValue(BTConstant::IdleType, type);
  switch (type) {
    case STROLL: return IDLE;
    case IDLE: return STROLL;
    // The remainder spreads evenly over 0 to 99: 0 to 75 give a stroll and 76 to 99 a stand, so 76
    // against 24 in a hundred.
    case NONE: return platform::Random::Range(0, 10000) % 100 < kStrollsInHundred ? STROLL : IDLE;
    // FUNCTION passes through unchanged, and Decision then sets no phase.
    default: return type;
  }
}

void CSIdleFunction::Decision() {
  switch (DecisionType()) {
    case STROLL: SetStroll(); break;
    case IDLE: SetIlde(); break;
    default: break;
  }
}

void CSIdleFunction::SetIlde() {
  if (!_owner) return;
  _owner->GetBTBase()->UpdateParameter(BTConstant::IdleType, IDLE);
  // Stored as an end time, not a length: at timer 50 a draw of 3 keeps InIdleTime true until 53.
  _idleTime = GameUtils::GetTimer(true) + Between(Vitality(), "IdleNumberMin", "IdleNumberMax");
}

void CSIdleFunction::SetStroll() {
  if (!_owner) return;
  _owner->GetBTBase()->UpdateParameter(BTConstant::IdleType, STROLL);
  _strollTime = GameUtils::GetTimer(true) + Between(Vitality(), "WalkTimeMin", "WalkTimeMax");
}

}  // namespace fern
