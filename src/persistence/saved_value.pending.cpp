/*
 * Defines a constructor that records nothing of its collection and a Load that reads nothing.
 */
#include "persistence/saved_value.h"

namespace fern {

SavedValue::SavedValue(StorageCollection&) {}

void SavedValue::Load(const Ptr<NVSNode>&, const Ptr<NVSNode>&) const {}

}  // namespace fern
