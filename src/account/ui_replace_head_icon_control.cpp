/*
 * Decides which head icons the player owns, which one is current and which frame goes with it.
 * Init announces the current icon and listens for new customers and skins, which lead after a
 * short delay to a check of the whole icon table. A newly met condition is recorded in the
 * profile, then broadcast and remembered for the red dots. Previewing an icon only sends a
 * message, while saving writes the profile. The flag reportQuietly links the getters to the server
 * report, so that a value they derived raises no toast.
 */
#include "account/ui_replace_head_icon_control.h"

#include <algorithm>

#include "base/lists.h"

#include "account/messages.h"
#include "config/localization.h"
#include "core/bus/game_notifycation.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/time/scheduler.h"
#include "net/net_work_helper.h"
#include "newhome/orders/messages.h"
#include "newhome/orders/spine_order_data.h"
#include "pass/warnet_passavant.h"
#include "persistence/player.h"
#include "persistence/player/user_data_proxy.h"
#include "sprites/sprite_proxy.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using Stage = NetworkConnect::ConnectStage;

constexpr int64_t kCheckDelayMilliseconds = 500;

// Null until the game server holds a player with a profile; the callers here test for that and
// then skip the save or fall back to a default.
UserDataProxy* Profile() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->userDataProxy ? player->userDataProxy.Get() : nullptr;
}

bool OwnsSkin(int customer, int skin) {
  SpineOrderData* orders = PlayerSpineOrders();
  if (!orders) return false;
  // No record for the customer counts as not owning the skin.
  const Ptr<SpineOrderEntityData> record = orders->GetData(customer, false);
  return record && record->Owns(skin);
}

}  // namespace

const UIReplaceHeadIconData& UIReplaceHeadIconControl::Data() {
  // The tables' Init returns at once after its first run, so any method may call Data() without
  // caring who came first.
  m_data.Init();
  return m_data;
}

void UIReplaceHeadIconControl::Init() {
  if (m_alreadyInit) return;
  m_alreadyInit = true;
  Data();
  // Displays hear the current icon right away; for a profile without a choice, this call also
  // saves the default.
  Notify(MSG_HEADICON_REPLACE, GetCurrentHeadIconID());
  subscriptions.Add(MSG_SPINE_ORDER_BORN, {this, [this](int, int, int, bool) { CheckAllLater(); }});
  subscriptions.Add(MSG_SPINE_ORDER_ADD_SKIN, {this, [this](int, int) { CheckAllLater(); }});
  subscriptions.Add(MSG_HEADICON_HIDE_REDPOINT, {this, &UIReplaceHeadIconControl::HideRedPoint});
}

void UIReplaceHeadIconControl::ChangeUser() {
  m_alreadyInit = false;
  // Init subscribes again for the next user, so handlers left here would run twice for one
  // message.
  subscriptions.Clear();
}

void UIReplaceHeadIconControl::CheckAllLater() {
  // Repeated messages may ask for several checks; later ones do no harm, because an icon already
  // in the profile is not announced again.
  Scheduler::GetInstance().Schedule(kCheckDelayMilliseconds, {this, [this] { CheckAllHeadIconsUnlockOrNot(); }},
                                    TimeType::LocalTimeConsiderPause);
}

void UIReplaceHeadIconControl::HideRedPoint() { NewUnlockHeadIcon_IDs.clear(); }

int UIReplaceHeadIconControl::GetCurrentHeadIconID() {
  UserDataProxy* profile = Profile();
  if (!profile) return Data().HeadIcon_DefaultID;
  // An id of 0 means that nothing has been chosen yet, so the default is stored once and later
  // calls skip this branch.
  if (profile->CurrentHeadIconID() == 0) {
    // Raised only around the setter, so that a report sent while it runs is marked as not the
    // player's doing.
    reportQuietly = true;
    profile->SetCurrentHeadIconID(Data().HeadIcon_DefaultID);
    reportQuietly = false;
  }
  return profile->CurrentHeadIconID();
}

int UIReplaceHeadIconControl::GetCurrentHeadFrameID() {
  const Ptr<WarnetPassavant>& pass = GameServer::GetInstance().warnetPassavant;
  int frame = Data().HeadFrame_DefaultID;
  if (pass && pass->HasPass() && pass->IsVip()) {
    const int passFrame = Data().GetFrameID_ByPassID(pass->PassId());
    // A result of -1 means that the table has no frame for this pass, and the default stays.
    if (passFrame != -1) frame = passFrame;
  }
  // Without a profile the frame is still worked out and returned, just not stored.
  if (UserDataProxy* profile = Profile()) {
    reportQuietly = true;
    profile->SetCurrentHeadFrameID(frame);
    reportQuietly = false;
  }
  return frame;
}

