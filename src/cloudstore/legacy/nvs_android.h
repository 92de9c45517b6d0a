#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "cloudstore/legacy/cross_platform.h"
#include "platform/plugins/legacy_archive_plugin.h"

namespace fern {

// The phone's legacy reader: it asks the native plug-in, or the desktop reader where there is none.
class NVSAndroid : public ICrossPlatform, private platform::IFetchAllArchiveListener {
 public:
  void ReadV0Archive(Callback callback) override;

 private:
  std::string AddCallBack(Callback callback);
  void onCompleted(std::string_view callbackId, std::string_view json) override;

  std::mutex lock;
  std::map<std::string, Callback> callBacks;
};

}  // namespace fern
