#pragma once

#include <string_view>

namespace fern::platform {

// Hears the answer to fetchAllArchiveData, once and on any thread: a JSON list of archives, or an empty text when they
// could not be read.
class IFetchAllArchiveListener {
 public:
  virtual ~IFetchAllArchiveListener() = default;
  virtual void onCompleted(std::string_view callbackId, std::string_view json) = 0;
};

// The phone's plug-in that reads the archives left by an earlier version of the storage.
class LegacyArchivePlugin {
 public:
  virtual ~LegacyArchivePlugin() = default;
  virtual void fetchAllArchiveData(std::string_view callbackId, IFetchAllArchiveListener& listener) = 0;

  // Set by a phone's start-up code; the desktop has none.
  static inline LegacyArchivePlugin* installed = nullptr;
};

}  // namespace fern::platform
