/*
 * Gives loading, syncing and item writing empty bodies, so calling them changes nothing.
 */
#include "persistence/storage_collection.h"

namespace fern {

void StorageCollection::LoadArchive() {}

void StorageCollection::SyncData() {}

void StorageCollection::WriteItem(std::string_view, SavedValue) {}

}  // namespace fern
