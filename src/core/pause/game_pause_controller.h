#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/bus/subscriptions.h"

namespace fern {

enum class PauseType { UI, OTHER };

// A request for a pause, or its withdrawal.
struct PauseData {
  bool Value = false;
  std::string Msg;  // the source: a view's name or a tutorial step's id
  PauseType Type = PauseType::OTHER;
};

// One map's stack of pause requests. It sends MSG_GAME_PAUSE when the first arrives and when the last is withdrawn.
class GamePauseController : public Object {
 public:
  GamePauseController();

  void Init();
  // Called every frame, paused or not: now and then drops the requests of views that closed without withdrawing.
  void Update();
  // Ends a pause that is in force, so that nothing stays frozen on the next map.
  void Release();

  void OnTriggerPause(const PauseData& data);
  // Writes every request seen on this map to the log and to the crash reporter.
  void History() const;

 private:
  void RegisterEvent();
  void OnTriggerOtherPause(bool value, const std::string& msg);
  void OnTriggerUIPause(bool value, const std::string& msg);
  void AddData(const PauseData& data);
  void Remove(std::string_view panelName);

  std::vector<PauseData> dataList;  // oldest first
  std::vector<std::string> historyDataList;
  float lastTime = 0;
  Subscriptions subscriptions;
};

}  // namespace fern
