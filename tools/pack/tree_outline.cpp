/*
 * Compiles an indented outline into the flat node list of a behavior tree. The constructor cuts
 * the text into lines of words. Compile then reads the leading "let" lines and one root, and
 * ReadNode calls itself for the lines that stand deeper. Nodes refer to each other by id, and
 * children enter the list before their parents. The methods share the position `next` and the line
 * `current`, from which Compile gives a plain ParseError its line number.
 */
#include "pack/tree_outline.h"

#include <algorithm>
#include <span>

#include "ai/tree/behavior_config_node.h"
#include "ai/tree/bt_constant.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/parse.h"

namespace fern::pack {
namespace {

using Words = std::span<const std::string_view>;

// The outline's words for nodes. A word that is not here is taken as the identification name of a
// node. "subtree" and "include" make the same node, but Node gives only "include" a tree by name.
const OrderedMap<std::string, std::string> kKeywords = {
    {"select", "NodeSelect"},
    {"sequence", "NodeSequence"},
    {"random", "NodeRandomSelect"},
    {"random-sequence", "NodeRandomSequence"},
    {"weighted", "NodeRandomPriority"},
    {"parallel", "NodeParallel"},
    {"parallel-select", "NodeParallelSelect"},
    {"parallel-all", "NodeParallelAll"},
    {"watch", "NodeIfJudgeParallel"},
    {"judge", "NodeIfJudgeSequence"},
    {"invert", "NodeDecoratorInverter"},
    {"repeat", "NodeDecoratorRepeat"},
    {"fail", "NodeDecoratorReturnFail"},
    {"succeed", "NodeDecoratorReturnSuccess"},
    {"until-fail", "NodeDecoratorUntilFail"},
    {"until-success", "NodeDecoratorUntilSuccess"},
    {"subtree", "NodeSubTree"},
    {"include", "NodeSubTree"},
};

const OrderedMap<std::string, int> kRelations = {
    {">", ParameterCompare::GREATER},         {"<", ParameterCompare::LESS},
    {"==", ParameterCompare::EQUALS},         {"!=", ParameterCompare::NOT_EQUAL},
    {">=", ParameterCompare::GREATER_EQUALS}, {"<=", ParameterCompare::LESS_EQUAL},
};

// One line that holds more than a comment. The words are views into the outline's text, which has
// to outlive the compiler.
struct Line {
  int number = 0;
  size_t indent = 0;
  std::vector<std::string_view> words;
};

// Always gives at least one piece. A separator at either end, or two in a row, gives an empty
// piece, which Comparison then refuses.
std::vector<Words> SplitAt(Words words, std::string_view separator) {
  std::vector<Words> pieces;
  for (int at; (at = IndexOf(words, separator)) >= 0; words = words.subspan(at + 1)) pieces.push_back(words.first(at));
  pieces.push_back(words);
  return pieces;
}

class OutlineCompiler {
 public:
  OutlineCompiler(std::string_view text, const TreeVocabulary& known) : vocabulary(known) {
    int number = 0;
    for (std::string_view line : Split(text, '\n')) {
      ++number;
      // The comment goes first, so a tab inside one does no harm.
      line = line.substr(0, line.find('#'));
      // A tab would stand for a depth that nobody can see.
      if (line.find('\t') != line.npos) throw OutlineError(number, "Indent and separate with spaces, not tabs");
      // Blank lines are dropped after being counted, so the numbers still match the source.
      if (!Trim(line).empty()) lines.push_back({number, line.find_first_not_of(' '), SplitNonEmpty(Trim(line), ' ')});
    }
  }

  // Good for one call, since the position and the tree are not reset. An outline without nodes
  // leaves rootNodeId as it was made.
  Ptr<BehaviorTreeData> Compile(std::string_view name) {
    tree->fileName = name;
    try {
      while (next < lines.size() && lines[next].words[0] == "let") Declare(Take().words);
      if (next < lines.size()) tree->rootNodeId = ReadNode();
      if (next < lines.size()) {
        // Taken only to move `current` on to the surplus line, so that the error names it.
        Take();
        throw ParseError("A tree has one root");
      }
    } catch (const ParseError& error) {
      throw OutlineError(current, error.what());
    }
    return tree;
  }

 private:
  // The caller makes sure that a line is left. The reference stays valid because `lines` does not
  // change after the constructor.
  const Line& Take() {
    current = lines[next].number;
    return lines[next++];
  }

  void Declare(Words words) {
    // The spaces around "=" are required: "let A=1" has two words, not four.
    if (words.size() != 4 || words[2] != "=") throw ParseError("Write: let NAME = VALUE");
    tree->parameterList.push_back(Parameter(words[1], words[3]));
  }

