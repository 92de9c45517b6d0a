#include "specials/thunder/na_be_thunder_adhere_function.h"

#include "ai/functions/ai_instance.h"
#include "ai/messages.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "core/game_constants.h"
#include "core/game_lookups.h"
#include "core/game_server.h"
#include "sprites/base_sprite.h"

namespace fern {

using namespace GameConstants;

void NABeThunderAdhereFunction::Init(ISprite& sprite) {
  _iAiInstance = dynamic_cast<IAIInstance*>(&sprite);
  _sprite = dynamic_cast<BaseSprite*>(&sprite);
}

int NABeThunderAdhereFunction::CloudCount() const {
  const Ptr<AIActionRelationProxy>& relations = GameServer::GetInstance().aiRelationProxy;
  return relations && _sprite ? relations->DoingCount(_sprite->SpriteID(), ARTICLE_FUNCTION_BE_THUNDER_MOUNT) : 0;
}

// The count changes only with the relations, which are looked at again only then.
void NABeThunderAdhereFunction::OnUpdate(float) {
  BTConcrete* tree = _iAiInstance ? _iAiInstance->GetBTBase() : nullptr;
  if (!tree) return;
  const Ptr<AIActionRelationProxy>& relations = GameServer::GetInstance().aiRelationProxy;
  const uint64_t relationChanges = relations ? relations->Changes() : 0;
  if (counted.Holds(*tree, relationChanges)) return;
  tree->UpdateParameter(BTConstant::BeThunderAdhereCount, CloudCount());
  counted.Wrote(*tree, relationChanges);
}

// An update writes the count only where the tree holds another (a write of the same value is no change), so it
// changes nothing for as long as the tree holds that count: until the tree's parameters or the sprite's relations
// change. Without a tree it does nothing at all.
bool NABeThunderAdhereFunction::Settled() const {
  const BTConcrete* tree = _iAiInstance ? _iAiInstance->GetBTBase() : nullptr;
  if (!tree) return true;
  const Ptr<AIActionRelationProxy>& relations = GameServer::GetInstance().aiRelationProxy;
  if (counted.Holds(*tree, relations ? relations->Changes() : 0)) return true;
  int held = 0;
  return tree->GetParameterValue(BTConstant::BeThunderAdhereCount, held) && held == CloudCount();
}

bool NABeThunderAdhereFunction::IsBinderNotLimit(bool) { return CloudCount() < 1; }

// Collectors, builders, attackers and thieves leave at once; sleepers and those who stay home leave only while still
// on their way.
void NABeThunderAdhereFunction::BindCA(int, DecisionReason) {
  if (!_sprite) return;
  Notify(MSG_ARTICLE_UNBIND, _sprite->SpriteID(), THUNDER_ADHERE_ARTICLE_STOP_FUNCTION_DIC,
         THUNDER_ADHERE_ARTICLE_STOP_NOT_READY_FUNCTION_DIC);
}

void NABeThunderAdhereFunction::Interrupt() {
  const Ptr<AIActionRelationProxy>& relations = GameServer::GetInstance().aiRelationProxy;
  if (!relations || !_sprite) return;
  const int article = _sprite->SpriteID();
  const std::vector<RelationItem> partners = relations->GetMissionRelation(article, ARTICLE_FUNCTION_BE_THUNDER_MOUNT);
  for (auto item = partners.rbegin(); item != partners.rend(); ++item) {
    Notify(MSG_UNBIND_CHARACTER_ARTICLE, article, ARTICLE_FUNCTION_BE_THUNDER_MOUNT, item->SpriteId,
           item->FunctionType);
  }
}

}  // namespace fern
