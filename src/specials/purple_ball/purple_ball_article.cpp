/*
 * Sets up a ball from its table_purpleball row, which supplies its picture, standby effect, AI and
 * function type. Init checks the record, runs the shared sprite set-up and then adds the effect.
 */
#include "specials/purple_ball/purple_ball_article.h"

#include "config/table_row.h"
#include "core/game_constants.h"
#include "sprites/data/purple_ball_sprite_data.h"
#include "sprites/graphics/sprite_graphic.h"

namespace fern {
namespace {

TableRow BallRow(int id) { return TableRow("table_purpleball", id); }

}  // namespace

// The cast gives null for another kind of record, which callers that dereference the result rely
// on not happening; Init enforces it.
Ptr<PurpleBallSpriteData> PurpleBallArticle::BallData() const { return Record().As<PurpleBallSpriteData>(); }

void PurpleBallArticle::Init(int spriteId, int64_t spriteType, const Ptr<BaseSpriteData>& data, bool isInitLevel) {
  // Checked before the base set-up, so a wrong record stops here.
  Require(data.As<PurpleBallSpriteData>().Get());
  AirySpriteAbs::Init(spriteId, spriteType, data, isInitLevel);
  LoadEffect(data->ID);
  // A ball always shows whole, whatever the ground under it.
  SetNormal(true);
}

void PurpleBallArticle::LoadEffect(int id) {
  const TableRow row = BallRow(id);
  // A row with no effect name adds nothing.
  if (const std::string effect = row.Text("StandbyEffect"); !effect.empty()) {
    AddEffect(effect, row.Text("StandbyEffectLocation"));
  }
}

std::string PurpleBallArticle::GetResName() const { return BallRow(TableID()).Text("StandbyImage"); }

void PurpleBallArticle::LoadResourceOver() {
  AirySpriteAbs::LoadResourceOver();
  // Set once the base class has finished loading, when the graphic is used.
  Graphic()->SetSortingLayer("BubbleLayer");
}

std::string PurpleBallArticle::AIConfig() const { return BallRow(TableID()).Text("AI"); }

int64_t PurpleBallArticle::GameSpriteType() const { return GameConstants::GAMEOBJECT_PURPLE_BALL; }

int64_t PurpleBallArticle::FunctionType() const { return BallRow(TableID()).Long("Type", 0); }

}  // namespace fern
