/*
 * Gathers the rows of table_level_group into one list of levels per form, which later lookups read
 * without the table.
 */
#include "progression/ui_levelfromdata.h"

#include <algorithm>

#include "config/table_row.h"

namespace fern {

void UILevelfromdata::InitDatas() {
  if (m_hasInit) return;
  for (const TableRow& row : TableRow::All("table_level_group")) {
    const int form = row.Int("FormID", 0);
    const int level = row.Int("LevelID", 0);
    // A form's rows need not be adjacent: levels 101, 102, 101 give 101, 102.
    if (LevelFormTableData* known = datas.Find(form)) {
      if (std::ranges::find(known->levelIds, level) == known->levelIds.end()) known->levelIds.push_back(level);
    } else {
      datas.Add(form, LevelFormTableData{form, {level}});
    }
  }
  m_hasInit = true;
}

const std::vector<int>& UILevelfromdata::GetAllLevelIDs(int formId) const {
  // Static, so that the returned reference outlives the call.
  static const std::vector<int> none;
  const LevelFormTableData* form = datas.Find(formId);
  return form ? form->levelIds : none;
}

}  // namespace fern
