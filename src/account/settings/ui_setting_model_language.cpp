/*
 * Loads the offered languages once and finds them by id, index or language type. Init has to
 * precede the lookups, which otherwise see an empty list. Sorting by id fixes what an index means.
 */
#include "account/settings/ui_setting_model_language.h"

#include <algorithm>

#include "base/lists.h"
#include "base/parse.h"
#include "config/localization/localization_helper.h"
#include "config/table_row.h"

namespace fern {

void UISettingModel_Language::Init() {
  // Sets the flag and tests its former value in one step, so a second call does not append the
  // rows again.
  if (std::exchange(m_alreadyInit, true)) return;
  for (const TableRow& row : TableRow::All("table_text_settinglanguage")) {
    UISettingTableData_Language language{.id = row.Id(),
                                         .language = row.Text("Language"),
                                         .form = row.Text("Form"),
                                         .abbreviation = row.Text("Abbreviation"),
                                         .Switch = TryParseInt(row.Get("Switch")) == 1};
    // A Switch that does not parse is unequal to 1, so its row is dropped too.
    if (language.Switch) tableDatasList.push_back(std::move(language));
  }
  std::ranges::sort(tableDatasList, {}, &UISettingTableData_Language::id);
}

const UISettingTableData_Language* UISettingModel_Language::GetTableData(int id) const {
  const auto found = std::ranges::find(tableDatasList, id, &UISettingTableData_Language::id);
  return found == tableDatasList.end() ? nullptr : &*found;
}

const UISettingTableData_Language* UISettingModel_Language::GetTableDataByIndex(int index) const {
  return index >= 0 && index < Count(tableDatasList) ? &tableDatasList[index] : nullptr;
}

int UISettingModel_Language::GetCurrentIndexOfType(LanguageType type) const {
  const std::string name = LocalizationHelper::LanguageTypeFormat(type);
  const auto found = std::ranges::find(tableDatasList, name, &UISettingTableData_Language::abbreviation);
  // Position 0 is also the first row's, so callers can't tell a missing language from that one.
  return found == tableDatasList.end() ? 0 : static_cast<int>(found - tableDatasList.begin());
}

}  // namespace fern
