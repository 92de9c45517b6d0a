/*
 * With these bodies a record takes no field, binds to no node and reads or writes nothing, and
 * HasArchive answers false.
 */
#include "persistence/base_data.h"

namespace fern {

void FieldList::Add(std::string_view, SavedValue) {}

void BaseData::Init(const Ptr<NVSNode>&, std::string_view, bool) {}

bool BaseData::HasArchive() const { return false; }

void BaseData::LoadArchive() {}

void BaseData::SyncData() {}

void BaseData::BindTo(const Ptr<NVSNode>&, std::string_view, const Ptr<NVSNode>&) {}

}  // namespace fern
