#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fern {

// The articles that grow back into this one when their time is up: the pine's stump into a pine, the reaped-out soil
// into a wheat patch. Empty when nothing grows back into it.
std::vector<int64_t> GrowsBackInto(int64_t article);

// A task's Go that found no article of its kind on the island: when one is growing back, the Go leads to it instead,
// and says so. True when it found one.
bool GoToWhatGrowsBackInto(int focusKind, int64_t focusName);

// A task's Go that found nothing of its article or kind on the island, nor growing back: when one waits under the
// clouds of a shore still to open, the Go leads to those clouds instead, and says so. True when it found one.
bool GoUnderTheClouds(int focusKind, int64_t focusName, const std::string& tags);

}  // namespace fern
