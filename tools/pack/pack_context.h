#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/files.h"

namespace fern::pack {

// One file of the content, from the last layer that has it.
struct SourceFile {
  std::string Read() const;
  // Without folder and extension.
  std::string BareName() const;

  std::string name;     // below its content folder: "tables/level/home.csv"
  platform::Path path;  // on disk
  int layer = 0;        // 0 for the standard content, then 1 and up for the overlays
  // For a file that is made from the one on disk: its text.
  std::optional<std::string> derived = {};
};

// What a step reads, writes and complains through. It notes all three, so that a step whose inputs have not changed
// need not run again. The asset store reads the output folder, with everything that earlier steps wrote.
class PackContext {
 public:
  PackContext(const std::vector<SourceFile>& content, platform::Path outputFolder);

  // The files below a folder ("" for all) with an extension ("" for any): by layer, then by name.
  std::vector<SourceFile> Sources(std::string_view folder, std::string_view extension = {});
  // Writes a file of the data folder, such as "sounds/pop.wav". What a step no longer writes is removed.
  void Write(std::string_view name, std::string_view bytes);
  // Reports a fault and goes on, so that one run lists them all. Line 0 means the whole file.
  void Error(const SourceFile& file, int line, std::string_view message);
  // For a message that begins with its own file and line.
  void Error(std::string_view message);

  // For the packer.
  struct Query {
    std::string folder;
    std::string extension;
  };
  const std::vector<Query>& Queries() const { return queries; }
  const std::vector<std::string>& Written() const { return written; }
  const std::vector<std::string>& Errors() const { return errors; }

 private:
  const std::vector<SourceFile>& files;
  platform::Path output;
  std::vector<Query> queries;
  std::vector<std::string> written;
  std::vector<std::string> errors;
};

// One kind of content. The steps are listed in steps.cpp and run in that order.
struct PackStep {
  std::string name;
  void (*run)(PackContext& context) = nullptr;
  // Raise it when the step's code changes what it writes.
  int version = 1;
  // A step that only checks, against the game's code or other steps' output, runs again whenever any content has
  // changed; every other step only when its own sources have.
  bool checksEverything = false;
};

std::vector<PackStep> PackSteps();

}  // namespace fern::pack
