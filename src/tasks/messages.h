#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "core/bus/message.h"

namespace fern {

enum class CellState;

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

// The task popup.
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_HIDETASKPOPUPVIEW);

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

FERN_MESSAGE(MSG_TASK_NOTIFYTASK_PLAYADTIMES);  // a rewarded advert was watched to the end

}  // namespace fern
