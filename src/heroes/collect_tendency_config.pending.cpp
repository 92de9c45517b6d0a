/*
 * Defines a LoadData that ignores its input and a GetItem that returns null.
 */
#include "heroes/collect_tendency_config.h"

namespace fern {

void CollectTendencyConfig::LoadData(std::string_view) {}

const CollectTendencyItem* CollectTendencyConfig::GetItem(int) const { return nullptr; }

}  // namespace fern
