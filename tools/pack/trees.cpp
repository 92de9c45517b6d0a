/*
 * Compiles the outlines of the behavior trees and packs them into one binary file. The named
 * numbers and the names of the trees are collected first, since an outline may refer to any of
 * them whatever the order of the files. Cycles are looked for after compiling, when the includes
 * of the whole set are known. Faults are reported by file and line, and the other files are still
 * read.
 */
#include "base/format.h"
#include "base/lists.h"
#include "base/parse.h"
#include "config/binary/analysis_bin.h"
#include "config/config_files.h"
#include "pack/pack_context.h"
#include "pack/steps.h"
#include "pack/tree_outline.h"

namespace fern::pack {
namespace {

using Trees = OrderedMap<std::string, Ptr<BehaviorTreeData>>;

// Takes lines of the form "NAME 12", with "#" starting a comment. A name given again replaces the
// earlier number.
void ReadNumbers(PackContext& context, const SourceFile& file, TreeVocabulary& vocabulary) {
  const std::string text = file.Read();
  int lineNumber = 0;
  for (const std::string_view line : Split(text, '\n')) {
    ++lineNumber;
    const std::vector<std::string_view> words = SplitNonEmpty(line.substr(0, line.find('#')), ' ');
    if (words.empty()) continue;
    if (words.size() == 2 && TryParseLong(words[1])) {
      vocabulary.numbers.Set(std::string(words[0]), ParseLong(words[1]));
    } else {
      context.Error(file, lineNumber, "Write a name and a whole number");
    }
  }
}

// Searches depth first for a way from one tree to another. `seen` ends the search on loops that do
// not pass through `wanted`, which would otherwise recurse forever. A tree that did not compile is
// not in the map and counts as a dead end.
bool Includes(const Trees& trees, const std::string& from, const std::string& wanted, std::vector<std::string>& seen) {
  if (!trees.Contains(from) || Contains(seen, from)) return false;
  seen.push_back(from);
  for (const NodeValue& node : trees.At(from)->nodeList) {
    if (node.subTreeConfig == wanted || Includes(trees, node.subTreeConfig, wanted, seen)) return true;
  }
  return false;
}

// The tree that a tree includes and that leads back to it; empty for none.
std::string_view FirstCycle(const Trees& trees, const std::string& name) {
  if (!trees.Contains(name)) return {};
  for (const NodeValue& node : trees.At(name)->nodeList) {
    // Starts afresh for each node, so that one search does not cut short the next.
    std::vector<std::string> seen;
    // If a includes b and b includes a, asking for a gives b. A tree c that includes a gets no
    // result, because nothing leads back to c.
    if (!node.subTreeConfig.empty() &&
        (node.subTreeConfig == name || Includes(trees, node.subTreeConfig, name, seen))) {
      return node.subTreeConfig;
    }
  }
  return {};
}

// The line that includes `included`.
int IncludeLine(const std::string& text, std::string_view included) {
  // Cuts comments and splits words as the outline compiler does, so the same lines count. Gives 0
  // if none matches.
  int lineNumber = 0;
  for (const std::string_view line : Split(text, '\n')) {
    ++lineNumber;
    const std::vector<std::string_view> words = SplitNonEmpty(line.substr(0, line.find('#')), ' ');
    if (words.size() >= 2 && words[0] == "include" && words[1] == included) return lineNumber;
  }
  return 0;
}

}  // namespace

void PackTrees(PackContext& context) {
  TreeVocabulary vocabulary;
  for (const SourceFile& file : context.Sources("trees", ".names")) ReadNumbers(context, file, vocabulary);
  const std::vector<SourceFile> files = context.Sources("trees", ".tree");
  for (const SourceFile& file : files) vocabulary.trees.push_back(file.BareName());

  Trees trees;
  for (const SourceFile& file : files) {
    // A tree of a higher layer may replace one of the same name; only in layer 0 is a repeated
    // name a fault.
    if (file.layer == 0 && trees.Contains(file.BareName())) context.Error(file, 0, "Another tree has this name");
    try {
      trees.Set(file.BareName(), CompileOutline(file.BareName(), file.Read(), vocabulary));
    } catch (const OutlineError& error) {
      context.Error(file, error.line, error.what());
    }
  }
  for (const SourceFile& file : files) {
    const std::string_view cycle = FirstCycle(trees, file.BareName());
    if (!cycle.empty()) context.Error(file, IncludeLine(file.Read(), cycle), "This tree includes itself");
  }

  // One chunk of JSON for each tree, in the order of the map.
  std::vector<std::string> chunks;
  for (const auto& [name, tree] : trees) chunks.push_back(tree->ToJson());
  context.Write(Format("{0}/{1}", ConfigFiles::kPackedFolder, ConfigFiles::kBehaviorTrees), AnalysisBin::Pack(chunks));
}

}  // namespace fern::pack
