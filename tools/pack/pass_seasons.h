#pragma once

#include <vector>

#include "pack/pack_context.h"

namespace fern::pack {

// The season pass's tables, made from the one description of its calendar in pass/: "table_pass" with one row for
// each season, one after another from the first start, "table_pass_points" with the reward track, and
// "table_pass_task" with each season's daily and weekly tasks, each in the window of its day or week.
std::vector<SourceFile> ExpandPassSeasons(PackContext& context, const SourceFile& file);

}  // namespace fern::pack
