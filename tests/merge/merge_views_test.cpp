/*
 * Opens the merge views through messages and the view registry, then reads back laid-out sizes and
 * open or closed state. Nothing settles at once, so each test moves time on with Wait before it
 * looks.
 */
#include <gmock/gmock.h>

#include "map/messages.h"
#include "merge/messages.h"
#include "merge/views/ui_chain_view.h"
#include "platform/widgets/rect_layout.h"
#include "tests/support/archive.h"
#include "tests/support/interface.h"
#include "tests/support/tables.h"
#include "ui/core/ui_define.h"

namespace fern {
namespace {

class MergeViews : public InterfaceTest {
 protected:
  MergeViews() {
    // The two rows differ in ChainNumber, 4 against 5, and the notice test turns on that
    // difference. They are written before the caches are loaded from the tables.
    SetRows("table_merge", "id,ChainGroupID,ChainNumber\n40201,402,4\n40202,402,5");
    LoadTableCaches();
    LoadPlayer();
  }

  Vec2 SizeOf(std::string_view path) const {
    return platform::RectLayout::Of(*View(UIDefine::UIChainView).Child(path))->Size();
  }
};

TEST_F(MergeViews, AChainOfSevenFillsTwoRowsOfFourAndOneOfThreeOnlyItsWidth) {
  views.Open(UIDefine::UIChainView, Make<UIIChainModel>(20102, Vec3(0)));
  Wait(0.2f);
  const Vec2 list = SizeOf("Panel/BG/List");
  EXPECT_FLOAT_EQ(list.x, 600);
  EXPECT_FLOAT_EQ(list.y, 283.6818f);
  // The background is the list plus a margin: 600 + 35 across and 283.6818 + 70 down.
  EXPECT_FLOAT_EQ(SizeOf("Panel/BG").x, 635);
  EXPECT_FLOAT_EQ(SizeOf("Panel/BG").y, 353.6818f);
  const auto& chain = static_cast<const UIChainView&>(View(UIDefine::UIChainView));
  ASSERT_TRUE(chain.List());
  EXPECT_EQ(chain.List()->Items().size(), 7u);
}

TEST_F(MergeViews, TheAdvancedMergeNoticeWaitsForTheCameraAndClosesItself) {
  Notify(MSG_UI_PUPULATION_NOTIFY_MERGE_EVENT, 3, 40201);
  Notify(MSG_CAMERA_FROM_FOCUS_BACK_2_NORMAL);
  Wait(0.2f);
  EXPECT_FALSE(views.PanelIsOpen(UIDefine::UIMergeView)) << "chain number 4";

  Notify(MSG_UI_PUPULATION_NOTIFY_MERGE_EVENT, 5, 40202);
  Wait(0.2f);
  EXPECT_FALSE(views.PanelIsOpen(UIDefine::UIMergeView)) << "not before the camera is back";
  Notify(MSG_CAMERA_FROM_FOCUS_BACK_2_NORMAL);
  Wait(0.5f);
  EXPECT_TRUE(views.PanelIsOpen(UIDefine::UIMergeView));
  // With the 0.5 above, this makes 3 seconds since the camera came back.
  Wait(2.5f);
  EXPECT_FALSE(views.PanelIsOpen(UIDefine::UIMergeView));
  // A second return of the camera finds no notice still waiting, because the first one used it up.
  Notify(MSG_CAMERA_FROM_FOCUS_BACK_2_NORMAL);
  Wait(0.5f);
  EXPECT_FALSE(views.PanelIsOpen(UIDefine::UIMergeView)) << "once";
}

}  // namespace
}  // namespace fern
