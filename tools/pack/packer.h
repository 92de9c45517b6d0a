#pragma once

#include <string>
#include <vector>

#include "pack/pack_context.h"

namespace fern::pack {

// Turns content folders into the data folder that the game reads, running only the steps whose inputs have changed.
// A file in a later folder replaces the one of the same name in an earlier. Gives the faults, each with its place.
// The asset store is left reading the output.
std::vector<std::string> Pack(const std::vector<platform::Path>& contentFolders, const platform::Path& output,
                              const std::vector<PackStep>& steps = PackSteps());

// Packs a copy of a data folder anew, with one more folder laid over the content that it was made from.
std::vector<std::string> PackOver(const platform::Path& packed, const platform::Path& overlay,
                                  const platform::Path& output);

}  // namespace fern::pack
