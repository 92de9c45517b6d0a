#pragma once

#include <string_view>

#include "base/event.h"
#include "base/text.h"

namespace fern {

// The platform's question whether apps may track the player for adverts. On the phones the game ships for there is
// none: no request is needed, the status is None and there is no advertising id.
class AppTrackingTransparency {
 public:
  enum class ATTrackingManagerAuthorizationStatus {
    ATTrackingManagerAuthorizationStatusNotDetermined = 0,
    ATTrackingManagerAuthorizationStatusRestricted = 1,
    ATTrackingManagerAuthorizationStatusDenied = 2,
    ATTrackingManagerAuthorizationStatusAuthorized = 3,
    None = 4,
  };
  using AtrackingAuthorizationCB = Action<int>;

  // Adding one twice delivers each status to it twice.
  static void AddAuthorizationStatusListener(const AtrackingAuthorizationCB& cb);
  static void RemoveAuthorizationStatusListener(const AtrackingAuthorizationCB& cb);
  static bool NeedMakeRequest() { return false; }
  static void RequestATTAuthorization() {}
  static ATTrackingManagerAuthorizationStatus GetAuthorizationStatus() {
    return ATTrackingManagerAuthorizationStatus::None;
  }
  static OptionalText GetIdentifierForAdvertising() { return std::nullopt; }
  static void EvocationSetting() {}
  // For the console: a decimal status, and true or false in any case. Throws ParseError; a bad flag leaves the status
  // changed.
  static void SetEditorStatus(std::string_view status, std::string_view reqEnable);

  static Event<void(int)>& onAuthorization();
  static inline int editorStatus = 0;
  static inline bool editorMakeRequest = false;
};

}  // namespace fern
