#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assets/manifests.h"
#include "assets/startup/base_task.h"
#include "assets/startup/cache_strategy.h"
#include "platform/app/files.h"

namespace fern {

// Reads one data file from the first of its strategy's sources that has an acceptable copy. It never sets isError.
class ReadFileTask : public BaseTask {
 public:
  // `streamingFolder` is the file's folder in the shipped data. With an empty hash any bytes will do.
  ReadFileTask(CacheStrategy sources, std::string_view baseUrl, std::string_view name, std::string_view streamingFolder,
               std::string_view expectedHash = {});

  // A file's place in the cache, and where its download waits.
  static platform::Path GetLocalPath(std::string_view fileName);
  static platform::Path GetTempPath(std::string_view fileName);

  bool Succeeded() const { return accepted; }
  // Moves a download that was not saved automatically into the cache.
  bool Save() const;

  CacheStrategy strategy;
  const std::string fileName;
  bool autoSave = true;
  std::string data;            // from the last source that had any
  bool downloadError = false;  // the server was tried, and failed or sent something unacceptable

 protected:
  Routine OnExecude() override;
  // Whether `data` is acceptable.
  virtual bool Parse();

 private:
  using Source = Routine (ReadFileTask::*)();

  std::vector<Source> Sources() const;
  Routine FromCache();
  Routine FromServer();
  Routine FromShippedData();
  void ReadFile(const platform::Path& file);

  std::string url;
  std::string hash;
  platform::Path buildin;
  bool accepted = false;
};

// Reads a manifest, and passes over a source whose copy is malformed.
template <class Manifest>
class ReadJsonFileTask : public ReadFileTask {
 public:
  using ReadFileTask::ReadFileTask;

  Manifest asset;

 protected:
  bool Parse() override {
    ParseManifest(data, asset);
    return true;
  }
};

}  // namespace fern
