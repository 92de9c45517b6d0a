/*
 * Runs the attacking side of a fight for one creature. A binding sets the target, MoveTarget tells
 * the creature where to walk, and repeated calls to Attack fire shots while a relation is in
 * progress and the target is within reach. The countdown between shots runs down in OnUpdate, so
 * Attack depends on regular updates. Init must come first, since it finds the owner, and after
 * OnDead there is no owner and Attack answers Error.
 */
#include "ai/combat/cs_attack_function.h"

#include "ai/characters/move_target_data.h"
#include "ai/combat/messages.h"
#include "ai/messages.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/sound/sound_manager.h"
#include "map/global_grid.h"
#include "sprites/animation/animation_helper.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

using namespace GameConstants;

// An id of -1 stands for no target and gives null, as does a missing proxy, so callers test just
// the result.
Ptr<BaseSprite> SpriteOf(int spriteId) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  return sprites && spriteId >= 0 ? sprites->GetSprite(spriteId) : nullptr;
}

Vec2 CellOf(const BaseSprite& sprite) { return GlobalGrid::ConvertWorldToCellInterpolated(sprite.Position()); }

bool FacesFront(int direction) {
  return direction == SPRITE_DIRECTION_DOWN || direction == SPRITE_DIRECTION_LEFT ||
         direction == SPRITE_DIRECTION_LEFTDOWN || direction == SPRITE_DIRECTION_RIGHTDOWN;
}

}  // namespace

// A sprite that is not a CharacterSprite leaves owner null, which the other methods check for
// before using it.
void CSAttackFunction::Init(ISprite& sprite) {
  owner = dynamic_cast<CharacterSprite*>(&sprite);
  exceptedTargetID = -1;
  targetID = -1;
  cd = 0;
  if (BTConcrete* tree = owner ? owner->GetBTBase() : nullptr) tree->UpdateParameter(BTConstant::CanAttack, true);
}

FunctionResultType CSAttackFunction::Attack() {
  if (!owner) return FunctionResultType::Error;
  const Ptr<AIActionRelationProxy>& relations = GameServer::GetInstance().aiRelationProxy;
  // The bond is checked before the reach, so a broken bond reads as Interrupted even when the
  // target has also gone; a target merely lost or out of reach reads as Done.
  if (!relations || relations->DoingCount(owner->SpriteID(), CHARACTER_FUNCTION_ATTACK) == 0) {
    return FunctionResultType::Interrupted;
  }
  if (!TargetInReach()) return FunctionResultType::Done;
  // The wait keeps the fight in progress without firing. With AtkSpeed 2 the next shot comes once
  // updates have taken 2 seconds off cd. The value is set afresh rather than added, so an
  // overshoot of 0.3 seconds is not carried into the next wait.
  if (cd > 0) return FunctionResultType::Doing;
  // The season pass lends no speed to attacks yet.
  cd = owner->TableData->AtkSpeed;
  Swing();
  return FunctionResultType::Doing;
}

bool CSAttackFunction::TargetInReach() const {
  const Ptr<BaseSprite> target = SpriteOf(targetID);
  // Distance is measured in cells between interpolated positions, in a straight line. An AtkDis of
  // 1.5 reaches a diagonal neighbour, about 1.41 cells away, but not a sprite two cells off.
  return target && glm::distance(CellOf(*target), CellOf(*owner)) <= owner->TableData->AtkDis;
}

void CSAttackFunction::Swing() {
  if (owner->IsType(SPRITE_CHARACTER_PERSON | SPRITE_CHARACTER_HERO)) owner->DoAnimation(ECharacterAnimations::Attack);
  if (const Ptr<BaseSprite> target = SpriteOf(targetID)) {
    Vec3 orientation;
    // The turn has to come before the shot is filled in, because the shot's delay below is chosen
    // by the direction the owner then faces.
    owner->SetDirection(owner->CalculateDirection(Vec3(CellOf(*owner), 0), Vec3(CellOf(*target), 0), orientation));
  }
  const CreatureTableData& row = *owner->TableData;
  BulletData shot;
  shot._bulletType = static_cast<BULLET_TYPE>(row.CombatEffect);
  shot._ownerSpriteId = owner->SpriteID();
  shot._mountName = row.CombatEffectLocation;
  shot.resName = row.AtkEffect;
  shot.hitSound = row.UnderattackSound;
  shot._speed = 3;
  shot._targetSpriteId = targetID;
  shot._damage = row.Atk;
  shot._delayAtkEffect = FacesFront(owner->Direction()) ? row.DelayAtkEffectFront : row.DelayAtkEffectBack;
  // The shot goes out as a message carrying the damage and the target's id; no health is changed
  // here.
  Notify(MSG_ATTACK_TAGET, shot);
  if (!row.AttackSound.empty()) SoundManager::GetInstance().PlayOneshotSound(row.AttackSound);
}

