/*
 * Merges the content folders into one list of files, adds the tables made from chain and pass
 * descriptions, and runs the steps over it in order. Each step that runs leaves a record below
 * .pack in the output: its queries, the files it wrote and a digest of the files it could read.
 * The next run puts the same queries to the new list and skips the step if the digest is equal and
 * its output still stands. Files are compared by name, size and time, not by content.
 */
#include "pack/packer.h"

#include <sys/stat.h>

#include <map>

#include "base/crypto.h"
#include "base/format.h"
#include "pack/chains.h"
#include "pack/pass_seasons.h"
#include "platform/assets/asset_store.h"

namespace fern::pack {
namespace {

using platform::Files;
using platform::Path;

constexpr std::string_view kRecordFolder = ".pack";
constexpr std::string_view kContentRecord = ".pack/content-folders";

// What a step's last run read and wrote.
struct StepRecord {
  static StepRecord Load(const Path& file) {
    StepRecord record;
    // A missing record reads as an empty one, whose blank digest equals no MD5 text, so the step
    // runs.
    const std::string text = Files::Read(file).value_or("");
    for (std::string_view line : SplitNonEmpty(text, '\n')) {
      const std::vector<std::string_view> parts = Split(line, '\t');
      if (parts[0] == "inputs" && parts.size() == 2) record.inputs = parts[1];
      if (parts[0] == "wrote" && parts.size() == 2) record.written.emplace_back(parts[1]);
      if (parts[0] == "read" && parts.size() == 3)
        record.queries.push_back({std::string(parts[1]), std::string(parts[2])});
    }
    return record;
  }

  void Save(const Path& file) const {
    std::string text = Format("inputs\t{0}\n", inputs);
    for (const PackContext::Query& query : queries) text += Format("read\t{0}\t{1}\n", query.folder, query.extension);
    for (const std::string& name : written) text += "wrote\t" + name + "\n";
    Files::Write(file, text);
  }

  std::string inputs;  // a digest; empty after a run that failed
  std::vector<PackContext::Query> queries;
  std::vector<std::string> written;
};

std::vector<SourceFile> ListContent(const std::vector<Path>& folders) {
  std::map<std::string, SourceFile> byName;
  for (int layer = 0; layer < std::ssize(folders); ++layer) {
    // The joined "" ends the folder in a slash, so cutting this many characters leaves a relative
    // name: "content/levels/a" loses 8 and becomes "levels/a".
    const size_t prefixSize = (folders[layer] / "").native().size();
    for (const Path& path : Files::List(folders[layer] / "")) {
      const std::string name = path.native().substr(prefixSize);
      // Hidden files, and files in hidden folders, are left out. A later layer overwrites the
      // entry of the same name, layer number included, so the file then sorts with the overlay.
      if (!name.starts_with('.') && !ContainsText(name, "/.")) byName[name] = {name, path, layer};
    }
  }
  std::vector<SourceFile> files;
  for (int layer = 0; layer < std::ssize(folders); ++layer) {
    for (const auto& [name, file] : byName) {
      if (file.layer == layer) files.push_back(file);
    }
  }
  return files;
}

class Packer {
 public:
  Packer(const std::vector<Path>& folders, const Path& outputFolder)
      : files(ListContent(folders)), output(outputFolder) {
    // Must come before the stamps, which belong to the files by index. A derived file is stamped
    // with the size and time of its description, so an edit there reruns the steps that read the
    // tables.
    AddDerivedFiles();
    // Taken before any step reads, so that a file saved during a run counts as changed in the next.
    for (const SourceFile& file : files) {
      struct stat status = {};
      stat(file.path.c_str(), &status);
      stamps.push_back(file.name + ' ' + std::to_string(status.st_size) + ' ' + std::to_string(status.st_mtim.tv_sec) +
                       '.' + std::to_string(status.st_mtim.tv_nsec) + '\n');
    }
  }

