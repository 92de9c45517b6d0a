#pragma once

#include "persistence/base_storage.h"
#include "ranking/star_rank_storage_data.h"

namespace fern {

// Keeps the older star-ranking record in its archive table as it is.
class StarRankStorageProxy : public StorageOf<StarRankStorageData> {};

}  // namespace fern
