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
// Refuses an exchange order that asks for an article the character's order before it gave: a character counts what
// stands on the map, so the wish would be met by its own gift before the player made anything. An order may follow
// the one before it in its set, the end of any set of its cloud group (the first of a random set, or of the fixed
// set for a group without random ones), and any order of a lower cloud group of the same character (the first of the
// higher group's fixed set, as that group opens).
void CheckExchangeOrderRows(PackContext& context, const std::map<std::string, TableSource, std::less<>>& tables);

void CheckActivityChainTaskPictures(PackContext& context,
                                    const std::map<std::string, TableSource, std::less<>>& tables);

}  // namespace fern::pack
