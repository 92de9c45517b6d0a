#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace fern {

// Starts the crash reporter, and keeps it told of who is playing and what went wrong.
class CrashlyticsInit : public platform::Component {
 public:
  // Adds a line to the next crash report, from any thread. Lines from before the reporter is available are lost.
  static void Log(std::string_view msg);
  static void SetUser(std::string_view id);

 private:
  void Start() override;
  void OnDependenciesChecked(std::string_view status);
  static void CallSetUserId();

  // The main thread's alone.
  static inline bool firebaseAvalidable = false;
  static inline std::string userId;
};

}  // namespace fern
