/*
 * Turns gains in score, other values and population, and cuts in job time, into floating labels.
 * Each handler drops amounts below 1, takes a model and perhaps a view from TakeLabel, adds what
 * its kind needs, then queues the pair at the cell or dispatches it at once. With no idle view to
 * reuse, an empty one goes to the manager beside a new model.
 */
#include "hud/handlers/hud_label_handlers.h"

#include "activities/messages.h"
#include "config/data_center.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "hud/core/hud_view_base.h"
#include "hud/hud_manager.h"
#include "hud/messages.h"
#include "map/global_grid.h"
#include "sprites/base_sprite.h"
#include "sprites/graphics/sprite_mount_config.h"

namespace fern {
namespace {

constexpr uint8_t kScoreFromDrop = 3;
constexpr uint8_t kScoreFromActivity = 4;

// Looks the mount up by the article's Image text, passing the kind's default mount along. Callers
// add the result to a world position, so it is an offset and not a place.
Vec3 MountOf(int articleID, HUDType type) {
  return DataCenter::spriteMountConfig->GetSpriteMount(TableRow("table_article", articleID).Text("Image"),
                                                       HUDManager::GetHUDDefaultMount(type));
}

}  // namespace

HUDLabelHandlers::HUDLabelHandlers(HUDManager& owner) : HUDHandlers(owner) {
  subscriptions.Add(MSG_HUD_NOTIFYHUD_SCORE_ADD, {this, &HUDLabelHandlers::ScoreAddFunc});
  subscriptions.Add(MSG_ACTIVITY_GET_SCORE, {this, &HUDLabelHandlers::ActivityScoreAddFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_OTHERVALUE_ADD, {this, &HUDLabelHandlers::OtherValueAddFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_SPRITE_ADD, {this, &HUDLabelHandlers::PopulationAddFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_BUILDINGTIME_REDUCE, {this, &HUDLabelHandlers::ReduceBuilding_FellingTime});
}

void HUDLabelHandlers::ScoreAddFunc(int num, int articleID, Cell coord, uint8_t changedWay) {
  // Refusals come before TakeLabel, so a gain that shows nothing takes no idle view. An activity
  // level shows no label from this message.
  if (num < 1 || manager.LevelType() == GameConstants::GAME_LEVEL_TYPE_ACTIVITY) return;
  const auto [model, view] = TakeLabel(HUDType::IncreasePoints, num, GlobalGrid::ConvertCellToWorld(coord));
  model->scoreChangedWay = changedWay;
  // spriteID carries an article's ID here, not a sprite's. -1 means no article, and the label then
  // stays at the cell's position, as it does for a score that is not from a drop.
  model->spriteID = articleID;
  if (articleID != -1 && changedWay == kScoreFromDrop) model->pos += MountOf(articleID, model->hudType);
  manager.EnqueueData(coord, model, view);
}

void HUDLabelHandlers::ActivityScoreAddFunc(int activityID, int num, Cell coord, Vec3 /*screenPosition*/) {
  if (num < 1) return;
  const auto [model, view] = TakeLabel(HUDType::IncreaseActivityScore, num, GlobalGrid::ConvertCellToWorld(coord));
  // The message carries no way of scoring, so it is fixed here. The activity's ID travels as text
  // in userData_1.
  model->scoreChangedWay = kScoreFromActivity;
  model->progressArgs.userData_1 = std::to_string(activityID);
  manager.EnqueueData(coord, model, view);
}

void HUDLabelHandlers::OtherValueAddFunc(int64_t type, int num, int articleID, Cell coord) {
  if (num < 1) return;
  const auto [model, view] = TakeLabel(HUDType::IncreaseOtherValue, num, GlobalGrid::ConvertCellToWorld(coord));
  model->long_1 = type;
  // An ID of 1 or more names an article, whose mount offset is added; 0 or less leaves the label
  // at the cell's position.
  if (articleID >= 1) model->pos += MountOf(articleID, model->hudType);
  manager.EnqueueData(coord, model, view);
}

void HUDLabelHandlers::PopulationAddFunc(int num, Vec3 pos) {
  if (num < 1 || manager.LevelType() != GameConstants::GAME_LEVEL_TYPE_HOMELAND) return;
  const auto [model, view] = TakeLabel(HUDType::IncreasePopulation, num, pos);
  manager.DispatchHUDMSG(true, model, view);
}

void HUDLabelHandlers::ReduceBuilding_FellingTime(int num, int spriteId) {
  if (num < 1) return;
  const Ptr<BaseSprite> sprite = GetSprite(spriteId);
  // With no sprite there is no position to read, so the label is placed at the zero vector.
  const auto [model, view] = TakeLabel(HUDType::ReduceBuilding_FellingTime, num, sprite ? sprite->TransformPos() : Vec3(0));
  manager.DispatchHUDMSG(true, model, view);
}

// The kind is set in both cases: a reused model may still name another, and a new one names None.
// Callers read it back from the model to find the mount, so it must be set before they go on.
std::pair<Ptr<HUDModel>, Ptr<HUDViewBase>> HUDLabelHandlers::TakeLabel(HUDType type, int amount, Vec3 pos) const {
  const Ptr<HUDViewBase> view = manager.TakeIdleLabel();
  const Ptr<HUDModel> model = view ? view->HudModel() : Make<HUDModel>();
  model->hudType = type;
  model->progressArgs.currentNum = amount;
  model->pos = pos;
  return {model, view};
}

}  // namespace fern