  // Reads the next line and all that stand under it.
  int ReadNode() {
    const Line& line = Take();
    const Words rest = Words(line.words).subspan(1);
    const bool isTest = line.words[0] == "if" || line.words[0] == "while";
    NodeValue node = isTest ? Test(rest) : Node(line.words[0], rest);

    // A child is any line deeper than its parent, and siblings need not line up: under a parent at
    // 0, a line at 4 and then one at 2 are both its children, as 2 is not deeper than 4.
    std::vector<int> children;
    while (next < lines.size() && lines[next].indent > line.indent) children.push_back(ReadNode());
    // Reading the children moved the blame to their lines; the faults found from here on belong to
    // this one.
    current = line.number;
    // An "if" with nothing under it falls through and becomes a plain condition leaf.
    if (isTest && !children.empty()) return Guard(line.words[0] == "while", std::move(node), std::move(children));
    if (line.words[0] == "while") throw ParseError("A 'while' needs something to do");
    Adopt(node, std::move(children));
    return Add(std::move(node));
  }

  // A test with steps under it: checked once before them, or on every tick while they run.
  int Guard(bool everyTick, NodeValue test, std::vector<int> steps) {
    // With one step, already added as node 0, the test becomes 1 and the sequence 2. For "if" the
    // sequence holds 1 and then 0. For "while" it holds only 0, and a watch node 3 takes the test
    // as its judge and the sequence as its branch.
    const int testId = Add(std::move(test));
    if (!everyTick) steps.insert(steps.begin(), testId);
    NodeValue sequence = Node("sequence", {});
    Adopt(sequence, std::move(steps));
    const int sequenceId = Add(std::move(sequence));
    if (!everyTick) return sequenceId;

    NodeValue watch = Node("watch", {});
    Adopt(watch, {testId, sequenceId});
    return Add(std::move(watch));
  }

  // Gives a node its children after checking how many its type can take. It has to run before Add,
  // which moves the node into the list.
  static void Adopt(NodeValue& node, std::vector<int> children) {
    const bool judges = node.NodeType == NODE_TYPE::IF_JUDEG_PARALLEL || node.NodeType == NODE_TYPE::IF_JUDEG_SEQUENCE;
    if (IsLeafNode(node.NodeType) && !children.empty()) throw ParseError("Nothing can stand under a leaf");
    // A tree named by "include" counts as the one child, so an include with a line under it comes
    // to 1 + 1 = 2 and is refused.
    if (node.NodeType == NODE_TYPE::SUB_TREE && children.size() + !node.subTreeConfig.empty() > 1) {
      throw ParseError("A sub-tree runs one child only");
    }
    if (judges) {
      if (children.size() < 2 || children.size() > 3) throw ParseError("Give a judge and one or two branches");
      // The first child is the judge, the second is tied to its success and the optional third to
      // its failure.
      node.ifJudgeDataList = {{children[0]}, {children[1], NodeIfJudgeEnum::ACTION, ResultType::Success}};
      if (children.size() == 3)
        node.ifJudgeDataList.push_back({children[2], NodeIfJudgeEnum::ACTION, ResultType::Fail});
    }
    node.childNodeList = std::move(children);
  }

  // The id is the node's index in nodeList: the count is taken before the node is appended. The
  // root is added last and so has the highest id.
  int Add(NodeValue node) {
    node.id = Count(tree->nodeList);
    return tree->nodeList.emplace_back(std::move(node)).id;
  }

  // Makes a node from its word and options, without children and not yet in the tree.
  NodeValue Node(std::string_view word, Words options) {
    NodeValue node{kKeywords.GetOr(word, std::string(word))};
    if (!BehaviorConfigNode::Instance().Knows(node.identificationName)) {
      throw ParseError(Format("There is no leaf named '{0}'", word));
    }
    node.NodeType = BehaviorConfigNode::Instance().GetNode(node.identificationName)->NodeType();
    node.nodeName = BehaviorConfigNode::Instance().Label(node.identificationName);
    if (word == "include") {
      if (options.empty() || !Contains(vocabulary.trees, options[0])) throw ParseError("Name a tree that exists");
      node.subTreeType = SUB_TREE_TYPE::CONFIG;
      node.subTreeConfig = options[0];
      // The tree's name is used up; what follows is read as ordinary options.
      options = options.subspan(1);
    }

    // Only a condition splits its options at "if": NAME=VALUE pairs before it, comparisons after
    // it. On other nodes an "if" ends up in ReadOption, which refuses it for want of a "=".
    const int test = node.NodeType == NODE_TYPE::CONDITION ? IndexOf(options, "if") : -1;
    // The comparisons come before the options because ReadComparisons takes parameters already in
    // the node for those of an earlier alternative.
    if (test >= 0) ReadComparisons(node, options.subspan(test + 1));
    for (const std::string_view option : test < 0 ? options : options.first(test)) ReadOption(node, option);
    return node;
  }

