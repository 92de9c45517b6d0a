#pragma once

#include <functional>
#include <map>
#include <string>

#include "pack/table_source.h"

namespace fern::pack {

class PackContext;

// Refuses an activity whose hidden point rewards the game cannot pay: the point-reward popup credits only the
// currencies (diamonds, and the five other wallet figures), so any other kind in a hidden list would be shown to the
// player and never given.
void CheckActivityRows(PackContext& context, const std::map<std::string, TableSource, std::less<>>& tables);

// Refuses an activity task (a level task of TaskType 3) that could never be completed on an activity's map: one
// without an aim, one counted only in places that are no activity's map (CountingRange), one that asks for an
// article by an id that no article has, or one followed by a task that is not in the table. Such a task would stand
// in its slot for good, and the activity's task award, which counts them, could never be reached.
void CheckActivityTaskRows(PackContext& context, const std::map<std::string, TableSource, std::less<>>& tables);

// Refuses a task of an activity's chain whose card would show an empty box: its picture is the article it names
// (TaskIcon), or else the article it aims at (TaskAimPara3).
void CheckActivityChainTaskPictures(PackContext& context,
                                    const std::map<std::string, TableSource, std::less<>>& tables);

}  // namespace fern::pack
