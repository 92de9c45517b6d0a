/*
 * Passes gestures on to whatever Played() gives, and turns a request for another level into the
 * values that open a way out of the mode. LeaveForLevel stores the level's id at once and its Type
 * when the main view's exit calls back; the guards in PlayableState need both. CurrentLeadsTo puts
 * the question of LeadsTo to the running mode, and StayForLevel tells the player when the answer
 * is no.
 */
#include "core/states/map_mode.h"

#include "base/parse.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "core/logger.h"
#include "core/messages.h"
#include "core/states/game_control.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

int MapMode::LevelType(int levelId) {
  return TryParseInt(TableDatas::GetDataLevel(levelId, "Type").value_or("")).value_or(0);
}

void MapMode::LeaveForLevel(int levelId, float wait) {
  // The id alone opens no route, as IsOpen also matches the Type against the target. The callback
  // reads the id from the requests, so if a second call replaces it meanwhile, the Type still
  // belongs to the stored id.
  requests.toLevelId = levelId;
  UIManager::GetInstance().VirtualMainViewExit({this, [this] { requests.toLevelType = LevelType(requests.toLevelId); }},
                                               wait);
  Notify(MSG_UI_OPEN_CUT_SCENE_VIEW);
}

bool MapMode::LeadsTo(int) const { return true; }

bool MapMode::CurrentLeadsTo(int levelId) {
  const Ref<GameControl> game = GameControl::Self();
  const auto* mode = game ? dynamic_cast<const MapMode*>(game->CurrentState().Get()) : nullptr;
  // No game, no state and a state of another kind all end as a null mode, so false comes only from
  // a map mode that refuses.
  return !mode || mode->LeadsTo(levelId);
}

void MapMode::StayForLevel(int levelId) {
  Logger::LogWarning(Format("MapMode: no way from here to level {0}, so the map stays", levelId));
  const std::string name(TableDatas::GetDataLevel(levelId, "NameKey").value_or(""));
  // The warning is logged either way; the tip is built around the name and is left out without
  // one.
  if (name.empty()) return;
  UICommonTools::GetInstance().ShowCommonTips(Localize("地图卡片文字key12", Localize(name)));
}

void MapMode::OnGestureBeginPinch(float distance) {
  // Played() is asked anew for each gesture and a null drops it, so the end of a pinch can reach
  // another receiver than its beginning did.
  if (IGameInput* played = Played()) played->OnGestureBeginPinch(distance);
}
void MapMode::OnGesturePinch(float distance) {
  if (IGameInput* played = Played()) played->OnGesturePinch(distance);
}
void MapMode::OnGestureEndPinch(float distance) {
  if (IGameInput* played = Played()) played->OnGestureEndPinch(distance);
}
void MapMode::OnGestureClick(platform::Node* touched, Vec2 position) {
  if (IGameInput* played = Played()) played->OnGestureClick(touched, position);
}
void MapMode::OnGestureDoubleClick(platform::Node* touched, Vec2 position) {
  if (IGameInput* played = Played()) played->OnGestureDoubleClick(touched, position);
}
void MapMode::OnGestureDrag(platform::Node* touched, Vec2 position, Vec2 delta) {
  if (IGameInput* played = Played()) played->OnGestureDrag(touched, position, delta);
}
void MapMode::OnGestureDragEnd(platform::Node* touched, Vec2 position) {
  if (IGameInput* played = Played()) played->OnGestureDragEnd(touched, position);
}
void MapMode::OnGestureDown(platform::Node* touched, Vec2 position) {
  if (IGameInput* played = Played()) played->OnGestureDown(touched, position);
}
void MapMode::OnGestureUp(platform::Node* touched, Vec2 position) {
  if (IGameInput* played = Played()) played->OnGestureUp(touched, position);
}
void MapMode::OnGestureLongPress(platform::Node* touched, Vec2 position) {
  if (IGameInput* played = Played()) played->OnGestureLongPress(touched, position);
}

}  // namespace fern
