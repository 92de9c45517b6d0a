/*
 * Drives nodes and components through application steps and checks which calls come, and in what
 * order. A Witness writes its life calls into the shared list as the node's name and the call, and
 * TakeCalls hands the list over and empties it, so a test takes setup calls off before the part it
 * checks. The last two tests record nothing: they check transforms under a new parent, and lookup
 * by path and by name.
 */
#include "platform/scene/node.h"

#include <gmock/gmock.h>

#include "base/errors.h"
#include "base/routine.h"
#include "platform/app/application.h"
#include "platform/app/log.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"

namespace fern::platform {
namespace {

using testing::ElementsAre;

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

class Witness : public Component {
 public:
  using Component::SetTicking;

  void Describe(Fields& fields) override {
    fields("inside", inside);
    fields("outside", outside);
  }

  Ref<Witness> inside;
  Ref<Node> outside;
  Action<> onUpdate;

 private:
  void Note(const char* call) const { calls.push_back(GetNode().Name() + " " + call); }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override {
    Note("update");
    onUpdate();
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationQuit() override { Note("quit"); }
};

// Waits before it counts, so the number stays 0 until the first resumption. The loop has no end of
// its own, and frames must outlive the routine.
Routine CountFrames(int* frames) {
  for (;; ++*frames) co_await NextFrame();
}

void ExpectNear(Vec3 actual, Vec3 expected) {
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], 1e-3) << "axis " << axis;
}

TEST(Node, RunsAComponentsLifeInOrder) {
  const Ref<Node> node = Node::Create("a");
  // Hidden before the component is added, so awake is held back until the node is shown.
  node->SetActive(false);
  const Ref<Witness> witness = node->AddComponent<Witness>();
  Application::Step();
  EXPECT_THAT(TakeCalls(), ElementsAre());

  node->SetActive(true);
  EXPECT_THAT(TakeCalls(), ElementsAre("a awake", "a enable"));
  Application::Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("a start", "a update"));

  witness->SetEnabled(false);
  witness->SetEnabled(true);
  Application::Step();
  // There is no second start: switching a component off and on repeats enable but not start.
  EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "a enable", "a update"));

  witness->SetTicking(false);
  Application::Step();
  witness->SetTicking(true);
  node->Destroy();
  node->Destroy();
  EXPECT_TRUE(node);
  Application::Step();
  // Two steps give one update. The first ran with ticking off; in the second the doomed node is
  // still updated before it is torn down. Destroying twice adds no second disable or destroy.
  EXPECT_THAT(TakeCalls(), ElementsAre("a update", "a disable", "a destroy"));
  EXPECT_FALSE(node);
  EXPECT_FALSE(witness);
}

TEST(Node, SparesChildrenThatLeaveADoomedParent) {
  const Ref<Node> dummy = Node::Create("dummy");
  const Ref<Node> leaver = Node::Create("leaver", dummy);
  const Ref<Node> stayer = Node::Create("stayer", dummy);
  dummy->Destroy();
  // Destroy takes effect in the next step, so a child that moves out before then is spared.
  leaver->SetParent(nullptr);
  Application::Step();
  EXPECT_TRUE(leaver);
  EXPECT_FALSE(stayer);
  EXPECT_THROW(stayer->Name(), NullError);
}

TEST(Node, GoesOnAfterAComponentDestroysItselfAndThrows) {
  const Ref<Witness> first = Node::Create("a")->AddComponent<Witness>();
  first->onUpdate = Action<>::Unowned([first] {
    first->GetNode().DestroyImmediate();
    throw Error("out of order");
  });
  Node::Create("b")->AddComponent<Witness>();
  // Log messages join the same list, which shows where the error falls among the calls.
  Log::OnEntry().Add([](const LogEntry& entry) { calls.push_back(entry.message); });
  TakeCalls();
  Application::Step();
  // Both starts come before the first update. Disable and destroy run inside a's update, ahead of
  // the throw, and b still gets its update once the error is logged.
  EXPECT_THAT(TakeCalls(), ElementsAre("a start", "b start", "a update", "a disable", "a destroy",
                                       "Error: out of order", "b update"));
}

