/*
 * Holds empty bodies: the removal changes nothing, and the lookup answers false without touching
 * its vector.
 */
#include "articles/relations/storage_relation_proxy.h"

namespace fern {

void StorageRelationProxy::RemoveAllRelationByStorageId(int, int) {}

bool StorageRelationProxy::GetRelationSprite(int, int, std::vector<int>&) const { return false; }

}  // namespace fern
