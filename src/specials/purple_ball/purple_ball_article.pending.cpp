/*
 * Gives the ball an empty AI config and function type 0, while its sprite type stays
 * GAMEOBJECT_PURPLE_BALL.
 */
#include "specials/purple_ball/purple_ball_article.h"

#include "core/game_constants.h"

namespace fern {

std::string PurpleBallArticle::AIConfig() const { return {}; }

int64_t PurpleBallArticle::GameSpriteType() const { return GameConstants::GAMEOBJECT_PURPLE_BALL; }

int64_t PurpleBallArticle::FunctionType() const { return 0; }

}  // namespace fern
