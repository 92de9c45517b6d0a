/*
 * Points on the screen are tested against widgets and world colliders together, and presses, drags
 * and the wheel against the events they bring. The fixture sets up sorting layers and a camera,
 * and its recorded triggers append to one list, so a test can compare the order of delivery across
 * kinds of event.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "platform/draw/camera.h"
#include "platform/draw/sortable.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/input/collider.h"
#include "platform/input/input.h"
#include "platform/widgets/event_trigger.h"
#include "tests/support/widget_stage.h"

namespace fern::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Vec2 kMiddle(960, 540);

class Pointers : public WidgetStage {
 protected:
  Pointers() {
    SortingLayers::Define({"Low", "High"});
    // Half the view's height: 10.8 units over 1080 pixels make 100 pixels a unit, which the tests
    // below use to turn world positions into points.
    Node::Create("World")->AddComponent<Camera>()->orthographicSize = 5.4f;
  }

  // The collider gives the area that can be hit, while the sprite beside it carries the layer and
  // order that decide which box is in front.
  static Ref<Node> Box(std::string_view name, Vec2 position, std::string_view layer, float size = 2) {
    const Ref<Node> node = Node::Create(name);
    node->SetPosition(Vec3(position, 0));
    node->AddComponent<SpriteRenderer>()->SetSortingLayerName(layer);
    node->AddComponent<BoxCollider>()->SetSize(Vec2(size));
    return node;
  }

  static std::vector<std::string> NamesAt(Vec2 point) {
    std::vector<std::string> names;
    for (const Hit& hit : HitTestAll(point)) names.push_back(hit.node->Name());
    return names;
  }

  // The named widget must have been shown first. The kind is captured by value because the array
  // is gone by the time an event arrives.
  void Record(std::string_view name) {
    const std::pair<TriggerType, const char*> kinds[] = {{TriggerType::PointerDown, "down"},
                                                         {TriggerType::PointerUp, "up"},
                                                         {TriggerType::PointerClick, "click"},
                                                         {TriggerType::BeginDrag, "begin"},
                                                         {TriggerType::EndDrag, "end"}};
    for (const auto& kind : kinds) {
      Get<EventTrigger>(name).Add(
          kind.first, Action<PointerEvent&>::Unowned([this, kind](PointerEvent&) { events.push_back(kind.second); }));
    }
  }

  std::vector<std::string> events;
};

TEST_F(Pointers, HitsComeFrontmostFirst) {
  Box("far", {0, 0.5f}, "Low");
  Box("near", {0, -0.5f}, "Low");
  // Covers the whole view from the higher layer, so it comes before both other boxes yet behind
  // the widgets.
  Box("catcher", {0, 0.9f}, "High", 500);
  // The canvas with order 1 puts "lifted" first although it is written first; among the others,
  // later siblings and children come before earlier ones and parents. The last four give no hit:
  // one is switched off, one has no size, one is in a group that lets hits through, and one is cut
  // by a mask lying to the right of the middle.
  Show(R"(<node name="lifted" size="50"><Canvas sortingOrder="1"/><Image/></node>
          <node name="panel" size="50"><Image/><node name="child" size="50"><Image/></node></node>
          <node name="later" size="50"><Image/></node>
          <node name="ghost" size="50"><Image hit="false"/></node>
          <node name="flat" size="50" scale="0"><Image/></node>
          <node size="50"><CanvasGroup blocksHits="false"/><node name="open" size="50"><Image/></node></node>
          <node size="50" pos="100,0"><Mask/><node name="cut" size="500"><Image/></node></node>)");
  EXPECT_THAT(NamesAt(kMiddle), ElementsAre("lifted", "later", "child", "panel", "catcher", "near", "far"));
}

// Two marks, each drawn as one thing: the one whose group comes later is drawn over the other whatever the orders
// within them, and is hit first; the first comes back in front when its group moves up.
TEST_F(Pointers, HitsFollowTheSortingGroupsAsTheyAreDrawn) {
  const auto mark = [](std::string_view name, int groupOrder, int pictureOrder) {
    const Ref<Node> group = Node::Create(Format("{0} group", name));
    const Ref<SortingGroup> sorting = group->AddComponent<SortingGroup>();
    sorting->SetSortingLayerName("Low");
    sorting->sortingOrder = groupOrder;
    const Ref<Node> box = Box(name, {0, 0}, "Low");
    box->GetComponent<SpriteRenderer>()->sortingOrder = pictureOrder;
    box->SetParent(group);
    return sorting;
  };
  // Compared by picture order alone, 9 would beat 0 and "under" would come first; the group
  // orders, 1 and 2, decide instead.
  const Ref<SortingGroup> under = mark("under", 1, 9);
  mark("over", 2, 0);
  EXPECT_THAT(NamesAt(kMiddle), ElementsAre("over", "under"));
  under->sortingOrder = 3;
  EXPECT_THAT(NamesAt(kMiddle), ElementsAre("under", "over"));
}

TEST_F(Pointers, CollidersFollowTheirNodes) {
  const Ref<Node> parent = Node::Create("parent");
  const Ref<Node> box = Box("box", {0, 0}, "Low");
  box->SetParent(parent);
  for (const float x : {0.0f, 7.0f, -5.0f}) {
    // Only the parent moves, so the collider has to take its place from the whole chain of nodes.
    // At x = 7 the box is found 700 pixels right of the middle.
    parent->SetPosition({x, 0, 0});
    EXPECT_THAT(NamesAt(kMiddle + Vec2(x * 100, 0)), ElementsAre("box"));
  }
  EXPECT_THAT(NamesAt(kMiddle), IsEmpty());
  box->DestroyImmediate();
  // The last step left the box at x = -5, which is 500 pixels to the left.
  EXPECT_THAT(NamesAt(kMiddle - Vec2(500, 0)), IsEmpty());

  // A diamond with a square hole: (2, 0) lies between the two outlines, (2, 2) is beyond the
  // diamond's edge, and the middle falls in the hole.
  Node::Create("ring")->AddComponent<PolygonCollider>()->SetPaths(
      {{{-3, 0}, {0, 3}, {3, 0}, {0, -3}}, {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}});
  EXPECT_THAT(NamesAt(kMiddle + Vec2(200, 0)), ElementsAre("ring"));
  EXPECT_THAT(NamesAt(kMiddle + Vec2(200, 200)), IsEmpty());
  EXPECT_THAT(NamesAt(kMiddle), IsEmpty());
}

TEST_F(Pointers, AReleaseDeliversUpClickAndEndOfDragInOrder) {
  Show(R"(<node name="pad" size="400"><EventTrigger/></node>)");
  Record("pad");
  // A move of 9 pixels still counts as a click, while 100 begins a drag, which gets a click as
  // well. The exchange empties the list for the next gesture.
  Drag(kMiddle, kMiddle + Vec2(9, 0));
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("down", "up", "click"));
  Drag(kMiddle, kMiddle + Vec2(100, 0));
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("down", "begin", "up", "click", "end"));

  Input::Press(kMiddle);
  Frames(1);
  // A cancelled press is still released, so a widget is not left held down, but it brings no
  // click.
  Input::CancelTouches();
  Frames(1);
  EXPECT_THAT(events, ElementsAre("down", "up"));
}

TEST_F(Pointers, TheWheelOverTheWorldIsAPinchThatPressesNothing) {
  Show(R"(<node name="pad" size="100" pos="300,0"><EventTrigger/></node>)");
  Record("pad");
  Input::TurnWheel(kMiddle, 1);
  std::vector<float> gaps;
  // The wheel shows up as two touches that move apart over some frames. The limit of 30 turns a
  // pinch that never ends into a failed check instead of a hang.
  for (Frames(1); Input::Touches().size() == 2 && gaps.size() < 30; Frames(1)) {
    gaps.push_back(Input::Touches()[1].position.x - Input::Touches()[0].position.x);
  }
  ASSERT_GT(gaps.size(), 2u);
  EXPECT_GT(gaps.back(), gaps.front());
  EXPECT_THAT(Input::Touches(), IsEmpty());
  EXPECT_THAT(events, IsEmpty());
}

}  // namespace
}  // namespace fern::platform
