#pragma once

#include "config/row_id.h"
#include "config/table_row.h"

namespace fern {

// The game's settings are the rows of "table_baseconfig", most with their value in "Parameter1". Every reader goes
// through these, and says what a missing row means for it: the strict forms refuse it with the table, row and column
// named; the lenient ones give the caller's fallback.
//
//   const int limit = BaseSetting(kLimitRow);            // a row the game cannot do without
//   const int advert = BaseSetting(kAdvertRow, -1);      // -1: no advert offered
//   const float factor = BaseConfig(kBuffRow).Float("Parameter2");
TableRow BaseConfig(RowId row);
int BaseSetting(RowId row);
int BaseSetting(RowId row, int fallback);

}  // namespace fern
