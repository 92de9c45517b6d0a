/*
 * Lists the balloon's own fields after those of the base, each under its save key. The keys are
 * independent of the member names.
 */
#include "sprites/data/air_balloon_sprite_data.h"

namespace fern {

void AirBalloonSpriteData::ListFields(FieldList& fields) {
  BaseSpriteData::ListFields(fields);
  fields.Add("_startPosition", StartPosition);
  fields.Add("_moveState", MoveState);
  fields.Add("articleId", ArticleId);
  fields.Add("playAdsTimes", PlayAdsTimes);
  fields.Add("_readyDrop", ReadyDrop);
  fields.Add("_numberGenerated", NumberGenerated);
}

}  // namespace fern
