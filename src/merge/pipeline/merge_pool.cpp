/*
 * Hands out the first idle pipeline, already started, or appends a new one, whose starting is left
 * to the caller.
 */
#include "merge/pipeline/merge_pool.h"

#include "merge/pipeline/merge_pipeline.h"

namespace fern {

MergePipeline& MergePool::GetMergePipeline() {
  for (const Ptr<MergePipeline>& pipeline : storage) {
    if (pipeline->Active()) continue;
    pipeline->Start();
    return *pipeline;
  }
  storage.push_back(Make<MergePipeline>(system));
  return *storage.back();
}

}  // namespace fern
