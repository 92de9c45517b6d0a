/*
 * Fetches the legacy archives through the native plug-in, parking each callback under a new id
 * until the plug-in answers with that id.
 */
#include "cloudstore/legacy/nvs_android.h"

#include "cloudstore/legacy/nvs_pc.h"
#include "cloudstore/nvs_utilty.h"

namespace fern {

void NVSAndroid::ReadV0Archive(Callback callback) {
  platform::LegacyArchivePlugin* plugin = platform::LegacyArchivePlugin::installed;
  if (!plugin) return NVSPC().ReadV0Archive(std::move(callback));
  plugin->fetchAllArchiveData(AddCallBack(std::move(callback)), *this);
}

std::string NVSAndroid::AddCallBack(Callback callback) {
  const std::lock_guard guard(lock);
  return callBacks.emplace(NVSUtilty::NewId(), std::move(callback)).first->first;
}

void NVSAndroid::onCompleted(std::string_view callbackId, std::string_view json) {
  std::unique_lock guard(lock);
  // Taking the entry out means that a repeated or unknown id calls nothing.
  const auto waiting = callBacks.extract(std::string(callbackId));
  // Released before the callback runs, so that it can start another read without a deadlock.
  guard.unlock();
  if (waiting) waiting.mapped()(json.empty() ? OptionalText() : std::string(json));
}

}  // namespace fern
