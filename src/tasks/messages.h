#pragma once

#include <cstdint>

#include "core/bus/message.h"

namespace fern {

// What tasks count.
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_BINDINGFB);
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_USERWORKER);
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_GETCURRENCY, int, int64_t);  // amount, figure
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_USECURRENCY, int, int64_t);  // amount, figure
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_COMPLETELEVEL);
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_WILDCARD, int);  // the wildcard's table id

// The task popup.
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_HIDETASKPOPUPVIEW);

FERN_MESSAGE(MSG_TASK_NOTIFYTASK_MIRACLE_REAP, int);  // the sprite that was reaped

}  // namespace fern
