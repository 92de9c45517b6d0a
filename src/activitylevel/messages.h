#pragma once

#include <utility>
#include <vector>

#include "core/bus/message.h"

namespace fern {

// The activity level's map has loaded (the activity's id), and it is being left.
FERN_MESSAGE(MSG_ACTIVITY_ENTER, int);
FERN_MESSAGE(MSG_ACTIVITY_EXIT);

// A spend of activity stamina was refused; the offer packs answer with a pack, or with the second message when they
// have none, which opens the stamina shop.
FERN_MESSAGE(MSG_WORKERPHYSICAL_PHYSICALNOTENOUGH_ACTIVITY);
FERN_MESSAGE(MSG_UI_SYSTEMSHOP_NOTIFY_ACTIVITY_PHYSICAL_NOT_ENOUGH);

// The gold turntable's cooling has ended.
FERN_MESSAGE(MSG_ACTIVITYDIAL_REFRESHVIEW);

// A task of an activity's chain reached its target: the task id.
FERN_MESSAGE(MSG_NEWACTIVITY_TASK_NOTIFY_COMPLETETASK, int);
// A gift of the activity task chain was granted: 1 the free one claimed, 2 the paid one bought.
FERN_MESSAGE(MSG_NEWACTIVITY_TASK_NOTIFY_SUCCESS_BUYGIFT, int);

// What articles of the map are flown into another: pairs of table id and count.
struct SpineConversionInput {
  std::vector<std::pair<int, int>> _idAndCountList;
  int orderId = -1;  // the exchange order that it was made for
};

// What the conversion gives: a drop, or articles by table id.
enum class SpineConversionOutputType { Drop = 1, TableId = 2 };
struct SpineConversionOutput {
  SpineConversionOutputType _outType = SpineConversionOutputType::TableId;
  std::vector<std::pair<int, int>> _idAndCountList;  // for articles by table id
  int dropId = -1;                                   // for a drop
  int orderId = -1;
};

// The first article of the table id takes in the input articles of the map: target table id, source type, input,
// output.
FERN_MESSAGE(MSG_SPINE_CONVERSION_ARTICLE, int, int, SpineConversionInput, SpineConversionOutput);

// An exchange-order character moved to its next order, or its counts are to be shown again: sprite id, table id.
FERN_MESSAGE(MSG_SPINE_CONVERSION_CHANGE_ORDER, int, int);
FERN_MESSAGE(MSG_SPINE_CONVERSION_REFRESH, int, int);

class ActivityOrderConversionData;

// The open map's saved exchange orders, answered at once.
FERN_MESSAGE(MSG_SPINE_CONVERSION_DATA, Action<Ptr<ActivityOrderConversionData>>);

}  // namespace fern