bool CSAttackFunction::MoveTarget(MoveTargetData& data) {
  // The defaults are written before the checks, so a false answer leaves -1 as sprite and distance
  // rather than values from an earlier call.
  data.SpriteID = -1;
  data.TargetPos = Vec3(0);
  data.Distance = -1;
  data.speed = owner ? owner->TableData->WalkSpeed : 0;
  const Ptr<BaseSprite> target = SpriteOf(targetID);
  if (!owner || !target) return false;
  data.SpriteID = targetID;
  data.TargetPos = owner->MoveToCell(target->Position());
  // A negative AtkDis becomes 0, which keeps it apart from the -1 that means no target.
  data.Distance = owner->TableData->AtkDis > 0 ? owner->TableData->AtkDis : 0;
  const BTConcrete* tree = owner->GetBTBase();
  // A mission that was allotted makes the creature run to its target; otherwise it walks.
  if (tree && tree->GetDoFunctionReason() == DecisionReason::MissionAlloc) data.speed = owner->TableData->RunSpeed;
  return true;
}

void CSAttackFunction::BindCA(int id, DecisionReason reason) {
  // The target is taken whatever the reason; the reason and the kind of target decide just whether
  // a sound plays.
  targetID = id;
  if (reason != DecisionReason::Opreation && reason != DecisionReason::MissionAlloc) return;
  const Ptr<BaseSprite> target = SpriteOf(id);
  if (target && target->IsType(GAMEOBJECT_SPRITE_ARTICLE)) {
    const std::string sound = TableRow("table_article", target->TableID()).Text("ActcofSound");
    if (!sound.empty()) SoundManager::GetInstance().PlayOneshotSound(sound);
  }
}

void CSAttackFunction::UnBindCA(int id) {
  // An id other than the current target is logged and ignored, so a late unbind for an earlier
  // target cannot clear the present one.
  if (id != targetID) {
    Logger::LogError(Logger::StrConcat("CSAttack UnBindCA : Target ID error: ", id));
    return;
  }
  targetID = -1;
}

void CSAttackFunction::TaskProgress(int, int, const ProgressArgs&, FunctionResultType res) {
  // The cost is taken once the fight is reported Done, not at each swing, so an interrupted fight
  // does not reach UseSP here.
  if (res == FunctionResultType::Done && owner) owner->UseSP(CHARACTER_FUNCTION_ATTACK);
}

bool CSAttackFunction::CanDoAttack() const {
  // The function bit has to be set for any kind of creature. After that a person or hero must be
  // able to pay AttackExpend, where an exact match is enough, a monster pays nothing, and other
  // types are refused.
  if (!owner || (owner->ArticleFunction & CHARACTER_FUNCTION_ATTACK) <= 0) return false;
  if (owner->IsType(SPRITE_CHARACTER_PERSON | SPRITE_CHARACTER_HERO)) {
    return owner->CharacterData->SP >= owner->TableData->AttackExpend;
  }
  return owner->IsType(SPRITE_CHARACTER_MONSTER);
}

void CSAttackFunction::Interrupt() {
  const Ptr<BaseSprite> target = SpriteOf(targetID);
  // Without a target there is no bond to undo. targetID is left as it is here; UnBindCA is what
  // clears it.
  if (!owner || !target) return;
  const int64_t targetFunction =
      target->IsType(GAMEOBJECT_SPRITE_ARTICLE) ? ARTICLE_FUNCTION_BEATTACK : CHARACTER_FUNCTION_BEATTACK;
  Notify(MSG_UNBIND_CHARACTER_ARTICLE, owner->SpriteID(), CHARACTER_FUNCTION_ATTACK, targetID, targetFunction);
}

void CSAttackFunction::OnDead() {
  // Interrupt needs the owner's id for its message, so the owner may be dropped only afterwards.
  Interrupt();
  owner = nullptr;
}

}  // namespace fern
