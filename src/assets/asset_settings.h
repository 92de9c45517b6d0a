#pragma once

#include <string>

namespace fern {

// The switches that choose where assets and data files come from. They start from the "assets." settings; the version
// check and the console change them before the start-up tasks read them.
struct AssetSettings {
  static AssetSettings& Current();

  bool ACTIVE_HOTFIX_BUNDLE = false;    // fetch changed bundles from the content server
  bool ACTIVE_HOTFIX_STREAMING = true;  // prefer updated data files to the shipped ones
  bool USE_STREAMING_BUNDLE = false;    // load assets from bundles rather than loose files
  bool MUST_DOWNLOAD = false;           // the version service has announced an update

  std::string cdn_bundle_url;
  std::string cdn_streaming_url;
  std::string cdn_resources_version_url;
};

}  // namespace fern
