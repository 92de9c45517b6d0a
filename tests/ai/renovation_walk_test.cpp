#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "ai/functions/ai_instance.h"
#include "ai/functions/config_ai_function.h"
#include "ai/renovation/biology_move_function.h"
#include "ai/tree/behavior_config_node.h"
#include "ai/tree/behavior_data.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "config/data_center.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "homeland/messages.h"
#include "homeland/renovation/sprites/renovation_biology_sprite.h"
#include "hud/messages.h"
#include "pack/tree_outline.h"
#include "platform/app/clock.h"
#include "platform/app/log.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using namespace GameConstants;
using platform::Clock;

constexpr int kFern = 7;

// The scene's route graph: points on a line one unit apart, and a route that is given in advance.
struct RouteGraph {
  RouteGraph() {
    heard.Add(MSG_RENOVATION_PATH_FIND,
              {&listener, [this](Vec3, int one, int other, int to, Action<std::vector<int>> answer) {
                 asked.push_back({one, other, to});
                 answer(route);
               }});
    heard.Add(MSG_RENOVATION_PATH_POSITION,
              {&listener, [](int point, Action<Vec3> answer) { answer(Vec3(static_cast<float>(point), 0, 0)); }});
  }

  std::vector<int> route;
  std::vector<std::vector<int>> asked;
  Object listener;
  Subscriptions heard;
};

// A decoration character that walks, running the tree given: only its record and its abilities, with no scene object.
class Walker : public RenovationBiologySprite {
 public:
  explicit Walker(std::string_view tree) {
    const auto record = Make<RenovationBiologyData>();
    record->SetDataValue(kFern, Vec3(0), true);
    id = 1;
    type = GAMEOBJECT_SPRITE_RENOVATION_BIOLOGY;
    baseSpriteData = record;
    MakeTree(*this, BIOLOGY_FUNCTION_MOVE, tree);
    MakeFunctions(*this, ConfigAIFunctionRenovation::Instance(), GAMEOBJECT_SPRITE_RENOVATION_BIOLOGY,
                  BIOLOGY_FUNCTION_MOVE);
  }
  bool CanRunningBT() override { return true; }
  BiologyMoveFunction& Legs() const { return *GetFunction<BiologyMoveFunction>(BIOLOGY_FUNCTION_MOVE); }
};

class RenovationWalk : public testing::Test {
 protected:
  RenovationWalk() {
    LoadTables();
    SetRows("table_design_creature", "id,Speed\n7,2");
    Clock::UseManual(1'800'000'000'000);
    BehaviorConfigNode::Instance();
    DataCenter::behaviorData = Make<BehaviorData>();
  }

  void Load(std::string_view name, std::string_view outline) {
    DataCenter::behaviorData->Analysis(pack::CompileOutline(name, outline)->ToJson());
  }
  static void Frame(double seconds) {
    Clock::Advance(seconds);
    Clock::BeginFrame();
  }

  RouteGraph graph;
};

// The move function starts a walker idle, and a walk goes from point to point without being snapped onto them.
TEST_F(RenovationWalk, AWalkVisitsItsPointsInTurnAndEndsAtTheLast) {
  Load("walk", "sequence\n  BiologyActionMoveToPathPoint MoveToPathPoint=3 PlayAnimation=walk\n");
  Walker walker("walk");
  int64_t doing = 0;
  ASSERT_TRUE(walker.GetBTBase()->GetParameterValue(BTConstant::DoFunction, doing));
  EXPECT_EQ(doing, BIOLOGY_FUNCTION_IDLE);

  graph.route = {1, 2, 3};
  int frames = 0;
  Frame(1.0 / 30);
  while (walker.Legs().OneHand() != 3 && frames++ < 200) {
    walker.GetBTBase()->Update();
    Frame(1.0 / 30);
  }
  EXPECT_EQ(graph.asked, (std::vector<std::vector<int>>{{0, 0, 3}}));
  EXPECT_NEAR(walker.Position().x, 3, 0.2f);
  EXPECT_EQ(walker.BiologyData()->PathPoint(), 3);
  EXPECT_EQ(walker.Legs().OneHand(), 3);
  EXPECT_GT(frames, 30);  // three units at two a second
}

// One long frame used to carry a walker past its point, and then on for ever: the step ends at the point.
TEST_F(RenovationWalk, ALongFrameStopsTheWalkerAtItsPoint) {
  SetRows("table_design_creature", "id,Speed\n7,10");
  Walker walker("");
  graph.route = {3, 5};
  walker.Legs().SetDestinctionPoint(5);
  Frame(1);  // the longest frame there is: a third of a second, more than three units at this speed
  EXPECT_EQ(walker.Legs().Move(), ResultType::Running);
  EXPECT_FLOAT_EQ(walker.Position().x, 3);
  EXPECT_EQ(walker.Legs().OneHand(), 3);
  EXPECT_EQ(walker.Legs().Move(), ResultType::Success);
  EXPECT_FLOAT_EQ(walker.Position().x, 5);

  // Without a route it goes nowhere, and says so.
  graph.route = {};
  walker.Legs().SetDestinctionPoint(9);
  EXPECT_EQ(walker.Legs().Move(), ResultType::Fail);
}

// The idle and stroll marks, the answer to a double click, and a line said once on the way.
TEST_F(RenovationWalk, TheMarksOfTheTreeAndALineOnTheWay) {
  Load("marks",
       "select\n"
       "  sequence\n"
       "    BiologyConditionStroll\n"
       "    BiologyActionRespondArticleDoubleClick\n"
       "  sequence\n"
       "    BiologyConditionIdle\n"
       "    BiologyActionDoStroll\n");
  Walker marks("marks");
  BTConcrete& tree = *marks.GetBTBase();
  tree.UpdateParameter(BTDecorateConstant::DoubleClickSpriteID, 12);
  int64_t doing = 0;
  tree.Update();
  tree.GetParameterValue(BTConstant::DoFunction, doing);
  EXPECT_EQ(doing, BIOLOGY_FUNCTION_STROLL);
  tree.Update();
  tree.GetParameterValue(BTConstant::DoFunction, doing);
  EXPECT_EQ(doing, BIOLOGY_FUNCTION_RESPOND_ARTICLE_DOUBLE_CLICK);
  int clicked = 0;
  tree.GetParameterValue(BTDecorateConstant::DoubleClickSpriteID, clicked);
  EXPECT_EQ(clicked, -1);

  Load("talk", "BiologyActionMoveAndSpeak MoveToPathPoint=4 WaitTimeMin=0.5 WaitTimeMax=0.5 Speak=你好\n");
  Walker talker("talk");
  std::vector<std::string> said;
  graph.heard.Add(MSG_TIPS, {&graph.listener, [&](int, bool shown, std::string key, float) {
                               if (shown) said.push_back(key);
                             }});
  graph.route = {4};
  for (int frame = 0; frame < 60; ++frame) {
    Frame(1.0 / 30);
    talker.GetBTBase()->Update();
  }
  EXPECT_EQ(said, std::vector<std::string>{"你好"});
}

}  // namespace
}  // namespace fern
