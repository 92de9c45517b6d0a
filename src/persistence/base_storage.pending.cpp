/*
 * With these bodies a store binds, loads, removes and writes nothing, and HasArchive answers
 * false.
 */
#include "persistence/base_storage.h"

namespace fern {

void BaseStorage::Init(const Ptr<NVSNode>&, std::string_view, bool) {}

bool BaseStorage::HasArchive() const { return false; }

void BaseStorage::LoadArchive() {}

void BaseStorage::Destory() {}

void BaseStorage::SyncData() {}

}  // namespace fern
