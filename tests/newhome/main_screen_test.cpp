#include <gtest/gtest.h>

#include <string>

#include "checkin_mail/mail_post_controller.h"
#include "core/bus/message.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "map/messages.h"
#include "newhome/views/ui_hero_instance_view.h"
#include "persistence/messages.h"
#include "platform/draw/particle_system.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"
#include "shop/messages.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int kShop = UIHeroInstancePresenter::SystemOpenID_Shop;
constexpr int kBook = UIHeroInstancePresenter::SystemOpenID_Tujian;

Ref<platform::Node> MainScreenPart(std::string_view name) {
  const Ptr<UIBaseView> view = UIManager::GetInstance().GetPanelView(UIDefine::UIHeroInstanceView);
  return view->m_uiPanelObject->FindDescendant(name);
}

// The buttons of features that this game does not have stay away even once their features open; every button that
// shows on the new homeland's screens answers a tap.
TEST(MainScreen, EveryButtonThatShowsDoesSomething) {
  MapGame game;
  Notify(MSG_SYSTEM_OPEN, kShop, 0);
  Notify(MSG_SYSTEM_OPEN, kBook, 0);
  game.Wait(1);

  for (const char* closed :
       {"btn_TriggerPack_0", "btn_TriggerPack_1", "btn_TriggerPack_2", "btn_ThreeDaysValuePack", "btn_ThreeOnePack",
        "btn_SpecialOfferPack", "btn_PermanentThreePacks", "btn_PiggyBankPack"}) {
    const Ref<platform::Node> button = MainScreenPart(closed);
    ASSERT_TRUE(button) << closed;
    EXPECT_FALSE(button->ActiveInHierarchy()) << closed;
  }
  EXPECT_TRUE(MainScreenPart("btn_Lock")->ActiveInHierarchy());
  EXPECT_TRUE(MainScreenPart("btn_WorldMap")->ActiveInHierarchy()) << "the map chooser is in";
  EXPECT_TRUE(MainScreenPart("btn_Prop")->ActiveInHierarchy()) << "the book is part of the game";
  EXPECT_TRUE(MainScreenPart("btn_Shop")->ActiveInHierarchy());
  EXPECT_TRUE(MainScreenPart("btn_NewMonthCard")->ActiveInHierarchy()) << "the monthly cards are in";
  EXPECT_TRUE(MainScreenPart("btn_Order")->ActiveInHierarchy()) << "the customers' orders are part of the game";
  const Ptr<UIBaseView> playerLevel = UIManager::GetInstance().GetPanelView(UIDefine::UIHeroicPlayerLevelView);
  EXPECT_TRUE(playerLevel->m_uiPanelObject->FindDescendant("btn_Mail")->ActiveInHierarchy()) << "the mailbox is in";
  EXPECT_TRUE(playerLevel->m_uiPanelObject->FindDescendant("btn_Setting")->ActiveInHierarchy());

  int shown = 0;
  for (const std::string& name : UIManager::GetInstance().OpenViewNames()) {
    const Ptr<UIBaseView> view = UIManager::GetInstance().GetPanelView(name);
    for (const Ref<platform::Button>& button : view->m_uiPanelObject->GetComponentsInChildren<platform::Button>()) {
      // A button drawn on another, which lets the taps through to it, is that one's picture.
      const Ref<platform::Graphic> picture = button->GetNode().GetComponent<platform::Graphic>();
      if (picture && !picture->HitTestable()) continue;
      ++shown;
      EXPECT_TRUE(button->onClick) << name << "/" << button->GetNode().Name() << " does nothing";
    }
  }
  EXPECT_GT(shown, 3);
}

// A drag on the locked map shakes the lock for a second, and sparkles round it.
TEST(MainScreen, ADragOnTheLockedMapShakesTheLock) {
  MapGame game;
  game.Wait(2);
  const Ref<platform::Node> lock = MainScreenPart("btn_Lock");
  const Vec3 still = lock->Position();
  Notify(MSG_LOCK_CAMERA);
  game.Frames(3);
  EXPECT_NE(lock->Position(), still);
  EXPECT_TRUE(MainScreenPart("ui_activtymain_01")->GetComponent<platform::ParticleSystem>()->IsPlaying());
  game.Wait(1.5f);
  EXPECT_EQ(lock->Position(), still);
}

// A parcel waiting for the pets' island puts a red point on the world map's button once the screen is told to look
// again, and not on another coin's change; no design task can be completed, so the clover mark stays away.
void ExpectRedPointForParcelAfter(void (*lookAgain)()) {
  MapGame game;
  EXPECT_FALSE(MainScreenPart("img_RedPoint")->ActiveSelf());
  GameServer::GetInstance().mailPost->SendMailByArticle(GameConstants::PetsEdenLevelID, 20101, "gift", 1);
  Notify(MSG_COIN_MODIFY_VALUE, 1002, 0);
  EXPECT_FALSE(MainScreenPart("img_RedPoint")->ActiveSelf());
  lookAgain();
  EXPECT_TRUE(MainScreenPart("img_RedPoint")->ActiveSelf());
  EXPECT_FALSE(MainScreenPart("img_Clover")->ActiveSelf());
}

TEST(MainScreen, AParcelForAnotherMapShowsOnTheWayThereWhenTheCloverCountChanges) {
  ExpectRedPointForParcelAfter([] { Notify(MSG_COIN_MODIFY_VALUE, 1031, 0); });
}

TEST(MainScreen, AParcelForAnotherMapShowsOnTheWayThereWhenTheTurntableCools) {
  ExpectRedPointForParcelAfter([] { Notify(MSG_WORKERPHYSICALSHOP_REFRESH_DIALTIME); });
}

}  // namespace
}  // namespace fern
