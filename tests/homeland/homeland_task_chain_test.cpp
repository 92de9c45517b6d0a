#include <gtest/gtest.h>

#include <string>

#include "assets/resource_manager.h"
#include "config/table_row.h"
#include "homeland/views/homeland_task_chian_view.h"
#include "illustration/illustration_runtime_controller.h"
#include "merge/relations/chain_relation.h"
#include "platform/draw/material.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "playtest/playtest.h"
#include "ui/core/ui_element.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

// A member of the chain that the player has not found yet is greyed with the arrow that leads on from it; what the
// player owns keeps its colours.
TEST(HomelandTaskChain, AMemberNotYetFoundIsGreyArrowIncluded) {
  Playtest game;
  game.Start();
  game.Wait(1);
  constexpr int kTarget = 20101;
  const int chain = TableRow("table_merge", kTarget).Int("ChainGroupID", -1);
  const std::vector<int>* members = ChainRelation::Get().TryGetChain(chain);
  ASSERT_TRUE(members && members->size() >= 2);
  // The preview of the new homeland's task list, which the homeland's task panel shares.
  UIManager::GetInstance().Open("UINewHomeTaskView");
  game.Wait(1);
  const Ref<platform::Node> panel = game.Find("UINewHomeTaskView/Panel/ChainPanel");
  ASSERT_TRUE(panel);
  HomelandTaskChianView preview(panel);
  preview.Open(nullptr, {.type = 2, .id = kTarget}, 0);
  game.Frames(1);

  const std::string grey = ResourceManager::GetInstance().GetUIDesaturateMaterial()->Shader();
  // The first child of the list is the pattern the items are made from.
  const auto items = UIElement(panel).Child("Panel/ScrollView/Viewport/Content")->ChildList();
  ASSERT_GE(items.size(), members->size() + 1);
  const auto material = [&](int index, const std::string& part) {
    const Ptr<platform::Material>& drawn = UIElement(items[index + 1]).Get<platform::Image>(part)->GetMaterial();
    return drawn ? drawn->Shader() : std::string();
  };
  int checked = 0;
  for (int i = 0; i + 1 < static_cast<int>(members->size()); ++i) {
    const bool owned = IllustrationRuntimeController::Get().IsOwnedIllustration(chain, (*members)[i]);
    EXPECT_EQ(material(i, "img_Arrow") == grey, !owned) << "member " << i;
    EXPECT_EQ(material(i, "IconQualityBg") == grey, !owned) << "member " << i;
    if (!owned) ++checked;
  }
  EXPECT_GT(checked, 0) << "a new player has members still to find";
}

}  // namespace
}  // namespace fern
