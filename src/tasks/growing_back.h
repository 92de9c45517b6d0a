#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fern {

class TableRow;

// The articles that grow back into this one when their time is up: the pine's stump into a pine, the reaped-out soil
// into a wheat patch. Empty when nothing grows back into it.
std::vector<int64_t> GrowsBackInto(int64_t article);

// A task's Go that found no article of its kind on the island: when one is growing back, the Go leads to it instead,
// and says so. True when it found one.
bool GoToWhatGrowsBackInto(int focusKind, int64_t focusName);

// The one article that a merge task counts, when it names one: the grain of "Merge Lv.1 Grain 3 times".
std::optional<int64_t> MergedArticleOf(const TableRow& row);

// The sources, other than this one, that give the article: those whose taps drop it, and the crops whose reaps do on
// this level. In the table's order.
std::vector<int64_t> OtherSourcesOf(int64_t article, int64_t source, int level);

// The article and then the lower levels of its merge chain that merge up into it, the nearest first.
std::vector<int64_t> MadeFrom(int64_t article);

// A merge task's Go that found the source it looks for nowhere on the island, nor growing back: leads to another
// source on the island that gives what the task counts, or failing that to one of those things, or to one of the
// lower levels that merge into them, and says which. True when it found one.
bool GoToWhatElseGives(int focusKind, int64_t focusName, std::optional<int64_t> counted);

// A task's Go that found nothing of its article or kind on the island, nor growing back: when one waits under the
// clouds of a shore still to open, the Go leads to those clouds instead, and says so. True when it found one.
bool GoUnderTheClouds(int focusKind, int64_t focusName, const std::string& tags);

// What a task's Go does once its own search found nothing on the island, in this order: what grows back into it,
// another source of what a merge task counts or the things themselves, and what waits under the clouds of a shore
// still to open. True when it found something to show.
bool GoWhenNothingFound(int focusKind, int64_t focusName, const std::string& tags, std::optional<int64_t> counted);

}  // namespace fern
