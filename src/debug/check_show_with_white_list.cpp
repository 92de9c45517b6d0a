#include "debug/check_show_with_white_list.h"

#include <exception>

#include "account/user.h"
#include "config/table_row.h"

namespace fern {

// The first row whose "player" is the player's id decides; a table that cannot be read lists nobody.
void CheckShowWithWhiteList::CheckInit() {
  _cacheUserCheck = false;
  try {
    const std::string uid = User::GetUID();
    for (const TableRow& row : TableRow::All(_tableName)) {
      if (row.Text("player") == uid) {
        _cacheUserCheck = true;
        return;
      }
    }
  } catch (const std::exception&) {
    _cacheUserCheck = false;
  }
}

}  // namespace fern
