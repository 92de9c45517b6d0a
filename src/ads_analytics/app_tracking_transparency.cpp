/*
 * Keeps the listeners for tracking authorization and the two values that the console can set.
 */
#include "ads_analytics/app_tracking_transparency.h"

#include <algorithm>
#include <cctype>

#include "base/errors.h"
#include "base/parse.h"

namespace fern {

Event<void(int)>& AppTrackingTransparency::onAuthorization() {
  // Made on first use and never deleted, so code that runs during static destruction can still
  // reach it.
  static auto* const listeners = new Event<void(int)>();
  return *listeners;
}

void AppTrackingTransparency::AddAuthorizationStatusListener(const AtrackingAuthorizationCB& cb) {
  if (cb) onAuthorization().Add(cb);
}

void AppTrackingTransparency::RemoveAuthorizationStatusListener(const AtrackingAuthorizationCB& cb) {
  if (cb) onAuthorization().Remove(cb);
}

void AppTrackingTransparency::SetEditorStatus(std::string_view status, std::string_view reqEnable) {
  editorStatus = ParseInt(status);
  std::string word(reqEnable);
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF.
  std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
  if (word != "true" && word != "false") throw ParseError("Not a boolean word: " + std::string(reqEnable));
  editorMakeRequest = word == "true";
}

}  // namespace fern
