#pragma once

#include <vector>

#include "pack/pack_context.h"

namespace fern::pack {

// The files that one file of chains/ stands for: its articles' table rows, texts and picture recipes. Each keeps the
// chain file's name and line numbers, so that a fault which a later step finds points at the right line.
std::vector<SourceFile> ExpandChains(PackContext& context, const SourceFile& file);

}  // namespace fern::pack
