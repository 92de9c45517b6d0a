/*
 * Checks the behaviour trees from their text outlines up to the ticker that runs them for many
 * sprites. Define compiles an outline and loads it as JSON into the shared behaviour data, Build
 * makes a tree from the description called main, and Run ticks it. The test leaves append to one
 * global trace, so the expected strings show which nodes were entered, ticked and left on each
 * tick. An opening bracket without its closing one means that a leaf is still running.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ai/tree/behavior_config_node.h"
#include "ai/tree/behavior_data.h"
#include "ai/tree/bt_constant.h"
#include "ai/tree/dynamic_sub_tree.h"
#include "ai/tree/leaves.h"
#include "ai/tree/parameter_echo.h"
#include "ai/tree/sprite_bt_update_manager.h"
#include "base/text.h"
#include "config/data_center.h"
#include "pack/tree_outline.h"
#include "platform/app/random.h"

namespace fern {
namespace {

std::string trace;

// "Speak=aRS" is a leaf named a that gives Running, then Success from there on. It writes its name on every tick,
// between '(' on entry and ')' on exit.
class Act final : public ActionBase {
  void OnEnter() override { trace += '('; }
  void OnExit() override { trace += ')'; }
  ResultType DoAction() override {
    const std::string script = Setting(BTDecorateConstant::Speak);
    trace += script[0];
    // Position 0 is the name, so the first tick reads position 1, and the last letter repeats for
    // good. The counter is not reset on entry: a leaf that is entered again goes on in its script,
    // which lets later tests tell a kept tree from a newly built one.
    const char step = script[std::min(++ticks, script.size() - 1)];
    return step == 'R' ? ResultType::Running : SuccessIf(step == 'S');
  }

  size_t ticks = 0;
};

// A condition that reads nothing but the parameters, as far as the tree can tell, and writes 'p' whenever it is ticked.
class Peek final : public ConditionBase {
  bool Quiet() const override { return true; }
  ResultType Condition() override {
    trace += 'p';
    return SuccessIf(ComparisonsPass());
  }
};

// Takes the name of its sub-tree from a parameter, so a test switches trees by writing NotifyTips.
class Chooser final : public NodeSubTreeDynamicBase {
  void CalculateNewSubTree() override { SetSubTreeConfig(Tree().Parameter(BTConstant::NotifyTips)); }
  int64_t AIFunction() const override { return 0; }
};

class BehaviorTree : public testing::Test {
 protected:
  BehaviorTree() {
    BehaviorConfigNode::Instance().Config<Act, Peek, Chooser>();
    // New data for every test, so no description from an earlier one can be found.
    DataCenter::behaviorData = Make<BehaviorData>();
  }

  // In these outlines ';' ends a line and '@' starts an Act.
  static void Define(std::string_view name, std::string_view outline) {
    // Line ends go in first, then the leaves: "select; @aF" becomes "select", a new line, and "
    // Act Speak=aF". The space that followed ';' is now the indentation, so two spaces put a node
    // one level deeper.
    const std::string text = ReplaceAll(ReplaceAll(outline, ";", "\n"), "@", "Act Speak=");
    // CROP is the one named constant, and main and other are the trees an outline may include.
    // Trees under other names can still be defined and are found by name at run time.
    DataCenter::behaviorData->Analysis(pack::CompileOutline(name, text, {{{"CROP", 4}}, {"main", "other"}})->ToJson());
  }

  static Ptr<BTConcrete> Build(std::string_view outline, int64_t functions = 0) {
    Define("main", outline);
    return Make<BTConcrete>(nullptr, functions, "main");
  }

  static std::string Run(const Ptr<BTConcrete>& tree, int ticks = 1) {
    trace.clear();
    for (int tick = 0; tick < ticks; ++tick) {
      // A space parts the ticks, so three ticks that write nothing still give two spaces.
      if (tick > 0) trace += ' ';
      tree->Update();
    }
    return trace;
  }
};

TEST_F(BehaviorTree, EachKindOfNodeTicksEntersAndExitsItsChildren) {
  // In the first row a fails and b starts on tick 1, tick 2 resumes b without asking a again, and
  // tick 3 starts from a. The watch row ticks j every time and breaks off a when j fails, while
  // judge leaves j alone as long as a is running.
  const std::pair<const char*, const char*> cases[] = {
      {"select; @aF; @bRS; @cS", "(a)(b b) (a)(b)"},
      {"sequence; @aS; @bRF; @cS", "(a)(b b) (a)(b)"},
      {"parallel; @aSSF; @bR", "(a)(b (a)b (a))"},
      {"parallel-select; @aRF; @bFFS", "(a(b) a)(b) (a)(b))"},
      {"sequence; parallel-all;  @aS;  @bFS; @cS", "(a)(b) (a)(b)(c) (a)(b)(c)"},
      {"watch; @jSSF; @aR; @bR", "(j)(a (j)a (j))(b"},
      {"judge; @jSF; @aRS; @bS", "(j)(a a) (j)(b)"},
      {"select; judge otherwise=succeed;  @jRFF;  @aS; @bS", "(j(b) j) (j)"},
      {"sequence; invert;  @aFS; @bS", "(a)(b) (a) (a)"},
      {"sequence; repeat times=3;  @aF; @bS", "(a) (a) (a)(b)"},
      {"sequence; until-fail;  @aSSF; @bS", "(a) (a) (a)(b)"},
      {"select; fail;  @aS; sequence;  succeed;   @bF;  @cR", "(a)(b)(c c c"},
      // Empty ones: z runs after those that fail.
      {"select; sequence; select; parallel; subtree; parallel-all; @zS", "  "},
      {"select; sequence; select; parallel; subtree; @zS", "(z) (z) (z)"},
      {"select; invert; @zS", "  "},
  };
  for (const auto& [outline, expected] : cases) EXPECT_EQ(Run(Build(outline), 3), expected) << outline;
}

TEST_F(BehaviorTree, RandomNodesTryEachChildOnceAndHonourWeights) {
  // The order is random, so the brackets are removed and the letters sorted: each child must
  // appear exactly once.
  std::string order = ReplaceAll(ReplaceAll(Run(Build("random; @aF; @bF; @cF")), "(", ""), ")", "");
  std::ranges::sort(order);
  EXPECT_EQ(order, "abc");

  // Scripted rolls replace chance. A roll of 0 lands on the first child, while 0.2 passes both
  // weights of 0 and lands on c.
  platform::Random::Script({0.0f, 0.2f});
  EXPECT_EQ(Run(Build("weighted; @aS weight=0; @bS weight=0; @cS weight=5"), 2), "(a) (c)");
}

TEST_F(BehaviorTree, ParametersSteerItAndBreakOffARunningBranch) {
  // "and" binds tighter than "or". IsClick and IsDrag are not set yet and count as false, so the
  // condition holds through its first half. A click then breaks it, and a drag makes it hold again
  // through the second half.
  const Ptr<BTConcrete> tree = Build("let AttackerCount = 5;while not IsClick and AttackerCount >= 5 or IsDrag; @aR");
  EXPECT_EQ(Run(tree), "(a");
  tree->UpdateParameter(BTConstant::IsClick, true);
  // The leaf is left without being ticked once more.
  EXPECT_EQ(Run(tree), ")");
  tree->UpdateParameter(BTConstant::IsDrag, true);
  EXPECT_EQ(Run(tree), "(a");
  tree->Release();
  // Release adds to the trace of the last Run, closing the leaf that was running; updates after it
  // do nothing.
  EXPECT_EQ(trace, "(a)");
  EXPECT_EQ(Run(tree), "");
}

TEST_F(BehaviorTree, ATreeThatOnlyReadsItsParametersRestsUntilOneChanges) {
  const Ptr<BTConcrete> tree = Build("let IsClick = false;select; Peek if IsClick; if IsDrag;  @aS");
  // The first tick finds nothing to do, and the tree then rests for two ticks without asking the
  // condition.
  EXPECT_EQ(Run(tree, 3), "p  ");
  tree->UpdateParameter(BTConstant::IsClick, false);
  EXPECT_EQ(Run(tree), "") << "writing the same value changes nothing";
  tree->UpdateParameter(BTConstant::IsDrag, true);
  EXPECT_EQ(Run(tree, 2), "p(a) p(a)") << "a name that was missing, and a leaf that acts keeps the tree awake";
  tree->UpdateParameter(BTConstant::IsDrag, false);
  // One tick takes in the change, and the tree rests again on the next.
  EXPECT_EQ(Run(tree, 2), "p ");
  tree->UpdateParameter(BTConstant::IsClick, true);
  EXPECT_EQ(Run(tree, 2), "p ");

  // A tree that was broken off starts from the top again.
  const Ptr<BTConcrete> resumed = Build("select; Peek if IsClick; sequence;  @aRF");
  // Tick 2 resumes the running leaf without ticking the condition before it; tick 3 starts from
  // the top, condition included.
  EXPECT_EQ(Run(resumed, 3), "p(a a) p(a)");
}

// A function that writes the same thing every frame may skip the write only while nobody else has written since.
TEST_F(BehaviorTree, AWriteIsSkippedOnlyWhileTheTreeIsAsItLeftIt) {
  const Ptr<BTConcrete> tree = Build("@aS");
  ParameterEcho<int> echo;
  // Nothing was recorded yet, so the value has to be written.
  EXPECT_FALSE(echo.Holds(*tree, 3));
  tree->UpdateParameter(BTConstant::AttackerCount, 3);
  echo.Wrote(*tree, 3);
  EXPECT_TRUE(echo.Holds(*tree, 3));
  EXPECT_FALSE(echo.Holds(*tree, 4));
  tree->UpdateParameter(BTConstant::IsDrag, true);
  EXPECT_FALSE(echo.Holds(*tree, 3)) << "another parameter was written";
  echo.Wrote(*tree, 3);
  EXPECT_FALSE(echo.Holds(*Build("@aS"), 3)) << "another tree";
}

TEST_F(BehaviorTree, SubTreesAreKeptOnlyForSpritesWithTheirFunction) {
  Define("other", "@aS");
  // CROP is 4, so the include is for functions 4 or 8. A sprite with function 4 gets the sub-tree;
  // 3 is the bits 1 and 2, shares none with them, and the select falls through to b.
  const char* outline = "select; include other for=CROP|8; @bS";
  EXPECT_EQ(Run(Build(outline, 4)), "(a)");
  EXPECT_EQ(Run(Build(outline, 3)), "(b)");
  // A name without a description gives a tree that runs nothing instead of an error.
  EXPECT_EQ(Run(Make<BTConcrete>(nullptr, 0, "unknown")), "");
  // A tree that includes itself would never finish building.
  EXPECT_THROW(Build("include main"), ParseError);
}

TEST_F(BehaviorTree, ADynamicSubTreeKeepsTheTreesThatItBuilt) {
  Define("first", "sequence; @aSF; @bS");
  Define("second", "@cS");
  const Ptr<BTConcrete> tree = Build("Chooser");
  std::string seen;
  for (const char* choice : {"", "first", "second", "", "first", "unknown"}) {
    tree->UpdateParameter(BTConstant::NotifyTips, choice);
    seen += Run(tree) + "|";
  }
  // On its second visit "first" gives just (a): its leaf remembers the success it already gave and
  // now fails, so b is not reached. A tree built anew would have given (a)(b).
  EXPECT_EQ(seen, "|(a)(b)|(c)|(c)|(a)||");
}

// A kept tree remembers where it was; the thirty-first that is built pushes out the first, which starts afresh.
TEST_F(BehaviorTree, ADynamicSubTreeKeepsThirtyTrees) {
  for (int i = 0; i <= 30; ++i) Define("t" + std::to_string(i), "@aSF");
  const Ptr<BTConcrete> tree = Build("select; Chooser; @zS");
  const auto visit = [&](int i) {
    tree->UpdateParameter(BTConstant::NotifyTips, "t" + std::to_string(i));
    return Run(tree);
  };
  EXPECT_EQ(visit(0), "(a)");
  EXPECT_EQ(visit(1), "(a)");
  // The kept leaf is at its second step and fails, so the select goes on to z. The z therefore
  // marks a tree that was kept.
  EXPECT_EQ(visit(0), "(a)(z)");
  for (int i = 2; i <= 30; ++i) visit(i);
  // t0 was visited after t1, yet it is the one that went: the oldest built leaves first, not the
  // one unused for longest.
  EXPECT_EQ(visit(0), "(a)");
  EXPECT_EQ(visit(30), "(a)(z)");
}

TEST_F(BehaviorTree, TheTickerRunsNewestFirstAndGivesARemovedSpriteOneMoreTickWithItsTree) {
  struct Thinker : Object, IBTNeedUpdate {
    explicit Thinker(std::string_view outline) : tree(Build(outline)) {}
    BTConcrete* GetBTBase() const override { return tree.Get(); }
    bool CanRunningBT() override { return mayRun; }
    Ptr<BTConcrete> tree;
    bool mayRun = true;
  };
  SpriteBTUpdateManager ticker;
  const Ptr<Thinker> resting = Make<Thinker>("@dS");
  const Ptr<Thinker> released = Make<Thinker>("@eS");
  ticker.AddSprite(4, released);
  ticker.AddSprite(3, resting);
  ticker.AddSprite(1, Make<Thinker>("@aS"));
  ticker.AddSprite(2, Make<Thinker>("@bS"));
  // Sprite 2 is already there, so this second one is ignored. The add after the removal is ignored
  // too, as the old sprite still has its last tick to come; c never appears in the trace.
  ticker.AddSprite(2, Make<Thinker>("@cS"));
  ticker.RemoveSprite(2);
  ticker.AddSprite(2, Make<Thinker>("@cS"));
  resting->mayRun = false;
  released->tree = nullptr;
  trace.clear();
  ticker.Update();
  ticker.Update();
  resting->mayRun = true;
  ticker.Update();
  // The first sweep gives (b)(a), with b's last tick; the second gives (a); the third gives
  // (a)(d), once d may run again.
  EXPECT_EQ(trace, "(b)(a)(a)(a)(d)");

  // One whose tree has gone is kept, removal and all, until it has a tree again; then it gets its last tick.
  ticker.RemoveSprite(4);
  trace.clear();
  ticker.Update();
  released->tree = Build("@eS");
  ticker.Update();
  ticker.Update();
  EXPECT_EQ(trace, "(a)(d)(a)(d)(e)(a)(d)");
}

// A resting tree's sprite is not even looked at, yet the tree sees every change on the tick that it would have seen it
// on before: a newer sprite's write in the same sweep, an older one's in the next.
TEST_F(BehaviorTree, TheTickerPassesOverARestingTreeUntilItChanges) {
  // Looks counts how often the ticker asks for the tree. The hook runs just before the sprite's
  // own tick, so a test can write a parameter in the middle of a sweep.
  struct Thinker : Object, IBTNeedUpdate {
    explicit Thinker(Ptr<BTConcrete> tree) : tree(std::move(tree)) {}
    BTConcrete* GetBTBase() const override {
      ++looks;
      return tree.Get();
    }
    bool CanRunningBT() override {
      if (beforeTick) beforeTick();
      return true;
    }
    Ptr<BTConcrete> tree;
    mutable int looks = 0;
    std::function<void()> beforeTick;
  };
  SpriteBTUpdateManager ticker;
  const Ptr<Thinker> older = Make<Thinker>(Build("@oS"));
  const Ptr<Thinker> waiter = Make<Thinker>(Build("let IsClick = false;select; Peek if IsClick; if IsDrag;  @aS"));
  const Ptr<Thinker> newer = Make<Thinker>(Build("@nS"));
  ticker.AddSprite(1, older);
  ticker.AddSprite(2, waiter);
  ticker.AddSprite(3, newer);
  const auto sweep = [&] {
    trace.clear();
    ticker.Update();
    return trace;
  };
  // The value is captured by copy, because the returned function runs later, during a sweep, when
  // this parameter no longer exists.
  const auto write = [&](bool drag) { return [&, drag] { waiter->tree->UpdateParameter(BTConstant::IsDrag, drag); }; };

  EXPECT_EQ(sweep(), "(n)p(o)");
  waiter->looks = 0;
  EXPECT_EQ(sweep() + sweep(), "(n)(o)(n)(o)");
  EXPECT_EQ(waiter->looks, 0);

  // The newer sprite runs before the waiter, so its write is seen in the same sweep.
  newer->beforeTick = write(true);
  EXPECT_EQ(sweep(), "(n)p(a)(o)");
  newer->beforeTick = nullptr;
  // The older sprite runs after the waiter, which has already acted on the old value; the change
  // shows up one sweep later.
  older->beforeTick = write(false);
  EXPECT_EQ(sweep(), "(n)p(a)(o)");
  older->beforeTick = nullptr;
  EXPECT_EQ(sweep(), "(n)p(o)");
  EXPECT_EQ(sweep(), "(n)(o)");

  // Writing the value that it holds, or to a tree that has left, wakes nothing; leaving the tree does.
  newer->beforeTick = write(false);
  EXPECT_EQ(sweep(), "(n)(o)");
  newer->beforeTick = nullptr;
  waiter->tree->Exit();
  EXPECT_EQ(sweep(), "(n)p(o)");
  ticker.RemoveSprite(2);
  EXPECT_EQ(sweep(), "(n)(o)");
  waiter->looks = 0;
  waiter->tree->UpdateParameter(BTConstant::IsDrag, true);
  EXPECT_EQ(sweep(), "(n)(o)");
  EXPECT_EQ(waiter->looks, 0);
  ticker.AddSprite(2, waiter);
  EXPECT_EQ(sweep(), "p(a)(n)(o)") << "back, as the newest";
}

TEST_F(BehaviorTree, DescriptionsAreFoundByTheirNameTheLaterOfTwoWinning) {
  Define("main", "@aS");
  Define("main", "@bS");
  EXPECT_EQ(Run(Make<BTConcrete>(nullptr, 0, "main")), "(b)");
  // Names are compared with their case.
  EXPECT_FALSE(DataCenter::behaviorData->GetBehaviorInfo("Main"));

  // Without a root a description loads, and the trees built from it run nothing; an empty file holds no tree.
  DataCenter::behaviorData->Analysis(R"({"fileName":"rootless","nodeList":[{"id":0,"identificationName":"Act"}]})");
  EXPECT_TRUE(DataCenter::behaviorData->GetBehaviorInfo("rootless"));
  EXPECT_EQ(Run(Make<BTConcrete>(nullptr, 0, "rootless")), "");
  BehaviorData empty;
  empty.LoadData(std::string(4, '\0'));
  EXPECT_FALSE(empty.GetBehaviorInfo("main"));
}

TEST_F(BehaviorTree, FaultyOutlinesAreRefusedWithTheirLine) {
  for (const char* fault :
       {"NoSuchLeaf", "if NoSuchName", "if IsClick > true", "if ForceIdleTime == 1", "include lost",
        "if AttackerCount == x", "if IdleType == 1 or IdleType == 2", "while IsClick", "@aS;  @bS", "\tif IsClick"}) {
    try {
      Define("main", std::string("select; ") + fault);
      // Without this, an outline that was wrongly accepted would pass unnoticed.
      ADD_FAILURE() << fault;
    } catch (const pack::OutlineError& error) {
      EXPECT_EQ(error.line, 2) << fault;
    }
  }
  EXPECT_THROW(DataCenter::behaviorData->Analysis(R"({"nodeList":[{"id":1},{"id":1}]})"), ParseError);
  EXPECT_THROW(DataCenter::behaviorData->Analysis("{"), ParseError);
  // Converting a number to an integer type that cannot hold it is undefined in C++, so the loader
  // has to refuse these first. -3e9 would fit 64 bits but lies below the 32-bit minimum of
  // -2147483648; 1e20 is too large even for 64 bits.
  for (const char* number :
       {R"("id":1e99)", R"("priority":-3e9)", R"("childNodeList":[4e78])", R"("parameterList":[{"longValue":1e20}])"}) {
    SCOPED_TRACE(number);
    EXPECT_THROW(DataCenter::behaviorData->Analysis(std::string(R"({"nodeList":[{"id":0,)") + number + "}]}"),
                 ParseError);
  }
  // Node 0 leads to 1 and 1 back to 0, so following the children would never end.
  EXPECT_THROW(DataCenter::behaviorData->Analysis(R"({"fileName":"loop","rootNodeId":0,"nodeList":[
      {"id":0,"identificationName":"NodeSelect","childNodeList":[1]},
      {"id":1,"identificationName":"NodeSequence","childNodeList":[0]}]})"),
               ParseError);
}

}  // namespace
}  // namespace fern
