#pragma once

#include <utility>
#include <vector>

#include "core/bus/message.h"

namespace fern {

// The activity task chain's gift was bought: how it was paid (2 for cash).
FERN_MESSAGE(MSG_NEWACTIVITY_TASK_NOTIFY_SUCCESS_BUYGIFT, int);

// What articles of the map are flown into another: pairs of table id and count.
struct SpineConversionInput {
  std::vector<std::pair<int, int>> items;
};

// What the conversion gives: a drop, or articles by table id.
struct SpineConversionOutput {
  enum class OutputType { Drop = 1, TableId = 2 };
  OutputType type = OutputType::TableId;
  std::vector<std::pair<int, int>> items;  // for articles by table id
  int dropId = -1;                         // for a drop
};

// The first article of the table id takes in the input articles of the map: target table id, source type, input,
// output.
FERN_MESSAGE(MSG_SPINE_CONVERSION_ARTICLE, int, int, SpineConversionInput, SpineConversionOutput);

class ActivityOrderConversionData;

// The open map's saved exchange orders, answered at once.
FERN_MESSAGE(MSG_SPINE_CONVERSION_DATA, Action<Ptr<ActivityOrderConversionData>>);

}  // namespace fern
