/*
 * With these bodies a storage takes neither node nor parent, and HasArchive answers false.
 */
#include "persistence/bound_storage.h"

namespace fern {

void BoundStorage::Init(const Ptr<NVSNode>&, std::string_view, bool) {}

bool BoundStorage::HasArchive() const { return false; }

void BoundStorage::Destory() {}

void BoundStorage::BindTo(const Ptr<NVSNode>&, std::string_view, const Ptr<NVSNode>&) {}

}  // namespace fern