  void Run(const PackStep& step) {
    const Path recordFile = output / kRecordFolder / step.name;
    const StepRecord last = StepRecord::Load(recordFile);
    // Once an earlier step of this run has run, a step that checks everything runs too, even with
    // the same content: a raised version alone can change the output it looks at.
    if (!(step.checksEverything && anyRan) && IsCurrent(step, last)) return;
    anyRan = true;

    for (const std::string& name : last.written) {
      if (const std::optional<Path> old = Files::Inside(output, name)) Files::Delete(*old);
    }
    // If the run is cut short after this, the lack of a record makes the next run start the step
    // again.
    Files::Delete(recordFile);
    platform::AssetStore::Reset();
    PackContext context(files, output);
    try {
      step.run(context);
    } catch (const std::exception& error) {
      context.Error(error.what());
    }
    FreeReleasedObjects();
    // After a fault the digest stays blank, so the next run repeats the step and its messages
    // instead of skipping it. The written names are kept all the same, so that the next run can
    // delete those files.
    const std::string inputs = context.Errors().empty() ? Digest(step, context.Queries()) : "";
    StepRecord{inputs, context.Queries(), context.Written()}.Save(recordFile);
    errors.insert(errors.end(), context.Errors().begin(), context.Errors().end());
  }

  std::vector<std::string> errors;

 private:
  void AddDerivedFiles() {
    // Sources returns copies, so inserting into the list inside the loop does not disturb the
    // loop.
    for (const SourceFile& file : PackContext(files, output).Sources("chains", ".csv")) {
      PackContext context(files, output);
      const std::vector<SourceFile> derived = ExpandChains(context, file);
      // Within its own layer, so that overlays still come last.
      files.insert(std::ranges::upper_bound(files, file.layer, {}, &SourceFile::layer), derived.begin(), derived.end());
      // No step's record holds these faults; the descriptions are expanded at each start, so the
      // faults are reported each time.
      errors.insert(errors.end(), context.Errors().begin(), context.Errors().end());
    }
    for (const SourceFile& file : PackContext(files, output).Sources("pass", ".csv")) {
      PackContext context(files, output);
      const std::vector<SourceFile> derived = ExpandPassSeasons(context, file);
      files.insert(std::ranges::upper_bound(files, file.layer, {}, &SourceFile::layer), derived.begin(), derived.end());
      errors.insert(errors.end(), context.Errors().begin(), context.Errors().end());
    }
  }

  bool IsCurrent(const PackStep& step, const StepRecord& last) const {
    return last.inputs == Digest(step, last.queries) &&
           std::ranges::all_of(last.written, [this](const std::string& name) { return Files::Exists(output / name); });
  }

  std::string Digest(const PackStep& step, const std::vector<PackContext::Query>& queries) const {
    std::string inputs = std::to_string(step.version);
    // The one default query has an empty folder and extension and so matches all files.
    for (const PackContext::Query& query : step.checksEverything ? std::vector<PackContext::Query>(1) : queries) {
      const std::string prefix = Path(query.folder) / "";
      for (size_t i = 0; i < files.size(); ++i) {
        if (files[i].name.starts_with(prefix) && files[i].name.ends_with(query.extension)) inputs += stamps[i];
      }
    }
    return Md5Hex(inputs);
  }

  std::vector<SourceFile> files;
  std::vector<std::string> stamps;  // each file's name, size and time
  Path output;
  bool anyRan = false;
};

}  // namespace

std::vector<std::string> Pack(const std::vector<Path>& contentFolders, const Path& output,
                              const std::vector<PackStep>& steps) {
  std::string folderList;
  for (const Path& folder : contentFolders) {
    if (!std::filesystem::is_directory(folder)) return {Format("{0}: is no folder", folder.string())};
    // Absolute, so that PackOver finds the folders from another working directory too.
    folderList += std::filesystem::absolute(folder).string() + '\n';
  }
  if (Files::Read(output / kContentRecord) != folderList && !Files::Write(output / kContentRecord, folderList)) {
    return {Format("{0}: cannot be written", output.string())};
  }
  Files::SetContentFolder(output);
  Packer packer(contentFolders, output);
  for (const PackStep& step : steps) packer.Run(step);
  platform::AssetStore::Reset();
  return packer.errors;
}

std::vector<std::string> PackOver(const Path& packed, const Path& overlay, const Path& output) {
  const OptionalText folderList = Files::Read(packed / kContentRecord);
  if (!folderList) return {Format("{0}: was not made by the packer", packed.string())};
  const std::vector<std::string_view> names = SplitNonEmpty(*folderList, '\n');
  std::vector<Path> folders(names.begin(), names.end());
  folders.push_back(overlay);
  // The copy brings the step records along, so steps whose inputs the overlay leaves alone can be
  // skipped. It throws if the output already holds one of the files.
  std::filesystem::copy(packed, output, std::filesystem::copy_options::recursive);
  return Pack(folders, output);
}

}  // namespace fern::pack
