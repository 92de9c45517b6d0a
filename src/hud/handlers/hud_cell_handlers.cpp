/*
 * Turns messages about map cells and fixed places into models and asks the manager to show or hide
 * them. Treatment, pollution and the tip on a Serious cell go through ModelAt, which hands back
 * the live model when the cell already has a widget of that kind, so repeated messages update it
 * and values not written again carry over. TextSign makes a new model for each message, while
 * CloudShow fills the model of a view fetched by ID.
 */
#include "hud/handlers/hud_cell_handlers.h"

#include "config/localization.h"
#include "hud/core/hud_view_base.h"
#include "hud/hud_manager.h"
#include "hud/messages.h"
#include "level/messages.h"
#include "map/cell_proxy.h"
#include "map/clouds/cloud_show_table_data.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "map/scene_manager.h"

namespace fern {

HUDCellHandlers::HUDCellHandlers(HUDManager& owner) : HUDHandlers(owner) {
  subscriptions.Add(MSG_GAME_CLICKMAP, {this, &HUDCellHandlers::ClickMapFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_TREAT, {this, &HUDCellHandlers::TreatFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_POLLUTE, {this, &HUDCellHandlers::PolluteFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_POLLUTE_BREAK, {this, &HUDCellHandlers::PolluteBreakFunc});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_TEXT_SIGN, {this, &HUDCellHandlers::TextSign});
  subscriptions.Add(MSG_HUD_NOTIFY_CLOUDSHOW, {this, &HUDCellHandlers::CloudShow});
}

void HUDCellHandlers::ClickMapFunc(Cell coord, const Ptr<CellProxy>& cellModel) {
  if (!cellModel) return;
  // Infection is looked at before the state, so an infected cell gets the treatment widget even
  // when it is Serious. The 0 is an increase of nothing: the click shows how far the cure has come
  // without adding to it.
  if (cellModel->IsInfected()) return Notify(MSG_HUD_NOTIFYHUD_TREAT, coord, 0);
  if (cellModel->State() != CellState::Serious) return;
  const auto model = ModelAt(coord, HUDType::SeriousCellTips);
  model->hideCountdown = HUDModel::COMMON_HIDE_TIME_PURETEXT;
  model->descKey = "超级死地内容";
  model->desc = Localize(model->descKey);
  Request(true, model);
}

void HUDCellHandlers::TreatFunc(Cell coord, int cureValue) {
  const Ptr<CellProxy> cell = manager.Scene() ? manager.Scene()->mapProxy->GetCellModel(coord) : nullptr;
  if (!cell) return;
  const auto model = ModelAt(coord, HUDType::Treating);
  // Only a widget being opened takes its starting amount from the cell. For one already there,
  // currentNum and the countdown stay as its model holds them, and just the increase and the total
  // are written.
  if (!HasHUD(coord, HUDType::Treating)) {
    model->hideCountdown = HUDModel::COMMON_HIDE_TIME_PURETEXT;
    model->progressArgs.currentNum = cell->initialCureOfShow;
  }
  model->progressArgs.increaseNum = cureValue;
  model->progressArgs.totalNum = cell->TotalCure();
  Request(true, model);
}

void HUDCellHandlers::PolluteFunc(Cell coord, float progress) {
  const auto model = ModelAt(coord, HUDType::Pollute);
  model->progressArgs.progress = progress;
  // Progress from 0 up to, but not including, 1 asks to show: 0.4 shows, while 1 and -1 both hide.
  Request(progress >= 0 && progress < 1, model);
}

void HUDCellHandlers::PolluteBreakFunc(Cell coord) {
  // HideHUDView is given just the cell, so the kind is checked first. Without that, a break would
  // hide a widget of another kind standing there.
  if (HasHUD(coord, HUDType::Pollute)) manager.HideHUDView(coord);
}

void HUDCellHandlers::TextSign(const std::string& key, Vec3 pos) {
  const auto model = Make<HUDModel>(HUDType::TextSign);
  model->descKey = key;
  model->pos = pos;
  Request(true, model);
}

void HUDCellHandlers::CloudShow(bool show, const CloudShowTableData& tableData) {
  const Ptr<HUDViewBase> view = manager.GetCloudShowView(tableData.id);
  if (!view) return;
  const auto model = view->HudModel();
  model->int_1 = tableData.id;
  model->string_1 = tableData.resource;
  model->vector2_1 = tableData.rectSize;
  model->pos = Vec3(tableData.position, 0);
  model->bool_1 = tableData.isFloatUpAndDown;
  model->vector2_2 = tableData.effectPosition;
  model->string_2 = tableData.effect;
  model->string_3 = tableData.unlockEffect;
  model->float_1 = tableData.effectZoom;
  model->bool_2 = tableData.isShowHeroicPyhsical;
  model->vector2_3 = tableData.heroicPhysicalPos;
  model->bool_3 = tableData.isShowHomePopulation;
  model->vector2_4 = tableData.homePopulationPos;
  // int_2 has room for one population figure. The hide condition comes first, and the show
  // condition counts only when the hide condition is not by population.
  if (tableData.hideConditionType == CloudShowTableData::eHideConditionType::MinPopulation) {
    model->int_2 = tableData.hideConditionArgs1;
  } else if (tableData.showConditionType == CloudShowTableData::eShowConditionType::MinPopulation) {
    model->int_2 = tableData.showConditionArg1;
  }
  manager.DispatchHUDMSG(show, model, view);
}

bool HUDCellHandlers::HasHUD(Cell coord, HUDType type) const {
  const Ptr<HUDViewBase> hud = manager.GetHUDAtCell(coord);
  return hud && hud->Kind() == type;
}

Ptr<HUDModel> HUDCellHandlers::ModelAt(Cell coord, HUDType type) const {
  // HasHUD has just found a widget here, so the result needs no check. The model is shared with
  // that widget, not copied.
  if (HasHUD(coord, type)) return manager.GetHUDAtCell(coord)->HudModel();
  const auto model = Make<HUDModel>(type);
  model->coord = coord;
  return model;
}

}  // namespace fern
