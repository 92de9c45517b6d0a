#include "ai/tree/behavior_data.h"

#include "ai/tree/behavior_tree_data.h"
#include "config/binary/analysis_bin.h"

namespace fern {

void BehaviorData::LoadData(std::string_view bytes) {
  AnalysisBin::AnalysisData(bytes, {this, &BehaviorData::Analysis});
}

void BehaviorData::Analysis(std::string_view json) {
  const Ptr<BehaviorTreeData> tree = BehaviorTreeData::FromJson(json);
  trees.Set(tree->fileName, tree);
}

}  // namespace fern
