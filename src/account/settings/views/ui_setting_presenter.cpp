/*
 * Fills the settings screen and carries the player's input to the stores, sound, language and
 * account services. RequestData loads the languages, the uid and the switch sounds, which the
 * handlers use later. A slider handler only slides the switch and passes a callback; that callback
 * stores the setting and applies the mute. Messages about account binding refresh the red point in
 * the meantime.
 */
#include "account/settings/views/ui_setting_presenter.h"

#include "account/login_proxy.h"
#include "account/messages.h"
#include "account/settings/views/ui_setting_view.h"
#include "account/ui_replace_head_icon_control.h"
#include "account/user.h"
#include "activities/operational_activities.h"
#include "ads_analytics/messages.h"
#include "config/localization.h"
#include "config/localization/localization_helper.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/sound/sound_manager.h"
#include "core/states/game_state.h"
#include "persistence/messages.h"
#include "persistence/player.h"
#include "persistence/player/user_data_proxy.h"
#include "platform/app/device.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

constexpr int kSwitchOffSound = 8;
constexpr int kSwitchOnSound = 9;

// A missing row or column gives an empty name rather than a failure.
std::string SwitchSound(int row) {
  return std::string(TableDatas::GetData("table_sound_config", row, "SoundSource").value_or(""));
}

// Null without a player or a profile, so each caller tests it. The pointer does not own the
// profile and is fetched anew for each use.
UserDataProxy* Profile() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->userDataProxy.Get() : nullptr;
}

// A switch that changes plays its sound and is reported; the mute follows it either way.
bool ChangeSwitch(bool on, bool (*current)(), void (*store)(bool), std::string_view operation,
                  const std::string& onSound, const std::string& offSound) {
  // An unchanged value ends here, without a sound, a store or a report.
  if (on == current()) return false;
  store(on);
  SoundManager::GetInstance().PlayOneshotSound(on ? onSound : offSound);
  Notify(MSG_BI_EVENT, std::string("setting_check"),
         BIParameters{{"operation", std::string(operation)}, {"result", on ? "true" : "false"}});
  return true;
}

}  // namespace

void UISettingPresenter::AttachView(UIBaseView& view) {
  UIPresenter::AttachView(view);
  // Either message can alter the answer to whether the first binding award has been collected,
  // which decides the red point.
  subscriptions.Add(MSG_GAME_Bind, {this, &UISettingPresenter::RefreshRedPoint});
  subscriptions.Add(MSG_USERDATA_COLLECT_FIRSTBINDWARED, {this, &UISettingPresenter::RefreshRedPoint});
}

void UISettingPresenter::RequestData() {
  // Has to come before the names and the index are read below; repeated requests cost nothing, as
  // Init loads once.
  languages.Init();
  uid = User::GetUID();
  View().SetUID(uid);
  View().SetSwitches(GameConstants::Music(), GameConstants::Sound());
  const User::ePlatformType platform = User::GetPlatformType();
  // The first flag is true only for players signed in through Apple or Facebook.
  View().SetButtons(platform == User::ePlatformType::APPLE || platform == User::ePlatformType::FACEBOOK, false);
  turnOffAudio = SwitchSound(kSwitchOffSound);
  turnOnAudio = SwitchSound(kSwitchOnSound);
  RefreshRedPoint();
  std::vector<std::string> names;
  for (const UISettingTableData_Language& row : languages.TableDatasList()) names.push_back(row.language);
  // Names and index come from the same sorted list, so the index that OnLanguageChanged receives
  // finds the matching row.
  View().SetLanguages(names, languages.GetCurrentIndexOfType(Localization::GetInstance().GetLanguageType()));
  if (UserDataProxy* profile = Profile()) View().SetHomeName(profile->GetUserHomeName());
  // Icons that the player has earned meanwhile are announced now.
  UIReplaceHeadIconControl::GetInstance().CheckAllHeadIconsUnlockOrNot();
}

