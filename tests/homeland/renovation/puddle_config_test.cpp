#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "homeland/renovation/puddle_logic.h"
#include "platform/scene/node.h"

namespace fern {
namespace {

using Ids = std::optional<std::pair<int, int>>;

TEST(PuddleMarkers, ANameGivesItsPuddleAndItsGroupOrNothingWithoutAPuddlePart) {
  const struct {
    std::string name;
    Ids ids;
  } cases[] = {
      {"x_chair_p_4_", std::pair{4, 0}},
      {"x_chair_p_4_g_2_", std::pair{4, 2}},
      {"x_g_7_sofa_p_12_", std::pair{12, 7}},  // the parts in either order
      {"x_chair_4", std::nullopt},
      {"x_chair_p_4", std::nullopt},  // a part ends with its underscore
      {"x_chair_p__", std::nullopt},
      {"x_chair_p_4_g_", std::pair{4, 0}},  // a broken group part stands for no group
  };
  for (const auto& [name, ids] : cases) EXPECT_EQ(PuddleConfig::ParseMarker(name), ids) << name;
}

struct SceneFixture {
  Ref<platform::Node> root = platform::Node::Create("furnishing_root");
  ~SceneFixture() { root->Destroy(); }

  Ref<platform::Node> Marker(std::string_view name, Vec3 at) {
    const Ref<platform::Node> marker = platform::Node::Create(name, root);
    marker->SetPosition(at);
    platform::Node::Create("placeholder", marker);
    return marker;
  }
  void Configs(int puddle, std::vector<PuddleNode::ProgressConfig> configs) {
    const Ref<PuddleNode> node = platform::Node::Create("config", root)->AddComponent<PuddleNode>();
    node->puddleId = puddle;
    node->progressConfigs = std::move(configs);
  }
};

// The scene's markers place the puddles and group them; a marker's children go; the puddle nodes give each stage's
// configuration, the highest stage reached counting, and the first of two equal ones.
TEST(PuddleMarkers, TheScenesMarkersAndNodesDescribeThePuddlesByStage) {
  SceneFixture scene;
  const Ref<platform::Node> chair = scene.Marker("x_chair_p_4_", Vec3(1, 2, 0));
  scene.Marker("x_sofa_p_5_g_2_", Vec3(3, 4, 0));
  scene.Marker("x_lamp_p_6_g_2_", Vec3(5, 6, 0));
  scene.Marker("x_broken", Vec3(0));  // logged, and skipped
  scene.Marker("plain", Vec3(0));     // not a marker at all
  scene.Configs(5, {{.progressId = 10, .operationId = 1, .articles = {1}},
                    {.progressId = 20, .operationId = 2, .articles = {2}},
                    {.progressId = 20, .operationId = 3, .articles = {3}},
                    {.progressId = 0, .operationId = 4, .articles = {4}}});

  const PuddleConfig config(*scene.root);
  EXPECT_EQ(chair->ChildCount(), 0) << "a marker's children go";
  EXPECT_EQ(config.GetPuddles(0), std::vector<int>{4});
  EXPECT_EQ(config.GetPuddles(2), (std::vector<int>{5, 6}));
  EXPECT_TRUE(config.GetPuddles(9).empty());
  EXPECT_EQ(config.GetPuddlePosition(6), Vec3(5, 6, 0));
  EXPECT_THROW(config.GetPuddlePosition(7), Error);
  EXPECT_FALSE(config.HasPuddle(7));

  const struct {
    int stage;
    int operation;  // 0 for none
  } stages[] = {{5, 0}, {10, 1}, {15, 1}, {20, 2}, {99, 2}};
  for (const auto& [stage, operation] : stages) {
    const PuddleNode::ProgressConfig* found = config.GetCurrentProgressConfig(5, stage);
    EXPECT_EQ(found ? found->operationId : 0, operation) << "stage " << stage;
    if (found) EXPECT_EQ(found->puddleId, 5) << "each configuration knows its puddle";
  }
  EXPECT_EQ(config.GetCurrentProgressConfig(4, 99), nullptr) << "a puddle without a node offers nothing";
  ASSERT_NE(config.StageConfigs(20), nullptr);
  EXPECT_EQ(config.StageConfigs(20)->size(), 2u);
}

}  // namespace
}  // namespace fern
