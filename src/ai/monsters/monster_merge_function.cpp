/*
 * Times a monster's merge cool-down, answers whether it can be taken as a partner, and marks a
 * monster that has been taken. The two classes meet through the behaviour tree's parameters:
 * BindCA and UnBindCA of the second set and clear PreBeMerge, which CanBeToMerge of the first
 * reads. The cool-down is kept as an end time on the GetTimer(true) clock.
 */
#include "ai/monsters/monster_merge_function.h"

#include "ai/messages.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/util/game_utils.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"

namespace fern {
namespace {

using namespace GameConstants;

}  // namespace

void MonsterMergeFunction::Init(ISprite& sprite) {
  characterSprite = &Require(dynamic_cast<CharacterSprite*>(&sprite));
  _cdTime = -1;
}

void MonsterMergeFunction::OnUpdate(float) {
  // A negative _cdTime means not started, so a new monster first waits out a whole MergeCD,
  // counted from this update.
  if (_cdTime < 0) ResetCD();
  if (BTConcrete* tree = characterSprite->GetBTBase()) tree->UpdateParameter(BTConstant::MonsterMergeCD, InCD());
}

// With the timer at 50 and a MergeCD of 30, InCD holds until 80. CanMerge is set at the start of
// the wait, not at its end; MonsterMergeCD carries the wait itself.
void MonsterMergeFunction::ResetCD() {
  _cdTime = GameUtils::GetTimer(true) + static_cast<float>(characterSprite->TableData->MergeCD);
  if (BTConcrete* tree = characterSprite->GetBTBase()) tree->UpdateParameter(BTConstant::CanMerge, true);
}

bool MonsterMergeFunction::InCD() const { return _cdTime > GameUtils::GetTimer(true); }

bool MonsterMergeFunction::CanBeToMerge() const {
  if (!characterSprite || !characterSprite->TableData->CanMerge) return false;
  const BTConcrete* tree = characterSprite->GetBTBase();
  if (!tree) return false;
  bool partner = false;
  tree->GetParameterValue(BTConstant::PreBeMerge, partner);
  int64_t doing = -1;
  tree->GetParameterValue(BTConstant::DoFunction, doing);
  return !partner && doing != MONSTER_FUNCTION_MERGER && !InCD();
}

void MonsterMergeFunction::Interrupt() {
  if (characterSprite) Notify(MSG_CHARACTER_UNBIND_ALL, characterSprite->SpriteID());
}

void MonsterPreBeMergeFunction::Init(ISprite& sprite) {
  characterSprite = &Require(dynamic_cast<CharacterSprite*>(&sprite));
  _targetList.clear();
}

void MonsterPreBeMergeFunction::BindCA(int, DecisionReason) {
  if (BTConcrete* tree = characterSprite->GetBTBase()) tree->UpdateParameter(BTConstant::PreBeMerge, true);
}

void MonsterPreBeMergeFunction::UnBindCA(int) {
  if (BTConcrete* tree = characterSprite->GetBTBase()) tree->UpdateParameter(BTConstant::PreBeMerge, false);
}

void MonsterPreBeMergeFunction::Interrupt() {
  const Ptr<AIActionRelationProxy>& relations = GameServer::GetInstance().aiRelationProxy;
  if (!characterSprite || !relations) return;
  const int self = characterSprite->SpriteID();
  const std::vector<RelationItem> partners = relations->GetMissionRelation(self, MONSTER_FUNCTION_PRE_BE_MERGER);
  // Walks a local list from the back, so unbinding can't disturb the loop; testing before the
  // decrement keeps the unsigned index from wrapping on an empty list.
  for (size_t i = partners.size(); i-- > 0;) {
    Notify(MSG_UNBIND_CHARACTER_ARTICLE, self, MONSTER_FUNCTION_PRE_BE_MERGER, partners[i].SpriteId,
           partners[i].FunctionType);
  }
}

}  // namespace fern