bool UIReplaceHeadIconControl::CheckOneIconUnlockOrNot(int iconId) {
  const UIReplaceHeadIconTableData* icon = Data().Icon(iconId);
  UserDataProxy* profile = Profile();
  if (!icon || !profile) return false;
  // An icon once unlocked stays so without its condition being tested again, and returning here
  // keeps it from being announced twice. This is also how pass icons come to count as unlocked.
  if (Contains(profile->GetUnlockedHeadIconIDs(), iconId)) return true;
  bool passes = false;
  switch (static_cast<eHeadIconUnlockType>(icon->unlockType)) {
    case eHeadIconUnlockType::DefaultUnlock: passes = true; break;
    case eHeadIconUnlockType::Hero: {
      const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
      // For a hero icon unlockArg1 is the sprite to count: one or more passes, none does not.
      passes = sprites && sprites->GetCount(icon->unlockArg1) > 0;
      break;
    }
    // Here unlockArg1 is the customer and unlockArg2 the skin.
    case eHeadIconUnlockType::Avatar: passes = OwnsSkin(icon->unlockArg1, icon->unlockArg2); break;
    default: break;  // pass icons come only with the pass's reward
  }
  if (!passes) return false;
  // Recorded before the message goes out, so a listener that asks about this icon already gets
  // true.
  profile->AddNewUnlockHeadIconID(iconId);
  Announce(iconId);
  return true;
}

void UIReplaceHeadIconControl::Announce(int iconId) {
  // The default belongs to everyone, so it earns neither a message nor a red dot.
  if (iconId == Data().HeadIcon_DefaultID) return;
  Notify(MSG_HEADICON_NEW_UNLOCK, iconId);
  if (!Contains(NewUnlockHeadIcon_IDs, iconId)) NewUnlockHeadIcon_IDs.push_back(iconId);
}

int UIReplaceHeadIconControl::CheckAllHeadIconsUnlockOrNot() {
  int unlocked = 0;
  for (const auto& [id, icon] : Data().headIconTableDatasDic) {
    // The check stands first so that the default is recorded in the profile too, though not
    // counted: with the default and two others unlocked, the result is 2.
    if (CheckOneIconUnlockOrNot(id) && id != Data().HeadIcon_DefaultID) ++unlocked;
  }
  return unlocked;
}

void UIReplaceHeadIconControl::UnlockHeadIcon_ByPassAward(int iconId) {
  UserDataProxy* profile = Profile();
  // Unknown ids and rewards given a second time end here, before anything is stored or announced.
  if (!Data().Icon(iconId) || !profile || Contains(profile->GetUnlockedHeadIconIDs(), iconId)) return;
  profile->AddNewUnlockHeadIconID(iconId);
  Announce(iconId);
}

void UIReplaceHeadIconControl::SelectHeadIcon(int iconId) { Notify(MSG_HEADICON_REPLACE, iconId); }

void UIReplaceHeadIconControl::SaveHeadIconID_FinalSelect(int iconId) {
  if (UserDataProxy* profile = Profile()) profile->SetCurrentHeadIconID(iconId);
}

void UIReplaceHeadIconControl::NotifyServer_HeadIconID() {
  UserDataProxy* profile = Profile();
  if (!profile) return;
  // What a display derived, the player never chose: a failed report of it is logged, and sent again with the next
  // change, without a toast about a portrait that they did not touch.
  const bool chosen = !reportQuietly;
  NetWorkHelper::UserPostRequest("Gamer/setHeadIcon", kTimeout,
                                 {{"head_icon_id", std::to_string(profile->CurrentHeadIconID())},
                                  {"head_frame_id", std::to_string(profile->CurrentHeadFrameID())}},
                                 {this, [chosen](Stage stage, const std::string& reply, int64_t code) {
                                    // Other stages are ignored; only an error or a timeout is
                                    // logged.
                                    if (stage != Stage::Error && stage != Stage::Timeout) return;
                                    Logger::LogWarning("Gamer/setHeadIcon ", EnumName(stage), " ", reply, " ", code);
                                    if (chosen)
                                      UICommonTools::GetInstance().ShowCommonTips(Localize("头像上传失败系统文字"));
                                  }});
}

void UIReplaceHeadIconControl::UnlockAllHeadIcon_GM() {
  // Needs both debug flags; with either one off, nothing is unlocked.
  if (!GameConstants::DEBUG_MODEL || !GameConstants::DEBUG_MODEL_GM) return;
  UserDataProxy* profile = Profile();
  if (!profile) return;
  for (const auto& [id, icon] : Data().headIconTableDatasDic) {
    profile->AddNewUnlockHeadIconID(id);
    // Sends the message directly and not through Announce, so the default is included and the
    // red-dot list does not grow.
    Notify(MSG_HEADICON_NEW_UNLOCK, id);
  }
}

}  // namespace fern
