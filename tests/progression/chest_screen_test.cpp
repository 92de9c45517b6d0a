#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/format.h"
#include "config/localization.h"
#include "config/localization/language_type.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/time/time_helper.h"
#include "persistence/player.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/text/text_layout.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "progression/epitaph_proxy.h"
#include "tests/support/views.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {
namespace {

using namespace GameConstants;
using Statu = TreasureBoxStatu;

constexpr char kBarRoot[] = "UIEpitaphBarView/Panel/EpitaphView";

std::string Item(int slot, const std::string& path) {
  return "UIEpitaphView/Panel/Down/EpitaphItem_" + std::to_string(slot) + "/img_Bg/" + path;
}

Vec2 Placed(const Ref<platform::Node>& node) { return node->GetComponent<platform::RectLayout>()->AnchoredPosition(); }

std::string TextOf(Playtest& game, const std::string& path) {
  return game.Find(path)->GetComponent<platform::Text>()->GetText();
}

// The diamond price is the time left over the seconds that one diamond buys, rounded up, the full duration for a
// waiting chest; a row that names no seconds per diamond puts the chest up for no price at all.
TEST(ChestScreen, PricesTheTimeLeftRoundedUpAndRefusesAChestWithNoRate) {
  Playtest game;
  game.Start();
  game.Wait(1);
  EpitaphProxy& chests = *GameServer::GetInstance().player->epitaph;
  const auto unlocking = Make<TreasureBoxData>(20904, 10800, 600, "", "", 3600);
  unlocking->statu = Statu::Unlocking;
  unlocking->UnLockTime = TimeHelper::GetTimeStamp(false) + 7201;
  chests.SetEpitaphDatas(unlocking, 0, Statu::Locked);
  chests.SetEpitaphDatas(Make<TreasureBoxData>(20903, 3600, 600, "", "", 1800), 1, Statu::Locked);
  chests.SetEpitaphDatas(Make<TreasureBoxData>(20902, 3600, 0, "", "", 600), 2, Statu::Locked);
  chests.Datas()[1]->statu = Statu::ReceivedByDimond;
  chests.Datas()[2]->statu = Statu::ReceivedByDimond;

  UIManager::GetInstance().Open(UIDefine::UIEpitaphView);
  game.Wait(0.5f);
  EXPECT_EQ(TextOf(game, Item(0, "ItemBtns/One/btn_Receive/text_Num")), "13") << "7201 s at 600 s a diamond";
  EXPECT_TRUE(game.Find(Item(0, "ItemMsg/ItemTimer"))->ActiveInHierarchy());
  EXPECT_EQ(TextOf(game, Item(1, "ItemBtns/One/btn_Receive/text_Num")), "6") << "a waiting chest's whole 3600 s";
  EXPECT_FALSE(game.Find(Item(1, "ItemMsg/ItemTimer"))->ActiveInHierarchy());
  EXPECT_FALSE(game.Find(Item(2, "ItemBtns/One/btn_Receive"))->ActiveInHierarchy()) << "no rate, no sale";
  for (int slot = 0; slot < 3; ++slot)
    EXPECT_FALSE(game.Find(Item(slot, "ItemBtns/Three/btn_UnLocked"))->ActiveInHierarchy());
}

// Three empty slots show no chest and no count-down, and each panel says where chests go. The bar hides in a level
// and comes back on the maps, and a state announced again changes nothing.
TEST(ChestScreen, EmptySlotsSayHowChestsAreWonAndTheBarHidesInALevel) {
  Playtest game;
  game.Start();
  game.Wait(1);
  UIManager& views = UIManager::GetInstance();
  views.Open(UIDefine::UIEpitaphBarView);
  game.Wait(0.5f);
  for (int slot = 0; slot < 3; ++slot) {
    for (const char* kind : {"_b", "_r", "_g"}) {
      EXPECT_FALSE(game.Find(std::string(kBarRoot) + "/EpitaphViews/img_Epitaph_" + std::to_string(slot) + kind)
                       ->ActiveInHierarchy());
    }
  }
  EXPECT_FALSE(game.Find(std::string(kBarRoot) + "/Epitaphicon")->ActiveInHierarchy());

  game.Tap(std::string(kBarRoot) + "/EpitaphViews");
  game.WaitUntil("the chest screen", [] { return IsOpen(UIDefine::UIEpitaphView); });
  game.Wait(0.5f);
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(TextOf(game, Item(slot, "ItemMsg/text_Msg")), Localization::GetInstance().Format("UI宝箱说明"));
    EXPECT_TRUE(game.Find(Item(slot, "image_null"))->ActiveInHierarchy());
    EXPECT_FALSE(game.Find(Item(slot, "ItemBtns/Three/btn_UnLocked"))->ActiveInHierarchy());
  }
  views.Close(UIDefine::UIEpitaphView);
  game.Wait(0.5f);

