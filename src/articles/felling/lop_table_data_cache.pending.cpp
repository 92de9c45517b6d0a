/*
 * Gives the felling cache a load step that reads nothing.
 */
#include "articles/felling/lop_table_data_cache.h"

namespace fern {

void LopTableDataCache::CacheConfig() {}

}  // namespace fern
