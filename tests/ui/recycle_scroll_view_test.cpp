/*
 * Checks a scrolling list that has nodes only for the rows in sight and hands them on to other
 * rows as it moves. The fixture builds the list by hand and records which indices it shows and
 * hides. Init has to succeed before RefreshItemList sets the number of rows; after that, moving
 * the content and raising onValueChanged makes the list work out its rows again.
 */
#include <gmock/gmock.h>

#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/scroll_view.h"
#include "tests/support/interface.h"
#include "ui/widgets/recycle_scroll_view.h"
#include "ui/widgets/recycle_scroll_view_animations.h"

namespace fern {
namespace {

using platform::Node;
using platform::RectLayout;
using testing::ElementsAre;
using testing::IsEmpty;

// A list 400 wide and 300 high, whose rows are 100 high unless the info callback says otherwise.
class RecycleListTest : public InterfaceTest {
 protected:
  RecycleListTest() : InterfaceTest(Views::None) {
    const Ref<Node> canvas = views.UIRoot()->Find("NormalLayer");
    node = Node::Create("List", canvas);
    node->AddComponent<RectLayout>()->SetSizeDelta({400, 300});
    scroll = node->AddComponent<platform::ScrollView>();
    const Ref<Node> content = Node::Create("Content", node);
    contentRect = content->AddComponent<RectLayout>();
    // Anchored at the top left, so the content moves to a positive y as the list scrolls down, and
    // rows lie at negative y.
    contentRect->SetAnchors({0, 1}, {0, 1});
    scroll->SetContent(contentRect);
    list = node->AddComponent<RecycleScrollView>();
    list->Dir = RecycleScrollView::Direction::Vertical;
    list->RowOrColumnWidth = 400;
    for (const char* name : {"Item", "Big"}) {
      const Ref<Node> item = Node::Create(name, content);
      const auto rect = item->AddComponent<RectLayout>();
      rect->SetAnchors({0, 1}, {0, 1});
      rect->SetSizeDelta({400, 100});
    }
    // Big stays a plain child of the content until a test adds it to Items.
    list->Items = {content->Find("Item")};
  }

  void Init(RecycleScrollView::ItemInfoCB info = nullptr) {
    list->Init({this, [this](Ref<Node>, int index) { shown.push_back(index); }},
               {this, [this](int index) { hidden.push_back(index); }}, info);
  }
  std::vector<int> Live() const {
    std::vector<int> names;
    // The list names each node after its row, which is how the index is read back here.
    for (const Ref<Node>& item : list->GetVaildObject()) names.push_back(std::stoi(item->Name()));
    return names;
  }
  void ScrollTo(float y) {
    contentRect->SetAnchoredPosition({0, y});
    // Raised by hand with the same value whatever y is, so the list has to read its position from
    // the content.
    scroll->onValueChanged(Vec2(0));
  }

  Ref<Node> node;
  Ref<platform::ScrollView> scroll;
  Ref<RectLayout> contentRect;
  Ref<RecycleScrollView> list;
  std::vector<int> shown, hidden;
};

TEST_F(RecycleListTest, OnlyItemsInSightHaveNodesAndTheyAreUsedAgainAsTheListScrolls) {
  Init();
  list->RefreshItemList(20, true);
  EXPECT_THAT(Live(), ElementsAre(0, 1, 2, 3)) << "the fourth begins exactly at the edge";
  EXPECT_FLOAT_EQ(contentRect->Height(), 2000);
  shown.clear();
  // The window now covers 650 to 950. Row 6 spans 600 to 700 and row 9 spans 900 to 1000, so both
  // are cut by an edge and still count.
  ScrollTo(650);
  EXPECT_THAT(Live(), ElementsAre(6, 7, 8, 9)) << "the sixth ends 50 above the top";
  EXPECT_THAT(hidden, ElementsAre(0, 1, 2, 3));
  EXPECT_THAT(shown, ElementsAre(6, 7, 8, 9));
  // The two templates stay children of the content beside the four live nodes.
  EXPECT_EQ(contentRect->GetNode().ChildCount(), 2 + 4) << "nodes are reused, not made anew";

  hidden.clear();
  list->RefreshItemList(0, false);
  EXPECT_THAT(hidden, ElementsAre(6, 7, 8, 9));
  EXPECT_THAT(Live(), IsEmpty());
  EXPECT_FLOAT_EQ(contentRect->Height(), 2000) << "an empty list leaves the content as it was";
}

TEST_F(RecycleListTest, ItemsGoToTheShortestColumnWithoutAGapAboveTheFirst) {
  list->RowOrColumnCount = 2;
  list->RowOrColumnWidth = 200;
  list->Spaceing = 10;
  list->Items.push_back(contentRect->GetNode().Find("Big"));
  Init({this, [](int index, Vec2& size, std::string& type) {
          size = {200, index == 0 ? 100.0f : 50.0f};
          type = index == 0 ? "Big" : "Item";
        }});
  // Row 0 fills the left column down to 100 and row 1 the right one to 50. Row 2 goes to the
  // shorter right column at 50 + 10 = 60 and ends at 110, the height of the content.
  list->RefreshItemList(3, true);
  const auto at = [&](int index) { return Vec2(contentRect->GetNode().Find(Format("{0}", index))->LocalPosition()); };
  EXPECT_EQ(at(0), Vec2(0, 0));
  EXPECT_EQ(at(1), Vec2(200, 0));
  EXPECT_EQ(at(2), Vec2(200, -60));
  EXPECT_FLOAT_EQ(contentRect->Height(), 110);
}

TEST_F(RecycleListTest, TwoTemplatesNeedToBeToldWhichIsWhich) {
  list->Items.push_back(contentRect->GetNode().Find("Big"));
  Init();
  EXPECT_FALSE(list->HasInit());
  // The callback leaves the type untouched, yet having one is enough for Init to succeed.
  Init({this, [](int, Vec2& size, std::string&) { size = {400, 100}; }});
  EXPECT_TRUE(list->HasInit());
}

TEST_F(RecycleListTest, AnEntryAnimationOverNothingLetsTheListMoveAgainAndAnswers) {
  Init();
  list->RefreshItemList(0, true);
  const auto entry = node->AddComponent<RecycleScrollViewItemAnimation>();
  entry->AniName = "ui_pop";
  bool answered = false;
  // There is no row whose animation could end, so the answer has to come from within this call; no
  // time passes before it is checked.
  entry->StartAni({this, [&] { answered = true; }});
  EXPECT_TRUE(answered);
  EXPECT_TRUE(list->CanInteract);
}

}  // namespace
}  // namespace fern