  const Ref<platform::Node> root = game.Find(kBarRoot);
  Notify(MSG_GAME_NOTIFY_CURRENTSTATE, GAME_STATE_LEVEL, 201);
  EXPECT_FALSE(root->ActiveSelf());
  EXPECT_EQ(Placed(root), Vec2(205, -52));
  Notify(MSG_GAME_NOTIFY_CURRENTSTATE, GAME_STATE_OUTPOST, -1);
  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_EQ(Placed(root), Vec2(460, -63));
  root->GetComponent<platform::RectLayout>()->SetAnchoredPosition({1, 2});
  Notify(MSG_GAME_NOTIFY_CURRENTSTATE, GAME_STATE_OUTPOST, -1);
  EXPECT_EQ(Placed(root), Vec2(1, 2)) << "the same state again is ignored";
}

// What a piece of the interface covers on the screen.
Rect OnScreen(const platform::Node& node) {
  const Rect bounds = platform::RectLayout::Of(node)->WorldBounds();
  const platform::Camera& camera = *UIManager::GetInstance().UICamera();
  return Rect::FromCorners(Vec2(camera.WorldToScreenPoint(Vec3(bounds.Min(), 0))),
                           Vec2(camera.WorldToScreenPoint(Vec3(bounds.Max(), 0))));
}

// An empty slot's words, in both languages and on a small laptop's screen as on a phone's, stand whole inside their
// card below its faint chest, at a size that is read without squinting.
TEST(ChestScreen, AnEmptySlotsWordsStandWholeInTheirCardBelowItsChest) {
  Playtest game;
  game.Start();
  game.Wait(1);
  UIManager& views = UIManager::GetInstance();
  for (const LanguageType language : {LanguageType::EN, LanguageType::CN}) {
    Localization::GetInstance().SetLanguage(language);
    for (const auto& [width, height] : {std::pair{1024, 640}, std::pair{1280, 720}}) {
      platform::Screen::SetWindowSize(width, height);
      views.Open(UIDefine::UIEpitaphView);
      game.Wait(1);
      const std::string where = Format("{0}x{1} in language {2}", width, height, static_cast<int>(language));
      for (int slot = 0; slot < 3; ++slot) {
        const Ref<platform::Node> words = game.Find(Item(slot, "ItemMsg/text_Msg"));
        const Ref<platform::Text> text = words->GetComponent<platform::Text>();
        ASSERT_EQ(text->GetText(), Localization::GetInstance().Format("UI宝箱说明")) << where;
        const platform::RectLayout& layout = *platform::RectLayout::Of(*words);
        const Vec2 low = layout.LocalToScreen(text->Layout().Bounds().Min());
        const Vec2 high = layout.LocalToScreen(text->Layout().Bounds().Max());
        const Rect drawn = Rect::FromCorners(glm::min(low, high), glm::max(low, high));
        const Rect card = OnScreen(*game.Find("UIEpitaphView/Panel/Down/EpitaphItem_" + std::to_string(slot)));
        const Rect chest = OnScreen(*game.Find(Item(slot, "image_null")));
        EXPECT_TRUE(card.Contains(drawn.Min()) && card.Contains(drawn.Max())) << "slot " << slot << " at " << where;
        EXPECT_FALSE(drawn.Overlaps(chest)) << "slot " << slot << " at " << where;
        EXPECT_GE(text->Layout().FontSize(), 24.0f) << "slot " << slot << " at " << where;
      }
      views.Close(UIDefine::UIEpitaphView);
      game.Wait(1);
    }
  }
  Localization::GetInstance().SetLanguage(LanguageType::EN);
}

// On the old homeland the strip names what it holds, and stands whole on the screen, left of the settings and mail
// buttons in the corner and above the event buttons' row, at every shape from 4:3 to 21:9.
TEST(ChestScreen, TheBarIsNamedAndStandsClearOfTheHomelandsCornerButtons) {
  Playtest game;
  game.Start();
  game.Wait(1);
  UIManager& views = UIManager::GetInstance();
  views.Open(UIDefine::UIHomelandView, Make<UILevelModel>(9999));
  views.Open(UIDefine::UIEpitaphBarView);
  Notify(MSG_GAME_NOTIFY_CURRENTSTATE, GAME_STATE_LEVEL_HOMELAND, 9999);
  game.Wait(0.5f);
  EXPECT_EQ(TextOf(game, std::string(kBarRoot) + "/EpitaphViews/text_Caption"),
            Localization::GetInstance().Format("UI宝箱界面标题"));
  for (const int width : {1440, 1920, 2520}) {
    platform::Screen::SetWindowSize(width, platform::Screen::kHeight);
    game.Wait(0.2f);
    const Rect bar = OnScreen(*game.Find(std::string(kBarRoot) + "/EpitaphViews"));
    EXPECT_GE(bar.x, 0) << width;
    EXPECT_LE(bar.Max().x, static_cast<float>(width)) << width;
    EXPECT_GE(bar.y, platform::Screen::kHeight - 200.0f) << "the bar reaches down to the event buttons at " << width;
    for (const char* corner : {"btn_Setting", "btn_Mail"}) {
      const Rect button = OnScreen(*game.Find(std::string("UIHomelandView/Panel/Content_RU/") + corner));
      EXPECT_FALSE(bar.Overlaps(button)) << corner << " stands on the bar at " << width;
    }
  }
}

}  // namespace
}  // namespace fern
