#include "config/row_id.h"

namespace fern {

void RowId::Write(int64_t) {}

}  // namespace fern
