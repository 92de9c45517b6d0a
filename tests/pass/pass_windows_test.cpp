#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "core/game_server.h"
#include "pass/views/ui_pass_views.h"
#include "pass/warnet_passavant.h"
#include "platform/draw/picture.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/skeleton_graphic.h"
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

}  // namespace
}  // namespace fern
