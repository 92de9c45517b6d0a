#pragma once

#include "core/bus/message.h"

namespace fern {

// The console's test of merging and dropping, which nothing answers yet.
FERN_MESSAGE(MSG_TEST_MERGE_AND_DROP);

}  // namespace fern
