/*
 * Serves the bytes of asset files from a folder or a zip archive through one interface, and writes
 * such archives. Each kind of bundle lists its paths once, when it is made, and reads contents
 * only on request, so a file added later does not appear. Failed reads end in a ParseError that
 * names the folder or archive and the path inside it.
 */
#include "platform/assets/bundle.h"

#include <zip.h>

#include <algorithm>
#include <memory>

#include "base/errors.h"
#include "base/format.h"
#include "platform/app/files.h"

namespace fern::platform {
namespace {

constexpr size_t kMaxFileBytes = size_t{256} << 20;
constexpr time_t kFixedFileTime = 946728000;  // noon on 1 January 2000

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive OpenArchive(const Path& file, int flags) {
  int code = 0;
  // The deleter discards rather than closes, so an archive that is abandoned by an exception drops
  // its pending changes.
  Archive archive(zip_open(file.c_str(), flags, &code), &zip_discard);
  if (archive) return archive;
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  const std::string message = Format("{0}: {1}", file.string(), zip_error_strerror(&error));
  zip_error_fini(&error);
  throw ParseError(message);
}

class FolderBundle : public Bundle {
 public:
  // The root is given a closing slash, so that cutting its length off each file leaves a relative
  // path: "content/ui/a.png" less the 8 characters of "content/" is "ui/a.png".
  explicit FolderBundle(const Path& root) : folder(root / "") {
    for (const Path& file : Files::List(folder)) {
      std::string path = file.string().substr(folder.string().size());
      // The second test catches dotted names further down, such as "ui/.cache/a.png".
      if (!path.starts_with('.') && !ContainsText(path, "/.")) paths.push_back(std::move(path));
    }
  }

  AssetFile Read(const std::string& path) const override {
    const std::optional<Path> file = Files::Inside(folder, path);
    OptionalText bytes = file ? Files::Read(*file) : std::nullopt;
    if (!bytes) throw ParseError(Format("{0}{1}: cannot be read", folder.string(), path));
    return {path, std::move(*bytes)};
  }

 private:
  Path folder;
};

class ZipBundle : public Bundle {
 public:
  explicit ZipBundle(const Path& source) : file(source), archive(OpenArchive(source, ZIP_RDONLY | ZIP_CHECKCONS)) {
    for (zip_int64_t index = 0, count = zip_get_num_entries(archive.get(), 0); index < count; ++index) {
      const char* name = zip_get_name(archive.get(), index, 0);
      // An entry that ends in a slash is a folder and has no bytes to read.
      if (name && *name && !std::string_view(name).ends_with('/')) paths.emplace_back(name);
    }
    std::ranges::sort(paths);
  }

  // Reads to the very end, which is where the checksum is tested.
  AssetFile Read(const std::string& path) const override {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen(archive.get(), path.c_str(), 0),
                                                                   &zip_fclose);
    if (!entry) Fail(path, zip_strerror(archive.get()));
    AssetFile result = {path, {}};
    char buffer[1 << 16];
    // Zero ends the loop, but a negative count is an error and still counts as true, so it has to
    // be tested inside, before it is used as a length.
    while (const zip_int64_t count = zip_fread(entry.get(), buffer, sizeof buffer)) {
      if (count < 0) Fail(path, zip_file_strerror(entry.get()));
      if (result.bytes.size() > kMaxFileBytes) Fail(path, "too large");
      result.bytes.append(buffer, count);
    }
    return result;
  }

 private:
  [[noreturn]] void Fail(std::string_view path, std::string_view fault) const {
    throw ParseError(Format("{0}: {1}: {2}", file.string(), path, fault));
  }

  Path file;
  Archive archive;
};

}  // namespace

std::string AssetFile::BareName() const { return Path(path).stem(); }

Ptr<Bundle> Bundle::OpenFolder(const std::filesystem::path& folder) { return Make<FolderBundle>(folder); }
Ptr<Bundle> Bundle::OpenZip(const std::filesystem::path& file) { return Make<ZipBundle>(file); }

void Bundle::WriteZip(const std::filesystem::path& file, const std::vector<AssetFile>& files) {
  Files::MakeFolder(file.parent_path());
  Archive archive = OpenArchive(file, ZIP_CREATE | ZIP_TRUNCATE);
  const auto failure = [&] { return Error(Format("{0}: {1}", file.string(), zip_strerror(archive.get()))); };
  for (const AssetFile& entry : files) {
    // The source only points at the entry's bytes, which libzip reads when the archive is closed,
    // so the files must stay as they are until then.
    zip_source_t* source = zip_source_buffer(archive.get(), entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive.get(), entry.path.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // The archive owns the source only once it has been added; after a failure it is still ours
      // to free.
      zip_source_free(source);
      throw failure();
    }
    // Otherwise libzip would stamp the entry with the current time, and the same files would give
    // different bytes.
    zip_file_set_mtime(archive.get(), index, kFixedFileTime, 0);
  }
  // The archive is written here. If that fails it remains open, so its error can still be read and
  // the deleter then discards it.
  if (zip_close(archive.get()) != 0) throw failure();
  std::ignore = archive.release();  // closing has freed it
}

}  // namespace fern::platform