void UISettingPresenter::RefreshRedPoint() const {
  // The messages can arrive while the view is not loaded, when there is no red point to set.
  if (!View().IsLoaded) return;
  const UserDataProxy* profile = Profile();
  // Without a profile the point is hidden; with one it shows until the award is collected.
  View().ShowCloudSaveRedPoint(profile && !profile->GetFirstBindAwardIsAlreadyCollect());
}

void UISettingPresenter::OnMusicSlider(float value) {
  // The lower half means on: 0.5 still counts as on, 0.6 as off.
  const bool on = value <= 0.5f;
  View().SlideSwitch("slider_Music", on, {this, [this, on] { OnMusicChanged(on); }});
}

void UISettingPresenter::OnSoundSlider(float value) {
  const bool on = value <= 0.5f;
  View().SlideSwitch("slider_Sound", on, {this, [this, on] { OnSoundChanged(on); }});
}

void UISettingPresenter::OnMusicChanged(bool on) {
  ChangeSwitch(on, &GameConstants::Music, &GameConstants::SetMusic, "Music", turnOnAudio, turnOffAudio);
  SoundManager::GetInstance().SetMusicMute(!on);
}

void UISettingPresenter::OnSoundChanged(bool on) {
  ChangeSwitch(on, &GameConstants::Sound, &GameConstants::SetSound, "Sound", turnOnAudio, turnOffAudio);
  // Set after ChangeSwitch, so the switching-off sound is started before the mute. It is also set
  // when nothing changed, which keeps the sound manager in step with the stored value.
  SoundManager::GetInstance().SetSoundMute(!on);
}

// Every abbreviation but the two that the game knows applies English, but is kept as chosen.
void UISettingPresenter::OnLanguageChanged(int index) {
  const UISettingTableData_Language* row = languages.GetTableDataByIndex(index);
  // An index outside the list changes nothing and leaves the view open.
  if (!row) return;
  // The row points into this presenter's list; the copy stays valid whatever closing the view does
  // to it.
  const std::string abbreviation = row->abbreviation;
  CloseView();
  Localization::GetInstance().SetLanguage(LocalizationHelper::Convert2LanguageType(abbreviation));
  GameConstants::SetLocalozation_LanguageType(abbreviation);
}

// Admits ASCII letters, digits and the underscore, so a space, a hyphen or an accented letter is
// refused.
bool UISettingPresenter::AcceptsNameCharacter(char32_t character) {
  return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z') ||
         (character >= U'0' && character <= U'9') || character == U'_';
}

void UISettingPresenter::OnHomeNameSubmit(const std::string& name) {
  UserDataProxy* profile = Profile();
  if (name.empty() || !profile) return;
  // Only a name that the profile accepts is passed on to the activities.
  if (!profile->ExchangeUserHomeName(name)) return;
  if (const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities)
    activities->RequestNickName(name);
}

void UISettingPresenter::OnCopyClick() const {
  // Copies the uid that RequestData stored, the same one that the view was given.
  platform::Device::SetClipboard(uid);
  UICommonTools::GetInstance().ShowCommonTips(Localize("设置系统飘字100"));
}

void UISettingPresenter::OnLogoutClick() {
  CloseView();
  // The view is already closing when the result arrives at this presenter, so the result handler
  // does not touch the view.
  LoginProxy::GetInstance().Logout({this, &UISettingPresenter::OnLogoutResult});
}

void UISettingPresenter::OnLogoutResult(bool success) {
  // A failed logout leaves the game state as it is.
  if (success) GameStateTool::TurnToGameLogout();
}

void UISettingPresenter::OnCloudSaveClick() const {
  UIManager::GetInstance().Open(UIDefine::UICloudSaveView);
  CloseView();
}

void UISettingPresenter::OnContactClick() const {
  UIManager::GetInstance().Open(UIDefine::UIContactUsView);
  CloseView();
}

}  // namespace fern
