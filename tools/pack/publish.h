#pragma once

#include "platform/app/files.h"

// The last steps of a release, from a data folder that the packer has made. See docs/updates.md. Both throw Error for a
// file that cannot be read or written.
namespace fern::pack {

// Adds bundles of its assets, and their manifests, to the data folder.
void ShipBundles(const platform::Path& data);
// Writes what the content server offers to this client version, as update number `resourcesVersion`.
void ExportUpdate(const platform::Path& data, const platform::Path& output, int resourcesVersion);

}  // namespace fern::pack
