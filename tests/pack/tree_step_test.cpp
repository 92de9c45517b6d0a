/*
 * Packs behaviour tree sources and reads the result back through BehaviorData, the way the trees
 * are looked up by name. The tests cover includes with their flag values, the display names of
 * nodes, and the faults for trees that cannot work. Each test writes its sources into the
 * fixture's content folder first and then calls Run, which returns the faults.
 */
#include <gmock/gmock.h>

#include "ai/tree/behavior_data.h"
#include "ai/tree/behavior_tree_data.h"
#include "config/config_files.h"
#include "pack/packer.h"
#include "pack/steps.h"
#include "platform/app/files.h"

namespace fern::pack {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

// GoogleTest builds a new fixture for each test, so each one starts with empty folders and no
// trees from another test.
class TreeStep : public testing::Test {
 protected:
  std::vector<std::string> Run() { return Pack({content}, output, {{.name = "trees", .run = &PackTrees}}); }

  const Path content = Files::MakeTemporaryFolder();
  const Path output = Files::MakeTemporaryFolder();
};

TEST_F(TreeStep, PacksEveryTreeSoThatTheGameFindsItByName) {
  // Gives the bits their values: TOUCHDROP|TIMEDROP in the include below is 1 | 2, hence the
  // subTreeValue of 3.
  Files::Write(content / "trees/bits.names", "TOUCHDROP 1\nTIMEDROP 2\n");
  Files::Write(content / "trees/article.tree", "select\n  include drops for=TOUCHDROP|TIMEDROP\n  if IsClick\n");
  Files::Write(content / "trees/drops.tree", "let EnableClickDrop = true\nif EnableClickDrop and not IsDrag\n");
  ASSERT_THAT(Run(), IsEmpty());

  BehaviorData trees;
  trees.LoadData(Files::Read(output / ConfigFiles::kPackedFolder / ConfigFiles::kBehaviorTrees).value());
  const Ptr<BehaviorTreeData> article = trees.GetBehaviorInfo("article");
  ASSERT_TRUE(article);
  // childNodeList holds ids, not nodes, so each step down the tree needs another FindNode. The
  // root is the select, and its first child is the include.
  const NodeValue* include = article->FindNode(article->FindNode(article->rootNodeId)->childNodeList[0]);
  EXPECT_EQ(include->subTreeConfig, "drops");
  EXPECT_EQ(include->subTreeValue, 3);
  EXPECT_TRUE(trees.GetBehaviorInfo("drops"));
}

// A tree editor lists nodes under their own names, which the packed trees carry beside the class names.
TEST_F(TreeStep, GivesEachNodeTheNameThatAnEditorShows) {
  Files::Write(content / "trees/thief.tree", "sequence\n  if CanSteal\n  MActionSteal\n  MActionStealThrow\n");
  ASSERT_THAT(Run(), IsEmpty());

  BehaviorData trees;
  trees.LoadData(Files::Read(output / ConfigFiles::kPackedFolder / ConfigFiles::kBehaviorTrees).value());
  const Ptr<BehaviorTreeData> thief = trees.GetBehaviorInfo("thief");
  ASSERT_TRUE(thief);
  std::vector<std::string> names;
  for (const NodeValue& node : thief->nodeList) names.push_back(node.nodeName);
  // One name for each of the four nodes: the sequence, the condition and the two actions. The
  // comparison leaves their order in nodeList free.
  EXPECT_THAT(names, testing::UnorderedElementsAre("顺序节点", "Merge/通用条件节点", "Merge/怪物/偷窃",
                                                   "Merge/怪物/偷窃Throw"));
}

TEST_F(TreeStep, RefusesWhatWouldRunNothingWithItsFileAndLine) {
  Files::Write(content / "trees/a.tree", "select\n  if IsClick\n  include b\n");
  Files::Write(content / "trees/b.tree", "# comes back\nsequence\n  include a\n");
  Files::Write(content / "trees/c.tree", "select\n  NoSuchLeaf\n");
  Files::Write(content / "trees/d.tree", "select\n  include missing\n");
  // The property name lacks its last letter here, while f.tree spells it right but gives a word
  // where a number belongs.
  Files::Write(content / "trees/e.tree", "select\n  CSMActionChangeToDoFunction ChangeToDoFunctio=4\n");
  Files::Write(content / "trees/f.tree", "select\n  CSMActionChangeToDoFunction ChangeToDoFunction=many\n");
  const std::vector<std::string> errors = Run();
  // ElementsAre also fixes the order: the faults found within single trees, c to f, come before
  // the include cycle of a and b.
  EXPECT_THAT(errors, ElementsAre(testing::StartsWith("trees/c.tree:2:"), testing::StartsWith("trees/d.tree:2:"),
                                  testing::StartsWith("trees/e.tree:2:"), testing::StartsWith("trees/f.tree:2:"),
                                  testing::StartsWith("trees/a.tree:3:"), testing::StartsWith("trees/b.tree:3:")));
}

}  // namespace
}  // namespace fern::pack
