/*
 * Takes creatures into houses and out again, either for a sleep that refills stamina or for a stay
 * that lasts until leave is given. Both classes follow one course: BindCA records the house,
 * MoveTarget leads to it, ReadyCA hides the creature and UnBindCA brings it back into view. Sleep
 * takes its result from the house through TaskProgress, whereas Stay asks for leave on each call.
 */
#include "ai/characters/cs_sleep_function.h"

#include "ai/characters/messages.h"
#include "ai/characters/move_target_data.h"
#include "ai/messages.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

using namespace GameConstants;

Ptr<BaseSprite> SpriteOf(int id) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  // A negative ID stands for no sprite and is not looked up.
  return id >= 0 && sprites ? sprites->GetSprite(id) : nullptr;
}

// The way to a house is to its door, not beside it.
bool HouseTarget(const CharacterSprite* owner, int house, MoveTargetData& data) {
  // Filled with neutral values before the checks, so a false return leaves nothing from an earlier
  // walk in the data.
  data.SpriteID = -1;
  data.TargetPos = Vec3(0);
  data.Distance = 0;
  data.speed = owner ? owner->TableData->WalkSpeed : 0;
  const Ptr<BaseSprite> home = SpriteOf(house);
  if (!owner || !home) return false;
  data.SpriteID = house;
  data.TargetPos = home->Position();
  return true;
}

void ComeOut(CharacterSprite& creature, int house) {
  creature.Show();
  // If the house has gone, the creature is still shown and merely keeps its position.
  if (const Ptr<BaseSprite> home = SpriteOf(house)) creature.LogicPosition().position.SetData(home->Position());
}

}  // namespace

void CSSleepFunction::Init(ISprite& sprite) {
  isSleeping = false;
  exceptedTargetID = -1;
  owner = dynamic_cast<CharacterSprite*>(&sprite);
  targetID = -1;
}

void CSSleepFunction::Clear() {
  isSleeping = false;
  targetID = -1;
}

bool CSSleepFunction::TryGetHome(int& normalArticleID) {
  normalArticleID = -1;
  // The callback writes the answer here, and it is read straight after Notify, so it has to arrive
  // before Notify returns. The reset makes a missing answer read as no home rather than as the
  // home of an earlier call.
  tempGetHome = -1;
  Notify(MSG_CS_TRY_GET_BEST_REST_HOME, Action<bool, int>(this, [this](bool, int home) { tempGetHome = home; }));
  normalArticleID = tempGetHome;
  return normalArticleID != -1;
}

bool CSSleepFunction::MoveTarget(MoveTargetData& data) { return HouseTarget(owner, targetID, data); }

void CSSleepFunction::BindCA(int id, DecisionReason) {
  targetID = id;
  // The walk to the house already counts as Doing, so an unbind on the way turns the result into
  // Interrupted.
  result = FunctionResultType::Doing;
}

void CSSleepFunction::ReadyCA(int id) {
  if (!Binds(id, "CSSleep ReadyCA : ID error:")) return;
  isSleeping = true;
  if (owner) owner->Stealth();
  result = FunctionResultType::Doing;
  if (owner) Notify(MSG_CS_SLEEP_READY, owner->SpriteID(), id);
}

void CSSleepFunction::UnBindCA(int id) {
  if (id != targetID) {
    Logger::LogError(Logger::StrConcat("CSSleep UnBindCA : Target ID error : ", id));
    return;
  }
  // Only an unfinished sleep becomes Interrupted; a Done stored by TaskProgress outlives the
  // unbinding.
  if (result == FunctionResultType::Doing) result = FunctionResultType::Interrupted;
  if (!isSleeping) return;
  targetID = -1;
  isSleeping = false;
  // Uses id, as targetID has been reset by now.
  if (owner) ComeOut(*owner, id);
}

void CSSleepFunction::TaskProgress(int, int, const ProgressArgs&, FunctionResultType res) {
  result = res;
  // Stamina is set to the row's full value, not added to: with 20 in the row, 3 becomes 20. Other
  // results leave it alone.
  if (res == FunctionResultType::Done && owner) owner->SetSP(owner->TableData->SP);
}

void CSSleepFunction::Interrupt() {
  if (targetID == -1 || !owner) return;
  Notify(MSG_UNBIND_CHARACTER_ARTICLE, owner->SpriteID(), CHARACTER_FUNCTION_SLEEP, targetID, ARTICLE_FUNCTION_SLEEP);
}

void CSSleepFunction::OnDead() {
  // Has to run while owner is still set, or it would return without releasing the house.
  Interrupt();
  owner = nullptr;
}

void CSStayHomeFunction::Init(ISprite& sprite) {
  isAtHouse = false;
  exceptedTargetID = -1;
  owner = dynamic_cast<CharacterSprite*>(&sprite);
  targetID = -1;
  if (owner) owner->GetBTBase()->UpdateParameter(BTConstant::CanStayHome, true);
}

FunctionResultType CSStayHomeFunction::Stay() {
  const Ptr<AIActionRelationProxy>& relations = GameServer::GetInstance().aiRelationProxy;
  // With no relation left under this function there is no house to wait in, and nothing to unbind
  // either.
  if (!owner || !relations || relations->TotalCount(owner->SpriteID(), CHARACTER_FUNCTION_STAY_HOME) < 1) {
    return FunctionResultType::Interrupted;
  }
  // Staying is the default: only OnDecided(true) changes it, so without an answer the creature
  // waits and asks again on the next call.
  shouldOut = false;
  Notify(MSG_CSM_TRY_GET_OUT_HOME_MISSION, owner->SpriteID(), Action<bool>(this, &CSStayHomeFunction::OnDecided));
  if (!shouldOut) return FunctionResultType::Doing;
  // targetID must still name the house here, since UnBindCA accepts only a matching ID.
  Notify(MSG_UNBIND_CHARACTER_ARTICLE, owner->SpriteID(), CHARACTER_FUNCTION_STAY_HOME, targetID,
         ARTICLE_FUNCTION_STAY_HOME);
  return FunctionResultType::Done;
}

bool CSStayHomeFunction::MoveTarget(MoveTargetData& data) { return HouseTarget(owner, targetID, data); }

void CSStayHomeFunction::BindCA(int id, DecisionReason) { targetID = id; }

void CSStayHomeFunction::ReadyCA(int id) {
  if (!Binds(id, "CSStayHome ReadyCA : ID error:")) return;
  isAtHouse = true;
  if (owner) owner->Stealth();
}

void CSStayHomeFunction::UnBindCA(int id) {
  if (id != targetID) {
    Logger::LogError(Logger::StrConcat("CSStayHome UnBindCA : Target ID error : ", id));
    return;
  }
  targetID = -1;
  // A creature unbound on its way was not hidden yet, so it stays where it is instead of jumping
  // to the house.
  if (isAtHouse && owner) ComeOut(*owner, id);
  isAtHouse = false;
}

void CSStayHomeFunction::Interrupt() {
  if (targetID == -1 || !owner) return;
  Notify(MSG_UNBIND_CHARACTER_ARTICLE, owner->SpriteID(), CHARACTER_FUNCTION_STAY_HOME, targetID,
         ARTICLE_FUNCTION_STAY_HOME);
}

void CSStayHomeFunction::OnDead() {
  Interrupt();
  owner = nullptr;
}

}  // namespace fern
