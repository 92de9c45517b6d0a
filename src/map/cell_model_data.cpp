/*
 * Ties each saved field of a cell to its key; "_coordinate" differs from its member's name.
 */
#include "map/cell_model_data.h"

namespace fern {

void CellModelData::ListFields(FieldList& fields) {
  fields.Add("state", state);
  fields.Add("_coordinate", coordinate);
  fields.Add("cure", cure);
  fields.Add("totalCure", totalCure);
  fields.Add("cantBeInfected", cantBeInfected);
}

}  // namespace fern
