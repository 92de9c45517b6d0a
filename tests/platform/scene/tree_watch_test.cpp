/*
 * Checks which changes to a scene move the two numbers of a TreeWatch. Shape answers to nodes,
 * components, their order and visibility inside the watched layer; Changes answers to these and
 * also to movement, size and switched components. A fresh Scenery is built for each case, read
 * once, measured, changed and measured again. The numbers are compared just for being different,
 * never for how far they went.
 */
#include "platform/scene/tree_watch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"

namespace fern::platform {
namespace {

// Does nothing itself; it is there to be added and switched off.
class Mark : public Component {};

// A screen with a panel and a button on a layer, the layer watched, and a world beside it.
struct Scenery {
  // The nodes already exist here, since the member initializers run before this body.
  Scenery() {
    for (const Ref<Node>& node : {screen, layer, panel, button}) {
      node->AddComponent<RectLayout>()->Stretch();
    }
    Node::Create("tree", world);
    mark = button->AddComponent<Mark>();
  }
  // Both roots are destroyed at once, so nothing is left for the next case. That also covers the
  // cases that move a node from one root to the other.
  ~Scenery() {
    screen->DestroyImmediate();
    world->DestroyImmediate();
  }
  // Reads every world transform, as a reader that works something out from the tree does.
  void Read() const {
    for (const Ref<Node>& node : {screen, layer, panel, button, world}) (void)node->Position();
    for (const Ptr<Node>& child : world->Children()) (void)child->Position();
  }

  // The order of these members matters: each node is created under one declared above it.
  Ref<Node> screen = Node::Create("screen");
  Ref<Node> layer = Node::Create("layer", screen);
  Ref<Node> panel = Node::Create("panel", layer);
  Ref<Node> button = Node::Create("button", panel);
  // Created after the button, so that moving the button to the last place really changes the
  // order.
  Ref<Node> badge = Node::Create("badge", panel);
  Ref<Mark> mark;
  Ref<Node> world = Node::Create("world");
};

TEST(TreeWatch, CountsWhatChangesTheWatchedTreeAndNothingElse) {
  struct Case {
    std::string story;
    std::function<void(Scenery&)> change;
    // Whether Shape must differ afterwards, and below it whether Changes must. A case that
    // reshapes the tree also counts as a change.
    bool reshaped;
    bool changed;
  };
  const Case cases[] = {
      {"a button moves", [](Scenery& s) { s.button->SetLocalPosition({5, 0, 0}); }, false, true},
      {"a button grows", [](Scenery& s) { RectLayout::Of(*s.button)->SetSizeDelta({10, 10}); }, false, true},
      {"the screen above the layer moves", [](Scenery& s) { s.screen->SetLocalPosition({0, 3, 0}); }, false, true},
      {"the screen above the layer is resized", [](Scenery& s) { RectLayout::Of(*s.screen)->SetSize({1440, 1080}); },
       false, true},
      {"the layer is scaled", [](Scenery& s) { s.layer->SetLocalScale({0.5f, 0.5f, 1}); }, false, true},
      {"a component of the button is switched off", [](Scenery& s) { s.mark->SetEnabled(false); }, false, true},
      {"a panel is hidden", [](Scenery& s) { s.panel->SetActive(false); }, true, true},
      {"a node joins the panel", [](Scenery& s) { Node::Create("label", s.panel); }, true, true},
      {"a button leaves", [](Scenery& s) { s.button->DestroyImmediate(); }, true, true},
      {"a component joins the button", [](Scenery& s) { s.button->AddComponent<Mark>(); }, true, true},
      {"the button goes after its sibling", [](Scenery& s) { s.button->SetAsLastSibling(); }, true, true},
      {"a tree of the world comes onto the panel", [](Scenery& s) { s.world->Child(0)->SetParent(s.panel); }, true,
       true},
      {"the button goes out into the world", [](Scenery& s) { s.button->SetParent(s.world); }, true, true},
      {"the world moves", [](Scenery& s) { s.world->SetLocalPosition({1, 1, 0}); }, false, false},
      {"a tree of the world moves, grows and is hidden",
       [](Scenery& s) {
         s.world->Child(0)->SetLocalPosition({2, 0, 0});
         Node::Create("leaf", s.world->Child(0));
         s.world->Child(0)->SetActive(false);
       },
       false, false},
      {"the screen above the layer is hidden or gains a component",
       [](Scenery& s) {
         // Hiding the screen hides the layer in effect, yet neither number moves, whereas moving
         // or resizing the screen does count, as the cases above show.
         s.screen->SetActive(false);
         s.screen->AddComponent<Mark>();
       },
       false, false},
      {"the layer itself is hidden", [](Scenery& s) { s.layer->SetActive(false); }, true, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.story);
    Scenery scenery;
    const TreeWatch watch(scenery.layer);
    scenery.Read();
    // Taken after the read, so anything that reading sets off is not put down to the change.
    const uint64_t shape = watch.Shape();
    const uint64_t changes = watch.Changes();
    each.change(scenery);
    EXPECT_EQ(watch.Shape() != shape, each.reshaped);
    EXPECT_EQ(watch.Changes() != changes, each.changed);
  }
}

TEST(TreeWatch, ANewWatchOfTheSameTreeNeverReadsAsAnEarlierOne) {
  const Scenery scenery;
  uint64_t earlier = 0;
  {
    const TreeWatch watch(scenery.layer);
    earlier = watch.Changes();
  }
  const TreeWatch again(scenery.layer);
  // A reader that kept the number from the first watch would otherwise take the new watch for
  // unchanged and go on with stale results.
  EXPECT_NE(again.Changes(), earlier);
  EXPECT_NE(again.Shape(), earlier);
}

}  // namespace
}  // namespace fern::platform
