#pragma once

#include <map>

namespace fern {

// The awards of a level's tasks that were done and not claimed, by the article that each gives, wherever they are on
// their way to the player: still owed in the level's task list, in the new homeland's mailbox, or in a mail bubble on
// the new homeland's map as its save holds it (counted only while that map is loaded). The player has each once.
std::map<int, int> UnclaimedTaskAwards(int levelId);

}  // namespace fern
