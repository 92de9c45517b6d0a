#pragma once

#include <vector>

#include "assets/startup/read_file_task.h"

namespace fern {

// After the version service has announced an update: brings every changed data file into the cache, or none of them.
class RemoteInitStreamingTask : public BaseTask {
 public:
  RemoteInitStreamingTask() : BaseTask(100) {}

 protected:
  Routine OnExecude() override;

 private:
  using Downloads = std::vector<Ptr<ReadFileTask>>;

  Routine Update();
  Routine Download(const Downloads& downloads);
  void Commit(const Downloads& downloads, const ReadFileTask& list);
};

}  // namespace fern
