/*
 * Both methods have empty bodies, so calling either one changes nothing.
 */
#include "merge/drops/crop_drop_table_data_cache.h"

namespace fern {

void CropDropTableDataCache::CacheConfig() {}

void CropDropTableDataCache::ChangeUser() {}

}  // namespace fern
