/*
 * Stores the id of a double-clicked furnishing in the character's tree, where the double-click
 * condition and the response sub-tree look it up. A newer click overwrites an unanswered one.
 */
#include "ai/renovation/biology_respond_article_double_click_function.h"

#include "ai/functions/ai_instance.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "core/game_constants.h"
#include "sprites/i_sprite.h"

namespace fern {

void BiologyRespondArticleDoubleClickFunction::Init(ISprite& sprite) {
  _abBiologyRenovationSprite = dynamic_cast<IAIInstance*>(&sprite);
}

void BiologyRespondArticleDoubleClickFunction::ReceiveSpriteDoubleClick(int64_t spriteType, int spriteId) {
  // The type is tested as a bit mask, so other bits may be set too.
  if ((spriteType & GameConstants::GAMEOBJECT_SPRITE_RENOVATION_ARTICLE) == 0 || !_abBiologyRenovationSprite) return;
  if (BTConcrete* tree = _abBiologyRenovationSprite->GetBTBase()) {
    tree->UpdateParameter(BTDecorateConstant::DoubleClickSpriteID, spriteId);
  }
}

}  // namespace fern