  // The order of the cases matters. "weight" is taken on any node, while "times" and "for" have
  // their meaning only on the fitting type; on a leaf they fall through and are looked up as
  // parameters.
  void ReadOption(NodeValue& node, std::string_view option) {
    const size_t equals = option.find('=');
    if (equals == option.npos) throw ParseError(Format("'{0}' is not of the form NAME=VALUE", option));
    const std::string_view name = option.substr(0, equals);
    const std::string_view value = option.substr(equals + 1);
    if (name == "weight") {
      node.priority = ParseInt(value);
    } else if (name == "times" && node.NodeType == NODE_TYPE::DECORATOR_REPEAT) {
      node.repeatTimes = ParseInt(value);
    } else if (name == "for" && node.NodeType == NODE_TYPE::SUB_TREE) {
      node.subTreeValue = Number(value);
    } else if (name == "otherwise" && (value == "succeed" || value == "fail")) {
      node.defaultResult = SuccessIf(value == "succeed");
    } else if (IsLeafNode(node.NodeType)) {
      node.parameterList.push_back(Parameter(name, value));
    } else {
      throw ParseError(Format("'{0}' means nothing here", name));
    }
  }

  NodeValue Test(Words words) {
    NodeValue node = Node("NodeConditionCustom", {});
    ReadComparisons(node, words);
    return node;
  }

  // Each alternative of an "or" becomes a group of names, while the comparisons go into one list
  // for the whole node. "A > 1 and A < 5 or B" gives the groups {A} and {B} and three comparisons.
  void ReadComparisons(NodeValue& node, Words words) {
    for (const Words alternative : SplitAt(words, "or")) {
      // Marks where the comparisons of the earlier alternatives end. Repeating a name within the
      // current one is allowed.
      const size_t earlier = node.parameterList.size();
      std::vector<std::string>& names = node.conditionGroupList.emplace_back().parameterList;
      for (const Words term : SplitAt(alternative, "and")) {
        const NodeParameter comparison = Comparison(term);
        const std::string& name = comparison.parameterName;
        // A group lists names, and takes in every comparison of each.
        if (HasName(std::span(node.parameterList).first(earlier), name)) {
          throw ParseError(Format("'{0}' cannot stand on both sides of an 'or'; use a select", name));
        }
        if (!Contains(names, name)) names.push_back(name);
        node.parameterList.push_back(comparison);
        // A parameter that nobody has written yet would fail every comparison.
        if (!HasName(tree->parameterList, name)) tree->parameterList.push_back({{comparison.parameterType}, name});
      }
    }
  }

  static bool HasName(std::span<const NodeParameter> parameters, std::string_view name) {
    return std::ranges::find(parameters, name, &NodeParameter::parameterName) != parameters.end();
  }

  // The short forms are rewritten and read again: "NAME" as NAME == true, "not NAME" as NAME ==
  // false.
  NodeParameter Comparison(Words words) const {
    if (words.size() == 1) return Comparison({{words[0], "==", "true"}});
    if (words.size() == 2 && words[0] == "not") return Comparison({{words[1], "==", "false"}});
    if (words.size() != 3 || !kRelations.Contains(words[1])) throw ParseError("Write NAME, not NAME, or NAME > VALUE");

    NodeParameter comparison = Parameter(words[0], words[2]);
    comparison.compare = kRelations.At(words[1]);
    const ParameterType type = comparison.parameterType;
    // Int and Long take all six relations, Float only ">" and "<", the one-character ones, and the
    // other types only "==" and "!=".
    const bool possible = type == ParameterType::Int || type == ParameterType::Long ||
                          (type == ParameterType::Float ? words[1].size() == 1 : words[1] == "==" || words[1] == "!=");
    if (!possible) throw ParseError(Format("'{0}' never passes '{1}'", words[0], words[1]));
    return comparison;
  }

  // The parameter's known type, not the look of the value, decides how the value is read.
  NodeParameter Parameter(std::string_view name, std::string_view value) const {
    const ParameterName* known = FindParameterName(name);
    if (!known) throw ParseError(Format("There is no parameter named '{0}'", name));
    NodeParameter parameter{{known->type}, std::string(name)};
    switch (known->type) {
      case ParameterType::Bool: parameter.boolValue = ParseBool(value); break;
      // Going back through text lets ParseInt judge the range, where a cast would cut off the high
      // bits unseen.
      case ParameterType::Int: parameter.intValue = ParseInt(ToText(Number(value))); break;
      case ParameterType::Long: parameter.longValue = Number(value); break;
      case ParameterType::Float: parameter.floatValue = ParseFloat(value); break;
      case ParameterType::String: parameter.stringValue = value; break;
    }
    return parameter;
  }

  // Numbers or names of numbers, joined as bits by '|'.
  int64_t Number(std::string_view text) const {
    int64_t bits = 0;
    // "1|4" gives 5, and a single piece gives its own value. A name in the vocabulary is preferred
    // to reading the piece as a number.
    for (const std::string_view piece : Split(text, '|')) {
      const int64_t* named = vocabulary.numbers.Find(piece);
      bits |= named ? *named : ParseLong(piece);
    }
    return bits;
  }

  const TreeVocabulary& vocabulary;
  std::vector<Line> lines;
  size_t next = 0;
  int current = 0;  // the line to blame
  Ptr<BehaviorTreeData> tree = Make<BehaviorTreeData>();
};

}  // namespace

Ptr<BehaviorTreeData> CompileOutline(std::string_view name, std::string_view text, const TreeVocabulary& vocabulary) {
  return OutlineCompiler(text, vocabulary).Compile(name);
}

}  // namespace fern::pack
