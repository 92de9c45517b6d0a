/*
 * Answers three type queries of the balloon with constants: its game type, an empty configuration
 * name and zero.
 */
#include "specials/air_balloon/air_balloon_article.h"

#include "core/game_constants.h"

namespace fern {

std::string AirBalloonArticle::AIConfig() const { return {}; }

int64_t AirBalloonArticle::GameSpriteType() const { return GameConstants::GAMEOBJECT_AIR_BALLOON; }

int64_t AirBalloonArticle::FunctionType() const { return 0; }

}  // namespace fern
