/*
 * Checks that a UIItemList reuses its rows instead of making new ones. The row that is bound
 * serves as the pattern and stays among the children of Content, hidden, so the child count is one
 * more than the number of copies.
 */
#include <gtest/gtest.h>

#include "platform/scene/node.h"
#include "tests/support/interface.h"
#include "ui/core/ui_item_list.h"

namespace fern {
namespace {

using platform::Node;

class ItemList : public InterfaceTest {
 protected:
  ItemList() : InterfaceTest(Views::None) {
    content = Node::Create("Content", views.UIRoot());
    row = Node::Create("Row", content);
  }

  int ActiveRows() const {
    int active = 0;
    for (const Ptr<Node>& child : content->Children()) active += child->ActiveSelf() ? 1 : 0;
    return active;
  }

  Ref<Node> content;
  Ref<Node> row;
};

TEST_F(ItemList, CopiesTheRowOnceForEachValueAndHidesTheRest) {
  UIItemList<> rows;
  rows.Bind(row);
  rows.Fill(std::vector{1, 2, 3}, [](UIElement&, int) {});
  EXPECT_EQ(content->ChildCount(), 4);
  EXPECT_EQ(ActiveRows(), 3);
  // A shorter list hides the two spare copies and destroys none, so four children remain.
  rows.Fill(std::vector{1}, [](UIElement&, int) {});
  EXPECT_EQ(content->ChildCount(), 4);
  EXPECT_EQ(ActiveRows(), 1);
}

// A screen that makes its list anew each time it opens finds the rows of the last opening and shows them again.
TEST_F(ItemList, AListBoundAgainTakesUpTheRowsOfTheLastOne) {
  for (int opening = 0; opening < 3; ++opening) {
    UIItemList<> rows;
    rows.Bind(row);
    EXPECT_EQ(ActiveRows(), 0);
    rows.Fill(std::vector{1, 2}, [](UIElement&, int) {});
    EXPECT_EQ(rows.Count(), 2);
  }
  // The pattern and two copies: had each of the three lists made its own, there would be seven
  // children.
  EXPECT_EQ(content->ChildCount(), 3);
  EXPECT_EQ(ActiveRows(), 2);
}

}  // namespace
}  // namespace fern
