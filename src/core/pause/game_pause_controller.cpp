/*
 * Turns separate requests for a pause into one on-or-off message. Both trigger messages lead to
 * OnTriggerPause, which notes the request in the history and then adds it to dataList or removes
 * it. The game counts as paused while that list has entries, so overlapping requests from several
 * sources cause one pause and one resume. Update withdraws requests for views that are no longer
 * open.
 */
#include "core/pause/game_pause_controller.h"

#include <algorithm>
#include <ranges>

#include "ads_analytics/crashlytics_init.h"
#include "core/logger.h"
#include "core/messages.h"
#include "platform/app/clock.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr float kViewCheckSeconds = 3;

}  // namespace

GamePauseController::GamePauseController() { Init(); }

void GamePauseController::Init() {
  dataList.clear();
  historyDataList.clear();
  RegisterEvent();
}

void GamePauseController::RegisterEvent() {
  // Cleared first so that a second Init does not subscribe the handlers twice.
  subscriptions.Clear();
  subscriptions.Add(MSG_GAME_TRIGGER_PAUSE, {this, &GamePauseController::OnTriggerOtherPause});
  subscriptions.Add(MSG_GAME_TRIGGER_UI_PAUSE, {this, &GamePauseController::OnTriggerUIPause});
  subscriptions.Add(MSG_SYSTEM_PAUSE_HISTORY, {this, &GamePauseController::History});
}

void GamePauseController::Update() {
  const auto now = static_cast<float>(platform::Clock::RealTimeSinceStartup());
  if (now - lastTime < kViewCheckSeconds) return;
  lastTime = now;
  // Walks a copy, because Remove erases from dataList and its message may lead listeners to send
  // new requests.
  const std::vector<PauseData> requests = dataList;
  for (const PauseData& request : std::views::reverse(requests)) {
    if (request.Type == PauseType::UI && !UIManager::GetInstance().PanelIsOpen(request.Msg)) Remove(request.Msg);
  }
}

void GamePauseController::Release() {
  subscriptions.Clear();
  if (dataList.empty()) return;
  dataList.clear();
  Notify(MSG_GAME_PAUSE, false);
}

void GamePauseController::OnTriggerOtherPause(bool value, const std::string& msg) {
  OnTriggerPause({value, msg, PauseType::OTHER});
}

void GamePauseController::OnTriggerUIPause(bool value, const std::string& msg) {
  OnTriggerPause({value, msg, PauseType::UI});
}

void GamePauseController::OnTriggerPause(const PauseData& data) {
  historyDataList.push_back(
      Format("PauseController:{0}_{1}\nin frame {2}\n", data.Msg, data.Value, platform::Clock::FrameCount()));
  if (data.Value) {
    AddData(data);
  } else {
    Remove(data.Msg);
  }
}

void GamePauseController::AddData(const PauseData& data) {
  dataList.push_back(data);
  if (dataList.size() == 1) Notify(MSG_GAME_PAUSE, true);
}

void GamePauseController::Remove(std::string_view panelName) {
  // Matches by name alone and takes one entry, so a source that asked twice must withdraw twice.
  // An unknown name changes nothing.
  const auto oldest = std::ranges::find(dataList, panelName, &PauseData::Msg);
  if (oldest == dataList.end()) return;
  dataList.erase(oldest);
  if (dataList.empty()) Notify(MSG_GAME_PAUSE, false);
}

void GamePauseController::History() const {
  std::string whole;
  for (const std::string& text : historyDataList) {
    Logger::LogError(text);
    whole += "\n\n" + text;
  }
  CrashlyticsInit::Log(whole);
}

}  // namespace fern
