#include "articles/relations/storage_relation_proxy.h"

namespace fern {

void StorageRelationProxy::RemoveAllRelationByStorageId(int, int) {}

}  // namespace fern
