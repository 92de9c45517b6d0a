/*
 * Checks the core helpers one at a time: random numbers, change listeners, logging, files, node
 * trees, shapes, JSON, containers, a registry and a timed queue. There is no common fixture, and a
 * test builds the objects it needs. The clock and the debug switch are global, however, and
 * outlive the test that sets them.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/game_constants.h"
#include "core/logger.h"
#include "core/time/quick_process_manager.h"
#include "core/util/containers.h"
#include "core/util/file_read_write.h"
#include "core/util/fixed_random.h"
#include "core/util/json_text.h"
#include "core/util/random_helper.h"
#include "core/util/register_entity.h"
#include "core/util/shapes.h"
#include "core/util/simplex_monitor.h"
#include "core/util/transform_helper.h"
#include "platform/app/clock.h"
#include "platform/app/files.h"
#include "platform/app/log.h"

namespace fern {
namespace {

using platform::Node;
using testing::ElementsAre;

TEST(FixedRandom, ReplaysKnownSequences) {
  FixedRandom random(1);
  // Seed 1 must give exactly these numbers, so a change to the generator's arithmetic or to the
  // way a draw is fitted to its range shows here.
  for (int expected : {25, 420, 643, 950, 805}) EXPECT_EQ(random.Next(1, 1000), expected);
  EXPECT_EQ(random.CurSeed(), -891166844);
  random.Reset(1);
  // Twenty distinct values are asked of a range that holds ten, so the result is the whole range
  // in shuffled order.
  EXPECT_THAT(random.Next(0, 9, 20), ElementsAre(4, 9, 2, 5, 8, 3, 1, 6, 7, 0));
  random.Reset(1);
  // A range whose lower end is above its upper end yields an empty list.
  EXPECT_TRUE(random.Next(1, 0, 3).empty());
  EXPECT_FALSE(random.PassesRate(0));
  EXPECT_THAT(random.Next(1, 6, 3), ElementsAre(1, 2, 3));
  // The seed also depends on how many numbers the calls above drew, which their results alone
  // would not show.
  EXPECT_EQ(random.CurSeed(), 415139642);
  EXPECT_EQ(random.CreateSubSeed(), 10);
  EXPECT_EQ(random.CreateSubSeed(), 11);
}

TEST(FixedRandom, SeedsFromTheClockStillDifferAfterMonthsOfPlay) {
  platform::Clock::UseManual(1'800'000'000'000);
  platform::Clock::Advance(300.0 * 24 * 3600);  // past the largest int in hundredths of a second
  // The manual clock stands still between these two, so something besides the time must tell their
  // seeds apart.
  const FixedRandom first;
  const FixedRandom second;
  EXPECT_NE(first.OrSeed(), second.OrSeed());
}

TEST(RandomHelper, PicksDistinctRecordsAndFavoursTheHeavy) {
  const std::vector<WeightObj> records = {{1, 1}, {2, 1}, {3, 98}};
  int heavyFirst = 0;
  // Record 3 holds 98 of the 100 parts of weight, so about 196 of 200 draws should pick it first.
  // The bound of 180 leaves room for chance.
  for (int draw = 0; draw < 200; ++draw) {
    const std::vector<WeightObj> picked = RandomHelper::GetRandomList(records, 2);
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_NE(picked[0].ID, picked[1].ID);
    heavyFirst += picked[0].ID == 3;
  }
  EXPECT_GT(heavyFirst, 180);
  // A count of 0 asks for the whole list, not for an empty one.
  EXPECT_EQ(RandomHelper::GetRandomList(records, 0).size(), 3u);
}

TEST(SimplexMonitor, TellsOfEveryAcceptedWriteEvolutionFirst) {
  SimplexMonitor<int> gold(0, 1000);
  std::string log;
  // The listeners are added in the reverse of the order they are told in, so the log shows that
  // their kind decides: old and new value first, then value with tag, then value alone.
  gold.AddChangeListener({&gold, [&](int value) { log += Format("[{0}]", value); }});
  gold.AddChangeListener({&gold, [&](int value, int tag) { log += Format("[{0} {1}]", value, tag); }});
  gold.AddEvolutionListener(
      {&gold, [&](int value, int old, int tag) { log += Format("[{0} {1} {2}]", value, old, tag); }});
  // Returns the new value and whether to accept it. 3 - 4 = -1 is refused, so the value stays 3
  // and no listener is told.
  const auto add = [](int current, int operand) { return std::pair(current + operand, current + operand >= 0); };
  EXPECT_TRUE(gold.Operate(3, add));
  EXPECT_FALSE(gold.Operate(-4, add));
  gold.type = 7;
  // Writing the value it already has still counts as a write, which gives the second half of the
  // log with old value 3 and tag 7.
  gold.SetData(3);
  EXPECT_EQ(log, "[3 0 1000][3 1000][3][3 3 7][3 7][3]");
}

TEST(Logger, WritesOnlyWhileTheDebugSwitchIsOn) {
  Object owner;
  std::vector<std::string> lines;
  platform::Log::OnEntry().Add({&owner, [&](const platform::LogEntry& entry) { lines.push_back(entry.message); }});
  Logger::LogError("unseen");
  Logger::LogCrash("unseen");
  // With the switch off the joined text is empty as well.
  EXPECT_EQ(Logger::StrConcat("a", 1), "");
  GameConstants::DEBUG_MODEL = true;
  // Parts are joined by blanks, an empty optional text reads null, and a vector is written as a
  // JSON array.
  Logger::Log("a", OptionalText(), Logger::StrConcat("b", 2));
  Logger::LogError(std::vector{1, 2, 3});
  EXPECT_THAT(lines, ElementsAre("a null b2", "[1,2,3]"));
}

TEST(FileReadWrite, MakesFoldersAndDropsByteOrderMarks) {
  using namespace std::literals;
  // The folder "new" does not exist yet: reading gives an empty text and the first Write makes the
  // folder.
  const auto file = platform::Files::MakeTemporaryFolder() / "new" / "note.txt";
  EXPECT_EQ(FileReadWrite::Read(file), "");
  // The same text in UTF-8 and in both byte orders of UTF-16, where the plant takes the pair D83C
  // DF3F. The sv suffix is needed because a plain C string would end at the first zero byte.
  for (std::string_view bytes :
       {"\xEF\xBB\xBFg🌿"sv, "\xFF\xFEg\0\x3C\xD8\x3F\xDF"sv, "\xFE\xFF\0g\xD8\x3C\xDF\x3F"sv}) {
    ASSERT_TRUE(FileReadWrite::Write(file, bytes));
    EXPECT_EQ(FileReadWrite::Read(file), "g🌿");
  }
  // Half a pair costs only itself, not the character after it.
  ASSERT_TRUE(FileReadWrite::Write(file, "\xFF\xFE\x3C\xD8g\0\x3F\xDF"sv));
  EXPECT_EQ(FileReadWrite::Read(file), "\uFFFDg\uFFFD");
  EXPECT_FALSE(FileReadWrite::Write(file / "below_a_file", "x"));
}

TEST(TransformHelper, PrefersADirectChildAndEmptiesANodeAtOnce) {
  const Ref<Node> root = Node::Create("root");
  const Ref<Node> arm = Node::Create("arm", root);
  // This hand lies deeper but is made before the direct child, so a plain depth-first search would
  // find it first.
  const Ref<Node> deepHand = Node::Create("hand", Node::Create("wrist", arm));
  const Ref<Node> hand = Node::Create("hand", root);
  EXPECT_EQ(TransformHelper::GetChild(root, "hand"), hand);
  EXPECT_EQ(TransformHelper::GetBodyParts(root, "arm", "hand"), deepHand);
  EXPECT_FALSE(TransformHelper::GetBodyParts(root, "leg", "hand"));
  TransformHelper::DestroyAllChildImmediate(arm);
  // A Ref to a destroyed node turns false, here even for a node further down than the children.
  EXPECT_FALSE(deepHand);
  TransformHelper::DestroyAllChild(root);
  EXPECT_EQ(root->ChildCount(), 0);
}

TEST(Shapes, CurvesClampAndTouchingRectanglesMeet) {
  EXPECT_EQ(Bezier::BezierPoint({0, 0, 0}, {2, 4, 0}, {4, 0, 8}, 0.5f), Vec3(2, 2, 2));
  // 2 is cut to 1, which gives the x and y of the last point, while z stays that of the first
  // point, 1 and not 5.
  EXPECT_EQ(Bezier::BezierPoint({0, 0, 1}, {1, 1, 5}, {2, 1, 5}, {3, 0, 5}, 2), Vec3(3, 0, 1));
  // The rectangles share only the edge at x = 1, and that counts as meeting.
  EXPECT_TRUE(AABBIntersect::IsIntersect({0, 0, 1, 1}, {1, 0, 1, 1}));
  EXPECT_FALSE(AABBIntersect::IsIntersect({0, 0, 1, 1}, {0, 2, 1, 1}));
}

TEST(JsonVector, RoundTripsAndReadsQuotedNumbers) {
  // 0.1 has no exact float, so the text must carry enough digits to give back the same value.
  const Vec3 point(0.1f, -2, 3e8f);
  EXPECT_EQ(JsonVector::GetVector3(nlohmann::json::parse(JsonVector::ToJson(point))), point);
  EXPECT_EQ(JsonVector::GetVector2Int(nlohmann::json::parse(R"({"x":"4","y":-1})")), Cell(4, -1));
}

TEST(Containers, InsertBehindEqualsAndLookWithoutMaking) {
  std::vector<std::string> words = {"a", "bb", "ccc"};
  // Only the length is compared, so "xx" equals "bb" and goes behind it.
  InsertSorted<std::string>(words, "xx", [](const auto& a, const auto& b) { return a.size() < b.size(); });
  EXPECT_THAT(words, ElementsAre("a", "bb", "xx", "ccc"));

  MultiKeyDictionary<int, int, int> grid;
  grid[1].Add(2, 3);
  EXPECT_TRUE(grid.ContainsKey(1, 2));
  // Asking for a missing first key must not create it as operator[] does, or Count would be 2.
  EXPECT_FALSE(grid.ContainsKey(4, 2));
  EXPECT_EQ(grid.Count(), 1);
}

TEST(RegisterEntity, KeepsKeysAndObjectsOneToOne) {
  RegisterEntity<Object> registry;
  const Ptr<Object> first = Make<Object>();
  const Ptr<Object> second = Make<Object>();
  registry.AddContent("k", first);
  // The key is taken, so second is refused and has no key until it is added without one and gets a
  // made-up key.
  registry.AddContent("k", second);
  EXPECT_EQ(registry.Find(second), "");
  EXPECT_EQ(registry.AddContent(second), "MARK0");
  registry.RemoveContent(first);
  registry.RemoveContent(first);
  EXPECT_THAT(registry.GetAll(), ElementsAre(second));
}

TEST(QuickProcessManager, InterleavesChainsByTime) {
  // Static because a member function of a local class cannot use the automatic variables around
  // it.
  static std::vector<float> ran;
  struct Hop : Object, IQuickProcess {
    explicit Hop(float when) : time(when) {}
    float TriggeringTime() const override { return time; }
    Ptr<IQuickProcess> ExecudeAndNext() override {
      ran.push_back(time);
      return time < 3 ? Make<Hop>(time + 2) : nullptr;
    }
    float time;
  };
  QuickProcessManager queue;
  // The process at 1 is followed by one at 3, and the process at 2 by one at 4, so the two chains
  // take turns. The other process at 2 does not run: a time that is already queued takes no second
  // one.
  for (float time : {2.0f, 1.0f, 2.0f}) queue.Add(Make<Hop>(time));
  queue.Execude();
  EXPECT_THAT(ran, ElementsAre(1, 2, 3, 4));
}

}  // namespace
}  // namespace fern
