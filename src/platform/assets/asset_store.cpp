/*
 * Turns a type and a bare name into an asset. The lower-cased name is looked up in an index of the
 * mounted bundles' paths, a loader chosen by the file's extension makes the object, and the result
 * is kept under that name for the next call. Mounting and unmounting drop the names they touch and
 * mark the index stale, so that the next lookup rebuilds it. Requests from LoadAsync wait in a
 * list until Poll runs them through the same Load.
 */
#include "platform/assets/asset_store.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "base/errors.h"
#include "base/format.h"
#include "base/lists.h"
#include "platform/app/files.h"
#include "platform/app/log.h"

namespace fern::platform {
namespace {

struct Location {
  Ptr<Bundle> bundle;
  std::string path;
  std::string extension;
};

// The strong pointer keeps the asset alive for the store, and the weak one still finds it after
// UnloadUnused, as long as somebody else holds it. Load then returns that same object instead of
// making a second one.
struct Loaded {
  Ptr<Object> held;  // let go by UnloadUnused
  Ref<Object> asset;
  bool loading = false;
};

struct AssetType {
  std::unordered_map<std::string, AssetStore::FileLoader> loaders;  // by extension; "" takes any
  std::unordered_map<std::string, Loaded> loaded;                   // by key
};

struct PendingLoad {
  Ptr<AssetRequest> request;
  const std::type_info* type = nullptr;
  std::string name;
};

struct Store {
  std::unordered_map<std::type_index, AssetType> types;
  std::vector<Ptr<Bundle>> mounts;
  std::unordered_map<std::string, std::vector<Location>> files;  // by key, the latest mount's first
  bool indexed = false;
  std::vector<PendingLoad> pending;
};

Ptr<Object> LoadText(const AssetFile& file) {
  const Ptr<TextAsset> asset = Make<TextAsset>();
  asset->name = file.BareName();
  asset->text = file.bytes;
  return asset;
}

Store& State() {
  static Store* store = [] {
    auto* made = new Store;
    made->types[typeid(TextAsset)].loaders[""] = &LoadText;
    return made;
  }();
  return *store;
}

// A path's bare name and extension, in lower case.
std::pair<std::string, std::string> SplitName(std::string_view path) {
  // With no slash, rfind gives npos, and adding 1 wraps it to 0, so the whole name is taken. With
  // no dot, min turns npos into the length and the extension is empty. "UI/Hero.PNG" gives "hero"
  // and ".png"; "a.b.csv" gives "a.b" and ".csv".
  const std::string name = ToLower(path.substr(path.rfind('/') + 1));
  const size_t dot = std::min(name.rfind('.'), name.size());
  return {name.substr(0, dot), name.substr(dot)};
}

std::vector<Ptr<Bundle>>& Mounts() {
  std::vector<Ptr<Bundle>>& mounts = State().mounts;
  // An empty list is filled with the content folder first, which keeps it beneath later mounts and
  // lets Reset simply clear the list.
  if (mounts.empty()) mounts.push_back(Bundle::OpenFolder(Files::ContentFolder()));
  return mounts;
}

const std::unordered_map<std::string, std::vector<Location>>& Index() {
  Store& store = State();
  // Mounting and unmounting only clear the flag, so several in a row cost one rebuild.
  if (std::exchange(store.indexed, true)) return store.files;
  store.files.clear();
  for (auto bundle = Mounts().rbegin(); bundle != Mounts().rend(); ++bundle) {
    for (const std::string& path : (*bundle)->Paths()) {
      auto [key, extension] = SplitName(path);
      store.files[key].push_back({*bundle, path, std::move(extension)});
    }
  }
  return store.files;
}

// Returns a copy, because a loader may itself mount or load something and have the index rebuilt
// while MakeAsset is still going through the list.
std::vector<Location> LocationsOf(const std::string& key) {
  const auto found = Index().find(key);
  return found == Index().end() ? std::vector<Location>() : found->second;
}

// A folder in the name tells apart files that are named alike.
std::optional<Location> Locate(std::string_view fileName) {
  const auto [key, extension] = SplitName(fileName);
  // The slash in front makes whole folder names match: "ui/hero.png" finds "art/ui/hero.png" but
  // not "gui/hero.png".
  const std::string ending = "/" + ToLower(fileName);
  for (const Location& location : LocationsOf(key)) {
    if (("/" + ToLower(location.path)).ends_with(ending)) return location;
  }
  return std::nullopt;
}

void LogFault(std::string_view name, const std::exception& error) {
  Log::Error(ContainsText(error.what(), name) ? error.what() : Format("{0}: {1}", name, error.what()));
}

// Takes the first file that the type has a loader for, trying the exact extension before the ""
// loader and passing over files with neither. A fault ends the search: the error is logged under
// the file's path, and a copy in an earlier mount is not tried.
Ptr<Object> MakeAsset(const AssetType& type, std::string_view name, const std::string& key) {
  std::string source(name);
  try {
    for (const Location& location : LocationsOf(key)) {
      auto loader = type.loaders.find(location.extension);
      if (loader == type.loaders.end()) loader = type.loaders.find("");
      if (loader == type.loaders.end()) continue;
      source = location.path;
      return loader->second(location.bundle->Read(location.path));
    }
  } catch (const std::exception& error) {
    LogFault(source, error);
  }
  return nullptr;
}

void ForgetAssetsOf(const Bundle& bundle) {
  for (const std::string& path : bundle.Paths()) AssetStore::Unload(SplitName(path).first);
  State().indexed = false;
}

}  // namespace

void AssetStore::RegisterLoader(const std::type_info& type, std::string_view extension, const FileLoader& loader) {
  State().types[type].loaders[ToLower(extension)] = loader;
}

void AssetStore::Add(const std::type_info& type, std::string_view name, const Ptr<Object>& asset) {
  State().types[type].loaded[ToLower(name)] = {asset, asset};
}

Ptr<Object> AssetStore::Load(const std::type_info& type, std::string_view name) {
  AssetType& known = State().types[type];
  const std::string key = ToLower(name);
  Loaded& entry = known.loaded[key];
  // An asset that only others still hold is taken back into the store's keeping here.
  if (entry.asset) return entry.held = entry.asset.Lock();
  // If a's loader loads b and b's loader loads a, the second Load of a throws here. MakeAsset for
  // b catches and logs it, so a's loader gets an empty b instead of recursing without end.
  if (entry.loading) throw ParseError(Format("\"{0}\" needs itself in order to load", name));

  entry.loading = true;
  const Ptr<Object> asset = MakeAsset(known, name, key);
  // The entry is looked up again, since the loader may have unloaded this name and left the
  // reference above dangling. Writing it whole also clears the loading flag. An empty result tests
  // as not loaded, so the next Load tries the files again.
  known.loaded[key] = {asset, asset};
  return asset;
}

Ptr<AssetRequest> AssetStore::LoadAsync(const std::type_info& type, std::string_view name) {
  return State().pending.emplace_back(PendingLoad{Make<AssetRequest>(), &type, std::string(name)}).request;
}

void AssetStore::Poll() {
  // The list is taken out first, so a request made by a loader or a callback waits for the next
  // Poll and cannot disturb this loop.
  for (const PendingLoad& load : std::exchange(State().pending, {})) {
    load.request->asset = Load(*load.type, load.name);
    load.request->done = true;
    Guarded("an asset's callback", load.request->onDone);
  }
}

void AssetStore::Unload(std::string_view name) {
  const std::string key = ToLower(name);
  for (auto& [id, type] : State().types) type.loaded.erase(key);
}

void AssetStore::UnloadUnused() {
  for (auto& [id, type] : State().types) {
    for (auto& [key, entry] : type.loaded) entry.held = nullptr;
  }
}

bool AssetStore::HasFile(std::string_view fileName) { return Locate(fileName).has_value(); }

std::optional<AssetFile> AssetStore::ReadFile(std::string_view fileName) {
  const std::optional<Location> location = Locate(fileName);
  if (!location) return std::nullopt;
  try {
    return location->bundle->Read(location->path);
  } catch (const Error& error) {
    LogFault(location->path, error);
    return std::nullopt;
  }
}

std::vector<std::string> AssetStore::ListFiles(std::string_view folder, std::string_view extension) {
  // Appending an empty part adds the closing slash, so "maps" does not match "maps2/a.csv". An
  // empty folder stays empty and matches every path.
  const std::string prefix = (Path(folder) / "").string();
  std::vector<std::string> names;
  for (const Ptr<Bundle>& bundle : Mounts()) {
    for (const std::string& path : bundle->Paths()) {
      if (path.starts_with(prefix) && path.ends_with(extension)) names.push_back(path.substr(path.rfind('/') + 1));
    }
  }
  // Sorting brings equal names together for unique, so a name found in several mounts or folders
  // is listed once.
  std::ranges::sort(names);
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

void AssetStore::Mount(const Ptr<Bundle>& bundle) {
  if (Contains(Mounts(), bundle)) return;
  ForgetAssetsOf(*bundle);
  Mounts().push_back(bundle);
}

void AssetStore::Unmount(const Ptr<Bundle>& bundle) {
  // The argument may refer to the very element that is removed from the list, so this copy keeps
  // the bundle alive for ForgetAssetsOf.
  const Ptr<Bundle> leaving = bundle;
  if (RemoveFirst(Mounts(), leaving)) ForgetAssetsOf(*leaving);
}

void AssetStore::Reset() {
  Store& store = State();
  store.mounts.clear();
  store.indexed = false;
  for (auto& [id, type] : store.types) type.loaded.clear();
}

}  // namespace fern::platform
