/*
 * Keeps a homeland button in step with the running jar activity and tells the jar's timer when to
 * run. The per-frame update compares the activity bundles with the one id held in
 * m_showingActivityID, where -1 means that none is shown. Start and stop go out as one message
 * with a flag, which UIMysteryJarPresenter answers by starting or ending its count.
 */
#include "packs/views/ui_mystery_jar_button_control.h"

#include "activities/operational_activities.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "homeland/messages.h"
#include "packs/activity_shop_messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {

namespace {

constexpr int kHomelandState = 3;

}  // namespace

void UIMysteryJarButtonControl::Init(const Ref<platform::Node>& gameobject, const std::string&) {
  UISystemShopButtonBaseControl::Init(gameobject, std::string());
  data.Init();
  m_goJarRedPoint = gameobject ? gameobject->Find("img_RedPoint") : nullptr;
}

void UIMysteryJarButtonControl::Release() {
  // Runs before the base release so that a timer still counting is stopped while its activity id
  // is known.
  StopShowing();
  m_goJarRedPoint = nullptr;
  UISystemShopButtonBaseControl::Release();
}

void UIMysteryJarButtonControl::RegisterListener() {
  UISystemShopButtonBaseControl::RegisterListener();
  subscriptions.Add(MSG_ACTIVITYSHOP_MYSTERYJAR_SHOWRP,
                    {this, &UIMysteryJarButtonControl::MysteryJarIconShowRedPointFunc});
  subscriptions.Add(MSG_GAME_NOTIFY_EXITSTATE, {this, &UIMysteryJarButtonControl::ExitGameState});
}

void UIMysteryJarButtonControl::UnregisterListener() {
  subscriptions.Clear();
  UISystemShopButtonBaseControl::UnregisterListener();
}

void UIMysteryJarButtonControl::OnClick() {
  auto model = Make<UIModel>();
  model->toCache = true;
  UIManager::GetInstance().Open(UIDefine::UIMysteryJarView, model);
}

// The homeland's jar activities: one that runs shows the button and starts the jar's timer once; when it stops
// running, the button hides and the timer stops once.
void UIMysteryJarButtonControl::OnUpdate(float) {
  const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
  if (!activities || !m_gameobject) return;
  for (const auto& [id, bundle] : activities->ActivityBundles()) {
    if (!bundle || !bundle->ActivityInfo || bundle->ActivityInfo->LevelId != GameConstants::HomeLandLevelID) continue;
    if (data.GetTableDatasByActivityID(id).empty()) continue;
    if (bundle->ActivityState == ActivityState::START) {
      SetActive(m_gameobject, true);
      // With activity 7 running, the first frame stores 7 and starts the timer; the following
      // frames find the same id and send nothing.
      if (m_showingActivityID != id) {
        m_showingActivityID = id;
        Notify(MSG_ACTIVITYSHOP_MYSTERYJAR_STARTTIMER, id, true);
      }
    } else if (m_showingActivityID == id) {
      SetActive(m_gameobject, false);
      StopShowing();
    }
  }
  // An activity that has gone altogether takes its button with it.
  if (m_showingActivityID > 0 && !activities->Bundle(m_showingActivityID)) {
    SetActive(m_gameobject, false);
    StopShowing();
  }
}

void UIMysteryJarButtonControl::MysteryJarIconShowRedPointFunc(bool show) { SetActive(m_goJarRedPoint, show); }

// The button isn't hidden here. As the id is back at -1, the next update that finds the activity
// running starts the timer anew.
void UIMysteryJarButtonControl::ExitGameState(int stateId, int) {
  if (stateId == kHomelandState && m_showingActivityID > 0) StopShowing();
}

void UIMysteryJarButtonControl::StopShowing() {
  if (m_showingActivityID < 0) return;
  // The id is cleared before the message goes out, so a handler that leads back here finds nothing
  // left to stop.
  const int id = std::exchange(m_showingActivityID, -1);
  Notify(MSG_ACTIVITYSHOP_MYSTERYJAR_STARTTIMER, id, false);
}

}  // namespace fern
