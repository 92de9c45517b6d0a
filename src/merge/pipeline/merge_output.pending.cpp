#include "merge/pipeline/merge_output.h"

namespace fern {

void MergeOutput::Destroy() {}

}  // namespace fern
