#pragma once

#include <list>
#include <string>
#include <string_view>

#include "base/delegate.h"
#include "base/routine.h"

namespace fern {

class AssetOperation;

namespace AssetUtils {

inline constexpr float kDownloadTimeout = 500;  // seconds

// A path's file name without its extension, which is what an asset is known by.
std::string_view BareName(std::string_view path);
// The address of a file in a folder of the content server.
std::string JoinUrl(std::string_view folderUrl, std::string_view fileName);

// Applies the action to a handle, and to a dependency once for each link that leads to it. Cycles end.
void ExecudeScrupleCycle(AssetOperation& root, const Action<AssetOperation&>& action);
// Gives back one reference on a handle and on all that it depends on.
void ReleaseGraph(AssetOperation& root);

// Steps each routine once, also those added meanwhile, and drops the finished. An exception ends only its own routine.
void UpdateCoroutine(std::list<Routine>& routines);

}  // namespace AssetUtils
}  // namespace fern
