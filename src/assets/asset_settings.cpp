/*
 * Reads the asset switches and content server addresses from the platform settings, once, when
 * Current() is first called. Every later call returns the same mutable object, so a change made
 * through it is seen by all callers.
 */
#include "assets/asset_settings.h"

#include "base/parse.h"
#include "platform/app/settings.h"

namespace fern {

namespace {

AssetSettings ReadSettings() {
  using platform::Settings;
  AssetSettings settings;
  const auto readSwitch = [](std::string_view name, bool& value) {
    // A missing setting keeps the default from the struct: without "assets.hotfix_data",
    // ACTIVE_HOTFIX_STREAMING stays true.
    if (const OptionalText text = Settings::Find(name)) value = ParseBool(text);
  };
  readSwitch("assets.hotfix_bundles", settings.ACTIVE_HOTFIX_BUNDLE);
  readSwitch("assets.hotfix_data", settings.ACTIVE_HOTFIX_STREAMING);
  readSwitch("assets.use_bundles", settings.USE_STREAMING_BUNDLE);
  const std::string contentServer = OrEmpty(Settings::Find("content.url"));
  settings.cdn_bundle_url = contentServer + "/AssetBundles";
  settings.cdn_streaming_url = contentServer + "/StreammingFiles";
  return settings;
}

}  // namespace

AssetSettings& AssetSettings::Current() {
  static AssetSettings current = ReadSettings();
  return current;
}

}  // namespace fern
