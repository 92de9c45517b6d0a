#pragma once

#include <cstdint>
#include <vector>

namespace fern {

// The articles that grow back into this one when their time is up: the pine's stump into a pine, the reaped-out soil
// into a wheat patch. Empty when nothing grows back into it.
std::vector<int64_t> GrowsBackInto(int64_t article);

// A task's Go that found no article of its kind on the island: when one is growing back, the Go leads to it instead,
// and says so. True when it found one.
bool GoToWhatGrowsBackInto(int focusKind, int64_t focusName);

}  // namespace fern
