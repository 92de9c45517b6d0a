#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <string>

#include "base/format.h"
#include "core/game_server.h"
#include "pass/pass_task_control.h"
#include "pass/views/ui_pass_views.h"
#include "pass/warnet_passavant.h"
#include "persistence/player.h"
#include "platform/draw/picture.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/skeleton_graphic.h"
#include "platform/widgets/text.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr char kRole[] = "Panel/Content/Center/mask/img_Role";

WarnetPassavant& Pass() { return *GameServer::GetInstance().warnetPassavant; }

MapSetup PassOpen(std::map<std::string, std::string> rows = {}) {
  return {.rows = std::move(rows),
          .files = {{"tables/table_system_open/pass.csv", "id,OpenExpression,ConditionOpen0\n220,0,0\n"}},
          .offline = false};
}

Ptr<UIBaseView> OpenView(MapGame& game, std::string_view name, Ptr<IUIModel> model = nullptr) {
  UIManager& views = UIManager::GetInstance();
  views.Open(name, std::move(model));
  game.WaitUntil(name, [&] { return views.PanelIsOpen(name); });
  game.Wait(1);
  return views.GetPanelView(name);
}

float Facing(const Ref<platform::Node>& root) {
  if (root->Children().empty()) throw std::runtime_error("no skeleton");
  return root->Children().front()->GetComponent<platform::SkeletonGraphic>()->GetSkeleton().scaleX;
}

// The offer shows the season's character from the portraits at the picture's own size, where the season places it;
// the window that thanks for the purchase shows the character as drawn and the gift window mirrored, with its goods
// at 120 x 120; the announcement's buttons and texts come in at the end of its opening clip.
TEST(PassWindows, TheCharacterAndTheGoodsShowAsTheSeasonSays) {
  MapGame game(PassOpen());
  game.WaitUntil("the season", [] { return Pass().HasPass(); }, 10);

  const Ptr<UIBaseView> offer = OpenView(game, UIDefine::UIPassPayView);
  const auto role = offer->Get<platform::Image>(kRole);
  ASSERT_TRUE(role->Sprite());
  EXPECT_EQ(role->Sprite()->Name(), "portrait_fox_scarf");
  EXPECT_EQ(platform::RectLayout::Of(role->GetNode())->Size(), role->Sprite()->Size());
  EXPECT_EQ(Vec2(role->GetNode().LocalPosition()), Vec2(0, -20));
  UIManager::GetInstance().Close(UIDefine::UIPassPayView);
  game.Wait(1);

  EXPECT_EQ(Facing(OpenView(game, UIDefine::UIPassPaySuccessView)->Child("Panel/img_Platform/trans_Spine")), 1);
  UIManager::GetInstance().Close(UIDefine::UIPassPaySuccessView);
  game.Wait(1);
  const auto gift = Make<UIPassGiftModel>();
  gift->passId = Pass().PassId();
  gift->curPower = 100;
  gift->needPower = 3000;
  const Ptr<UIBaseView> gifts = OpenView(game, UIDefine::UIPassGiftView, gift);
  EXPECT_EQ(Facing(gifts->Part("Panel").Child("SpineRoot")), -1);
  int shown = 0;
  for (const Ptr<platform::Node>& slot : gifts->Part("Panel").Child("GiftContent")->Children()) {
    if (!slot->ActiveSelf()) continue;
    ++shown;
    EXPECT_EQ(platform::RectLayout::Of(*slot)->Size(), Vec2(120, 120));
  }
  EXPECT_GT(shown, 0);
  UIManager::GetInstance().Close(UIDefine::UIPassGiftView);
  game.Wait(1);

  const Ref<platform::Node> announcement =
      platform::Scene::Instantiate("PassPre_Fern", UIManager::GetInstance().UIRoot());
  UIPassPreView::PassPre pre(announcement, Pass().CurPassBundle());
  game.Frames(2);
  EXPECT_FALSE(announcement->Find("CodeControl")->ActiveSelf());
  game.Wait(0.5f);
  EXPECT_TRUE(announcement->Find("CodeControl")->ActiveSelf());
  pre.Release();
}

// A character that the portraits lack leaves the picture as it was, and the offer opens all the same.
TEST(PassWindows, ACharacterThatDoesNotLoadLeavesThePicture) {
  MapGame game(PassOpen({{"table_pass", "id,CreatureBuy\n1,portrait_nobody\n2,portrait_nobody"}}));
  game.WaitUntil("the season", [] { return Pass().HasPass(); }, 10);
  const Ptr<UIBaseView> offer = OpenView(game, UIDefine::UIPassPayView);
  const auto role = offer->Get<platform::Image>(kRole);
  ASSERT_TRUE(role->Sprite());
  EXPECT_EQ(role->Sprite()->Name(), "pass_golden");
}

// The bounds of a node's rectangle in the world, as left, bottom, right, top.
std::array<float, 4> Bounds(const platform::Node& node) {
  std::array<float, 4> box{1e9f, 1e9f, -1e9f, -1e9f};
  for (const Vec3 corner : platform::RectLayout::Of(node)->WorldCorners()) {
    box[0] = std::min(box[0], corner.x);
    box[1] = std::min(box[1], corner.y);
    box[2] = std::max(box[2], corner.x);
    box[3] = std::max(box[3], corner.y);
  }
  return box;
}

bool Overlap(const std::array<float, 4>& a, const std::array<float, 4>& b) {
  return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

// A daily task done past its goal reads as the goal reached, and its tick stands clear of the task's name and count.
TEST(PassWindows, ATaskDonePastItsGoalShowsTheGoalAndItsTickClearOfItsWords) {
  MapGame game(PassOpen());
  game.WaitUntil("the season", [] { return Pass().HasPass(); }, 10);
  const Ptr<TaskModel> merges = GameServer::GetInstance().player->passTaskControl->GetPassTaskRunTimeModel(1001);
  ASSERT_TRUE(merges);
  merges->taskOwnedNum = 14;
  merges->taskStuta = TaskStuta::Completed;

  const Ptr<UIBaseView> window = OpenView(game, UIDefine::UIPassStartView);
  game.Tap("UIPassStartView/Content/CommonPanel/Images/TaskBtn");
  game.Wait(0.5f);
  bool seen = false;
  for (int i = 0; i < 3; ++i) {
    const Ref<platform::Node> row =
        game.Find(Format("UIPassStartView/Content/TaskPanel/CodeControl/Scroll View1/Viewport/Content/"
                         "PassTask_Day_Default_{0}",
                         i));
    const Ref<platform::Node> tick = row->Find("Complete");
    if (!row->ActiveInHierarchy() || !tick->ActiveSelf()) continue;
    seen = true;
    EXPECT_EQ(row->Find("Text")->GetComponent<platform::Text>()->GetText(), "10/10");
    EXPECT_FALSE(Overlap(Bounds(*tick), Bounds(*row->Find("Name"))));
    EXPECT_FALSE(Overlap(Bounds(*tick), Bounds(*row->Find("PointIcon"))));
  }
  EXPECT_TRUE(seen) << "the merges' row with its tick";
}

}  // namespace
}  // namespace fern
