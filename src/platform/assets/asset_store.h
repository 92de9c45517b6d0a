#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/delegate.h"
#include "platform/assets/bundle.h"

namespace fern::platform {

// Any file's bytes, as an asset.
class TextAsset : public Object {
 public:
  std::string name;  // bare
  std::string text;
};

// A load that finishes in a later frame, never inside the call that asked for it.
class AssetRequest : public Object {
 public:
  bool IsDone() const { return done; }
  // Empty when there is no such asset.
  template <class T>
  Ptr<T> Asset() const {
    return asset.As<T>();
  }

  Action<> onDone;

 private:
  friend class AssetStore;

  Ptr<Object> asset;
  bool done = false;
};

// Finds assets by type and bare name (no folder, no extension, any case) in the mounted bundles, the latest first, and
// keeps what it has loaded. The content folder is always mounted, beneath the rest.
class AssetStore {
 public:
  // Makes an asset from a file. Throws when the file is malformed.
  using FileLoader = Delegate<Ptr<Object>(const AssetFile&)>;

  // A type may have several extensions (".png").
  template <class T>
  static void RegisterLoader(std::string_view extension, const FileLoader& loader) {
    RegisterLoader(typeid(T), extension, loader);
  }

  // Empty when there is none. A malformed file is logged as an error, with its name, and also gives nothing.
  template <class T>
  static Ptr<T> Load(std::string_view name) {
    return Load(typeid(T), name).template As<T>();
  }
  template <class T>
  static Ptr<AssetRequest> LoadAsync(std::string_view name) {
    return LoadAsync(typeid(T), name);
  }
  static Ptr<Object> Load(const std::type_info& type, std::string_view name);
  static Ptr<AssetRequest> LoadAsync(const std::type_info& type, std::string_view name);
  // Puts an asset made in code under a name, until it is unloaded.
  template <class T>
  static void Add(std::string_view name, const Ptr<T>& asset) {
    Add(typeid(T), name, asset);
  }
  // Forgets the assets of that name; whoever holds one keeps it.
  static void Unload(std::string_view name);
  // Forgets every asset that nobody else holds.
  static void UnloadUnused();

  // Files by their name with its extension, such as "table_level.csv".
  static bool HasFile(std::string_view fileName);
  static std::optional<AssetFile> ReadFile(std::string_view fileName);
  // The names of the files below a folder ("" for all) that have an extension ("" for any), sorted.
  static std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension = {});

  // Mounting forgets the loaded assets that the bundle replaces.
  static void Mount(const Ptr<Bundle>& bundle);
  static void Unmount(const Ptr<Bundle>& bundle);
  // Forgets every mount and asset, and reads the content folder anew.
  static void Reset();

  // For the frame loop: finishes the requests made before this call.
  static void Poll();

 private:
  static void RegisterLoader(const std::type_info& type, std::string_view extension, const FileLoader& loader);
  static void Add(const std::type_info& type, std::string_view name, const Ptr<Object>& asset);
};

}  // namespace fern::platform
