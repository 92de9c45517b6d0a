#pragma once

#include <cstdint>

#include <string>

#include "base/geometry.h"
#include "core/bus/message.h"

namespace fern {

enum class CellState;
enum class TaskStuta;
enum class TaskType;
class TaskModel;
template <class Item>
class StorageList;
using TaskList = StorageList<Ptr<TaskModel>>;

// What tasks count.
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_BINDINGFB);
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_USERWORKER);
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_GETCURRENCY, int, int64_t);  // amount, figure
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_USECURRENCY, int, int64_t);  // amount, figure
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_COMPLETELEVEL);
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_WILDCARD, int);                    // the wildcard's table id
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_CELLOWNER, int);                   // healthy cells of the open map
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_ARTICLE_COUNT_CHANGED, int, int);  // sprite id, the count of its kind that counts
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_ADDED, int);                       // sprite id
FERN_MESSAGE(MSG_TASK_NOTIFYTASK__KILLED, int, bool);               // sprite id, and an unused flag
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_USED, int);                        // sprite id: an article was used up

// A task's "go" button points at a main screen's button, and stops pointing.
FERN_MESSAGE(MSG_ARROWS_SHOW_MAP);
FERN_MESSAGE(MSG_ARROWS_SHOW_SHOP);
FERN_MESSAGE(MSG_ARROWS_SHOW_ORDER);
FERN_MESSAGE(MSG_ARROWS_HIDE_MAP);
FERN_MESSAGE(MSG_ARROWS_HIDE_SHOP);
FERN_MESSAGE(MSG_ARROWS_HIDE_ORDER);

// The daily and newbie tasks, and the window and button that show them.
FERN_MESSAGE(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKPROGRESS, Ptr<TaskModel>);
FERN_MESSAGE(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKPOINT);
FERN_MESSAGE(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKVIEW);
FERN_MESSAGE(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKTIME, std::string);  // the time left, as shown
FERN_MESSAGE(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKTIPSSHOW, Ptr<TaskModel>);
FERN_MESSAGE(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKICONSHOW, bool);  // whether the daily icon shows

// The task popup.
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_HIDETASKPOPUPVIEW);

// Between the level task keeper and the task views.
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_REFRESHTASKITEMCONTROL, int, Ptr<TaskModel>, bool, int);  // slot, task, shown, added
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_NEXTTASK, std::string, TaskType, int);  // the received task's id, its kind, its slot
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_REFRESHTASKSTATUS, std::string, TaskStuta);           // task id, new state
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_GETTASKS, TaskType, std::string, Action<TaskList*>);  // answered at once
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_REFERSHTASKPOPUPVIEW, Ptr<TaskModel>, int);           // task, slot
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_REFERSHHOMELANDTASKVIEW, Ptr<TaskModel>, int);        // task, slot
FERN_MESSAGE(MSG_LEVEL_STARADDEDBYTASK);
FERN_MESSAGE(MSG_ACTIVITY_COMPLETE_TASK);

FERN_MESSAGE(MSG_TASK_NOTIFYTASK_MIRACLE_REAP, int);  // the sprite that was reaped

// A task of the new homeland's chain is done: level id, task id.
FERN_MESSAGE(MSG_TASK_NOTIFY_COMPLETETASK, int, int);

// A flotage was tapped: its row in table_level_event, then the tap itself.
FERN_MESSAGE(MSG_TASK_NOTIFY_MAPEVENT, int);
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_CLICK_FLOTAGE);

// What the open map reports to the tasks.
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_COLLECTED, int, bool);          // sprite id, and an unused flag
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_BUILT, int, bool);              // sprite id, and an unused flag
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_TRIGGER_CLICK_DROP, int);       // sprite id
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_TRIGGER_CLICK_OUTPUT, int);     // sprite id
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_KILLED_BY_TIME, int);           // sprite id
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_BUBBLECLICKED, int);            // sprite id
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_INLAY, int);                    // the inlaid article's table id
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_MERGED, int, int, int, int);    // table id, how many, of them on ill and on bad ground
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_COMBOREACTION, int, int);       // table id, combo
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_LOP_ONCE, int);                 // sprite id
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_CELLTREATED, Cell, CellState);  // the cell, and what it was before
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_SCOREADDED, int);
FERN_MESSAGE(MSG_TASK_NOTIFYLEVEL_LEVELCOMPLETEADDED, int);  // sprite id

// What the rest of the game reports to the tasks.
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_LOGINTOTALDAYS, int);         // login days in all
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_PLAYPHYSICALDIAL);            // the stamina turntable was played
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_ACTIVITYORDERCOMPLETE, int);  // the activity order's id
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_BUYINSHOP);
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_RECEIVEDEPITAPH);
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_ALLCLEAR);
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_PLAYADTIMES);  // a rewarded advert was watched to the end
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_FEED, int);    // the fed article's table id
// A level's win condition is met: its level and outpost tasks stop counting.
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_LEVELCOMPLETE);

}  // namespace fern
