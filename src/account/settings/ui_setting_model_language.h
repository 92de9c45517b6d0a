#pragma once

#include <string>
#include <vector>

#include "config/localization/language_type.h"

namespace fern {

// One language that the settings screen may offer: a row of table_text_settinglanguage.
struct UISettingTableData_Language {
  int id = 0;
  std::string language;      // its own name, shown as it stands
  std::string form;          // the table of its texts
  std::string abbreviation;  // "EN", "CN" ...
  bool Switch = false;       // offered
};

// The languages that are offered, by id.
class UISettingModel_Language {
 public:
  void Init();

  const std::vector<UISettingTableData_Language>& TableDatasList() const { return tableDatasList; }
  // None for an unknown id or index.
  const UISettingTableData_Language* GetTableData(int id) const;
  const UISettingTableData_Language* GetTableDataByIndex(int index) const;
  // The index of the language's row; 0 when it has none.
  int GetCurrentIndexOfType(LanguageType type) const;
  const UISettingTableData_Language* GetTableDataByType(LanguageType type) const {
    return GetTableDataByIndex(GetCurrentIndexOfType(type));
  }

 private:
  std::vector<UISettingTableData_Language> tableDatasList;
  bool m_alreadyInit = false;
};

}  // namespace fern
