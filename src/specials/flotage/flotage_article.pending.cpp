/*
 * Answers with constants alone, whatever the flotage's record, its row of the table or its state.
 */
#include "specials/flotage/flotage_article.h"

#include "core/game_constants.h"

namespace fern {

std::string FlotageArticle::AIConfig() const { return {}; }

int64_t FlotageArticle::GameSpriteType() const { return GameConstants::GAMEOBJECT_SPRITE_SCENE_INTERACTIVE; }

int64_t FlotageArticle::FunctionType() const { return 0; }

}  // namespace fern
