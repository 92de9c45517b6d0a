/*
 * Finds the work a creature held by the player could do on an article, and starts it once the
 * creature is set down. Check looks in the cell under the creature and only reports. Drop works
 * from the ID stored by SetDropSprite, which must therefore be called first.
 */
#include "ai/characters/character_orders.h"

#include "ai/characters/cs_drag_function.h"
#include "ai/characters/cs_drop_function.h"
#include "ai/tree/bt_concrete.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "map/global_grid.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/sprite_proxy.h"

namespace fern {

using namespace GameConstants;

void CSDragFunction::Init(ISprite& sprite) {
  _owner = dynamic_cast<CharacterSprite*>(&sprite);
  _spriteId = sprite.SpriteID();
}

// A preview: attack comes first, and the stamina it would cost is not asked.
int64_t CSDragFunction::Check(int& behind) const {
  behind = -1;
  const Ptr<TreasureProxy>& cells = GameServer::GetInstance().treasureProxy;
  if (!_owner || !cells) return -1;
  const Ptr<NormalArticle> article = cells->GetNormalArticle(GlobalGrid::ConvertWorldToCell(_owner->Position()));
  if (!article) return -1;
  // Set before the tests, so the caller learns which article lies below even when the answer is
  // -1.
  behind = article->SpriteID();
  // The answers are bits of the article's side, while Drop uses those of the creature's side; the
  // two are not interchangeable.
  if (article->CanBeAttacked(true) && _owner->HasFunction(CHARACTER_FUNCTION_ATTACK)) return ARTICLE_FUNCTION_BEATTACK;
  if (article->CanBeCollected(true) && _owner->HasFunction(CHARACTER_FUNCTION_COLLECT)) return ARTICLE_FUNCTION_COLLECT;
  if (article->CanBeBuilt(true) && _owner->HasFunction(CHARACTER_FUNCTION_BUILD)) return ARTICLE_FUNCTION_BUILD;
  return -1;
}

void CSDropFunction::Init(ISprite& sprite) { _owner = dynamic_cast<CharacterSprite*>(&sprite); }

// The job itself: gathering comes first, and the creature must be able to pay for it.
bool CSDropFunction::Drop() {
  if (_dropSpriteID < 0 || !_owner) return false;
  const Ptr<NormalArticle> article = GameServer::GetInstance().spriteProxy->GetSprite<NormalArticle>(_dropSpriteID);
  if (!article) return false;
  int64_t function = 0;
  if (article->CanBeCollected(true) && _owner->CanDoCollect()) {
    function = CHARACTER_FUNCTION_COLLECT;
  } else if (article->CanBeBuilt(true) && _owner->CanDoBuild()) {
    function = CHARACTER_FUNCTION_BUILD;
  } else if (article->CanBeAttacked(true) && _owner->CanDoAttack()) {
    function = CHARACTER_FUNCTION_ATTACK;
  } else {
    // An article that offers this creature no work still counts as dropped on; false is kept for a
    // missing ID, owner or article.
    return true;
  }
  // The target must be in place before the function starts, as DoFunction passes only the function
  // and the reason.
  CharacterOrders::SetExpectedTargetID(*_owner, function, _dropSpriteID);
  CharacterOrders::DoFunction(*_owner, function, DecisionReason::Opreation);
  return true;
}

}  // namespace fern
