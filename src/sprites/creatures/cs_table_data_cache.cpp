/*
 * Parses a creature's row on the first request and hands out that same object afterwards.
 */
#include "sprites/creatures/cs_table_data_cache.h"

#include "sprites/creatures/creature_table_data.h"

namespace fern {

Ptr<CreatureTableData> CSTableDataCache::GetCSTableData(int tableId) {
  // A new id gets an empty entry here, which the reference lets the next line fill. If parsing
  // throws, the entry stays empty and the next request tries again.
  Ptr<CreatureTableData>& row = tableDic[tableId];
  if (!row) row = Make<CreatureTableData>(tableId);
  return row;
}

}  // namespace fern