TEST(Node, StopsRoutinesWhenHidden) {
  const Ref<Node> parent = Node::Create("parent");
  int frames = 0;
  StartRoutine(Node::Create("child", parent)->AddComponent<Witness>().Get(), CountFrames(&frames));
  Application::Step();
  Application::Step();
  const int before = frames;
  parent->SetActive(false);
  // Showing the parent again must not bring back the child's routine that hiding it ended.
  parent->SetActive(true);
  Application::Step();
  // Without this check a routine that never ran would pass too.
  EXPECT_GT(before, 0);
  EXPECT_EQ(frames, before);
}

TEST(Node, TellsOfQuittingInTheOrderOfEnabling) {
  const Ref<Node> storage = Node::Create("storage");
  Node::Create("root")->AddComponent<Witness>();
  // The storage node is older, but its component is enabled second, so it hears of quitting
  // second. The repeated shutdown tells nobody again.
  storage->AddComponent<Witness>();
  TakeCalls();
  Application::Shutdown();
  Application::Shutdown();
  EXPECT_THAT(TakeCalls(), ElementsAre("root quit", "storage quit"));
}

TEST(Node, ClonePointsInnerReferencesIntoTheCopy) {
  const Ref<Node> elsewhere = Node::Create("elsewhere");
  const Ref<Node> row = Node::Create("row");
  const Ref<Witness> original = row->AddComponent<Witness>();
  original->inside = Node::Create("icon", row)->AddComponent<Witness>();
  original->outside = elsewhere;
  TakeCalls();

  const Ref<Node> copy = row->Clone(elsewhere);
  EXPECT_THAT(TakeCalls(), ElementsAre("row awake", "row enable", "icon awake", "icon enable"));
  EXPECT_EQ(copy->GetComponent<Witness>()->inside, copy->Find<Witness>("icon"));
  EXPECT_EQ(copy->GetComponent<Witness>()->outside, elsewhere);
}

TEST(Node, KeepsItsPlaceInTheWorldUnderANewParent) {
  const Ref<Node> parent = Node::Create("parent");
  parent->SetPosition({10, 0, 0});
  parent->SetLocalEulerAngles({0, 0, 90});
  parent->SetLocalScale(Vec3(2));
  const Ref<Node> child = Node::Create("child");
  child->SetPosition({10, 4, 0});
  child->SetParent(parent);
  // The child lies (0, 4, 0) from the parent. Turned back by 90 degrees that is (4, 0, 0), and
  // divided by the scale of 2 it is (2, 0, 0). The turn of -90 reads as 270.
  ExpectNear(child->LocalPosition(), {2, 0, 0});
  ExpectNear(child->LocalScale(), Vec3(0.5f));
  ExpectNear(child->LocalEulerAngles(), {0, 0, 270});
  ExpectNear(Vec3(child->WorldToLocal() * Vec4(child->TransformPoint({1, 2, 3}), 1)), {1, 2, 3});

  parent->SetPosition({0, 0, 0});
  ExpectNear(child->Position(), {0, 4, 0});
  EXPECT_THROW(parent->SetParent(child), ArgumentError);
  // One rotation can be written as several sets of angles; these must come back as they were
  // given.
  for (Vec3 angles : {Vec3(0, 180, 0), Vec3(20, 300, 45), Vec3(0, 0, 180)})
    ExpectNear(ToEuler(FromEuler(angles)), angles);
}

TEST(Node, FindsHiddenNodesByPathButNotByName) {
  const Ref<Node> root = Node::Create("root");
  const Ref<Node> hidden = Node::Create("Tip box", root);
  const Ref<Node> leaf = Node::Create("leaf", hidden);
  hidden->SetActive(false);
  // A path reaches into hidden nodes, and a slash at its end changes nothing. Case does matter, as
  // the next check shows.
  EXPECT_EQ(root->Find("Tip box/leaf/"), leaf);
  EXPECT_FALSE(root->Find("tip box"));
  EXPECT_FALSE(Scene::Find("leaf"));
  hidden->SetActive(true);
  EXPECT_EQ(Scene::Find("leaf"), leaf);
}

}  // namespace
}  // namespace fern::platform
