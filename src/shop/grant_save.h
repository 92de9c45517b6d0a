#pragma once

#include <vector>

namespace fern {

// Writes what the player has just been given together with the record that says so, in one transaction: the player's
// tables, the system's and the open map's, where goods wait in the shop's bubble. A kill after it finds both, a kill
// before finds neither; a grant left to the next save point is lost to a kill in between. False when the archive could
// not be written, as on a full disk; true when there is no archive to write.
bool SaveGrantNow();

// The same for a grant that touches only these tables (numbers of GameConstants' STORAGE_TABLE_…), and the open map's
// where asked. Where one of them is a player's table, every player's and system table and the open map go with it:
// the wallet may hold what the map paid out or what another table marks as taken. The player's stores, the mailbox and
// that map write their records into their tables first. False when the archive could not be written or is not set up.
bool SaveTablesNow(const std::vector<int>& tables, bool withTheOpenMap = false);

}  // namespace fern
