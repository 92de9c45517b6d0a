/*
 * Runs one home map from loading to leaving and polls the server mailbox while it is open. Load
 * awaits the level entity, Update steps it together with the mail clock, and LeaveMap releases it.
 * The entity must be set before Load and EnterMap, which use it unchecked; LeaveMap sets it to
 * null, which Update and Played allow for.
 */
#include "level/home_map_mode.h"

#include <exception>

#include "ads_analytics/crashlytics_init.h"
#include "base/errors.h"
#include "base/format.h"
#include "checkin_mail/messages.h"
#include "config/table_datas.h"
#include "core/logger.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_counter.h"
#include "level/level_entity.h"
#include "level/messages.h"
#include "net/net_work_helper.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr float kMailPeriod = 120;
constexpr int kMailTimeout = 10000;

}  // namespace

HomeMapMode::HomeMapMode(int id, GameControl& owner)
    : MapMode(id, owner),
      tc(Make<TimeCounter>(kMailPeriod, kMailPeriod, 0, 0, 0, 0, Action<>{this, &HomeMapMode::OnPullMail})) {}

HomeMapMode::~HomeMapMode() = default;

Routine HomeMapMode::Load() { co_await levelEntity->Load(); }

IGameInput* HomeMapMode::Played() const { return levelEntity.Get(); }

void HomeMapMode::Update(GameControl& owner) {
  PlayableState::Update(owner);
  // Until loading is done neither the map nor the mail clock is stepped.
  if (!IsLoaded()) return;
  if (levelEntity) levelEntity->Update();
  tc->Update();
}

void HomeMapMode::EnterMap() {
  levelEntity->Enter();
  OnPullMail();
}

void HomeMapMode::ShowMainView(int mode) {
  UIManager& views = UIManager::GetInstance();
  views.ChangeVirtualMainView(mode, true);
  views.VirtualMainViewEnter(ToText(levelID));
  SoundManager::GetInstance().PlayOneshotSound(TableDatas::GetDataLevel(levelID, "IntoSound"));
}

void HomeMapMode::LeaveMap() {
  // Sent before the release, while the map's state is still there to be saved.
  Notify(MSG_LEVEL_COMPLETE, LevelCompleteStuta::Sync);
  // A map whose release failed is dropped all the same: nothing may play a released map.
  try {
    if (levelEntity) levelEntity->Release();
  } catch (const std::exception& error) {
    CrashlyticsInit::Log(Logger::StrConcat("LevelEntity Exception", error.what()));
  }
  levelEntity = nullptr;
  // The map is already gone here, so a failure is logged and thrown on, and the sound below is not
  // played.
  try {
    UIManager::GetInstance().VirtualMainViewExit();
    UIManager::GetInstance().SetPopupProcess(StateID(), true);
  } catch (const std::exception& error) {
    CrashlyticsInit::Log("Player or VirtualMainViewExit is null");
    throw Error(error.what());
  }
  SoundManager::GetInstance().PlayOneshotSound(TableDatas::GetDataLevel(levelID, "LeftSound"));
}

void HomeMapMode::OnPullMail() {
  // The table is reused by each pull, so it is emptied first.
  requestTab.Clear();
  NetWorkHelper::UserGetRequest("email/pullEmail", kMailTimeout, requestTab, {this, &HomeMapMode::OnMailReceive});
}

void HomeMapMode::OnMailReceive(ConnectStage stage, const std::string& text, int64_t) {
  // A failed pull is dropped silently; the clock brings the next one.
  if (stage == ConnectStage::Success) Notify(MSG_MAIL_RECEIVE, text);
}

}  // namespace fern
