#include "homeland/renovation/renovation_event.h"

#include "ads_analytics/bi_event_helper.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/messages.h"
#include "homeland/messages.h"
#include "homeland/renovation/renovation_persist_controller.h"
#include "homeland/renovation/schedule_proxy.h"
#include "homeland/renovation/story_logic.h"
#include "map/search/route_logic.h"
#include "outpost/signal_type.h"
#include "persistence/storage_manager.h"
#include "platform/draw/camera.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

void RenovationEvent::BindEvent() {
  subscriptions.Add(MSG_RENOVATION_PLAY_STORY, {this, &RenovationEvent::PlayStory});
  subscriptions.Add(MSG_RENOVATION_PLOT_JUMP_EVENT, {this, &RenovationEvent::SkipStory});
  subscriptions.Add(MSG_RENOVATION_RESUME_STORY, {this, &RenovationEvent::ResumeStory});
  subscriptions.Add(MSG_RENOVATION_CANCLE_STORY, {this, &RenovationEvent::CancelStory});
  subscriptions.Add(MSG_RENOVATION_PATH_FIND, {this, &RenovationEvent::PathFind});
  subscriptions.Add(MSG_RENOVATION_PATH_POSITION, {this, &RenovationEvent::PathPosition});
  subscriptions.Add(MSG_RENOVATION_CAST_SIGNAL, {this, &RenovationEvent::OnReceiveSignal});
  subscriptions.Add(MSG_SYSTEM_QUIT, {this, &RenovationEvent::OnSystemQuit});
  subscriptions.Add(MSG_SYSTEM_PAUSE, {this, &RenovationEvent::OnSystemPause});
  subscriptions.Add(MSG_GAME_LOGOUT, {this, [](bool) { Logger::Log("RenovationEvent OnGameLogout"); }});
}

void RenovationEvent::OnSystemQuit() {
  if (!DataController) return;
  DataController->SyncData();
  StorageManager::GetInstance().SaveLevelOri(levelId, false);
}

void RenovationEvent::OnSystemPause(bool pause, int64_t) {
  if (pause && DataController) DataController->SyncData();
}

void RenovationEvent::EnableGesture(bool enabled) { Notify(MSG_RENOVATION_GESTURE_ENABLE, enabled); }

void RenovationEvent::PlayStory(const std::string& name) {
  if (name.empty() || name == "-1") return Logger::LogError("Invalid Story Name ", name);
  if (story) story->Play(name);
  EnableSceneCamera(false);
  Notify(MSG_Renovation_ON_PLAY_STORY, name);
  EnableGesture(false);
}

void RenovationEvent::SkipStory() {
  if (!story || !story->Skip()) return;
  BIEventHelper::SendEvent("story_skip", {{"timelineid", story->Name()}});
  UIManager& views = UIManager::GetInstance();
  if (views.PanelIsOpen(UIDefine::UIDialogBoxView)) views.Close(UIDefine::UIDialogBoxView);
}

void RenovationEvent::ResumeStory() {
  if (story) story->Resume();
}

void RenovationEvent::CancelStory() {
  if (story) story->Cancel();
  EnableSceneCamera(true);
  if (const Ptr<ScheduleProxy>& schedule = GameServer::GetInstance().scheduleProxy) schedule->CancelStory();
  UIManager& views = UIManager::GetInstance();
  if (views.PanelIsOpen(UIDefine::UIDialogBoxView)) views.Close(UIDefine::UIDialogBoxView);
  views.CallTheseViewsBackToTheViewPort();
  EnableGesture(true);
}

void RenovationEvent::OnReceiveSignal(const std::string&, SignalType type, const std::string&, const std::string&,
                                      const std::string&) {
  if (type != SignalType::MarkOfComplete) return;
  EnableSceneCamera(true);
  EnableGesture(true);
}

void RenovationEvent::EnableSceneCamera(bool enabled) const {
  if (sceneCamera) sceneCamera->SetEnabled(enabled);
}

void RenovationEvent::RelieveEvent() { subscriptions.Clear(); }

// Whoever asks hears back, also when there is no way.
void RenovationEvent::PathFind(Vec3 current, int oneHand, int theOtherHand, int destinction,
                               Action<std::vector<int>> callBack) {
  std::vector<int> nodes;
  if (route) route->FindRouteDijkstra(current, oneHand, theOtherHand, destinction, nodes);
  if (callBack) callBack(nodes);
}

void RenovationEvent::PathPosition(int nodeId, Action<Vec3> callBack) {
  if (route && callBack) callBack(route->GetPosition(nodeId));
}

}  // namespace fern
