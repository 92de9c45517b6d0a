/*
 * Ties these lookups to one table; both BaseSetting forms read the same column.
 */
#include "config/base_config.h"

namespace fern {

TableRow BaseConfig(RowId row) { return {"table_baseconfig", row}; }

int BaseSetting(RowId row) { return BaseConfig(row).Int("Parameter1"); }

int BaseSetting(RowId row, int fallback) { return BaseConfig(row).Int("Parameter1", fallback); }

}  // namespace fern
