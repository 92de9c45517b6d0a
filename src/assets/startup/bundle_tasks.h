#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assets/manifests.h"
#include "assets/startup/base_task.h"

namespace fern {

// Sets the asset manager up for the bundles that ship with the game.
class LocalInitBundleTask : public BaseTask {
 protected:
  Routine OnExecude() override;
};

// Sets the asset manager up for bundles from the content server, and fetches those that have changed.
class RemoteInitBundleTask : public BaseTask {
 public:
  RemoteInitBundleTask() : BaseTask(100) {}

 protected:
  Routine OnExecude() override;

 private:
  Routine CacheBundles(std::vector<Bundle> changed);
};

// Fetches bundles into the download cache, one after another. One that fails does not stop the rest.
class CacheBundleTask : public BaseTask {
 public:
  CacheBundleTask(std::string_view url, std::vector<Bundle> bundles);

 protected:
  Routine OnExecude() override;

 private:
  std::string useHotfixUrl;
  std::vector<Bundle> cdnBundles;
};

// Loads every material of the shader bundle and keeps it loaded, once a run.
class CacheShaderTask : public BaseTask {
 public:
  CacheShaderTask() : BaseTask(10) {}

 protected:
  Routine OnExecude() override;

 private:
  static inline bool completed = false;
};

}  // namespace fern
