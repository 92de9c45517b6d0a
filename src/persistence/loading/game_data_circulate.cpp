#include "persistence/loading/game_data_circulate.h"

#include "account/account_data_controller.h"
#include "account/login_statistics.h"
#include "account/user.h"
#include "activities/operational_activities.h"
#include "ads_analytics/load_event_type.h"
#include "ads_analytics/messages.h"
#include "assets/version/game_version.h"
#include "checkin_mail/mail_post_controller.h"
#include "checkin_mail/mail_system_control.h"
#include "cloudstore/database/archive_fault.h"
#include "cloudstore/nv_storage.h"
#include "cloudstore/tree/nvs_object_node.h"
#include "config/localization.h"
#include "core/features/system_management.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/time/realtime.h"
#include "core/util/game_coroutine_util.h"
#include "level/messages.h"
#include "newhome/orders/order_system.h"
#include "pass/warnet_passavant.h"
#include "persistence/identity_builder.h"
#include "persistence/levels/game_storage_helper.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/loading/local_storage_helper.h"
#include "persistence/messages.h"
#include "persistence/patch/command_manager.h"
#include "persistence/player.h"
#include "persistence/player/user_data_proxy.h"
#include "persistence/views/ui_select_archive_model.h"
#include "platform/app/application.h"
#include "platform/app/clock.h"
#include "platform/app/preferences.h"
#include "tasks/task_system.h"
#include "tutorial/tutorial_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"

namespace fern {
namespace {

using namespace GameConstants;
using platform::Preferences;
using ConnectStatus = StorageManager::ConnectStatus;
using Choice = AccountDataController::OperateChooseType;

void ShowWaiting(bool waiting) { Notify(MSG_UI_OPEN_WAITING_VIEW, waiting, nullptr); }

// There is no way on but through the button.
void ShowArchiveError(std::string text, const Action<bool>& onOK) {
  const auto notice = UIPureTextPopUpModel::Notice(Localize("存档异常标题"), std::move(text), onOK);
  notice->clickBG_closeView = false;
  Notify(MSG_UI_OPEN_POPUPPANEL, notice);
}

// Tells the player what opening a damaged save mended, once it has loaded.
void TellOfMend(const ArchiveMend& mend) {
  const platform::CivilTime saved = platform::Clock::ToLocal(mend.copyTime);
  const std::string when =
      Format("{0}-{1:D2}-{2:D2} {3:D2}:{4:D2}", saved.year, saved.month, saved.day, saved.hour, saved.minute);
  std::string text;
  if (mend.wholeCopy) {
    text = Localize("存档已修复内容", when);
  } else if (mend.lost.empty()) {
    text = Localize("存档部分修复内容", when);
  } else {
    text = Localize("存档部分丢失内容");
  }
  // It waits its turn among the map's notices, which entering the map would otherwise close.
  const auto notice = UIPureTextPopUpModel::Notice(Localize("存档异常标题"), std::move(text), nullptr);
  notice->toCache = true;
  Notify(MSG_UI_OPEN_POPUPPANEL, notice);
}

void OnVersionUpdate(const std::string& version) {
  Logger::Log(Logger::StrConcat("目标版本为[", version, "]"));
  Patch::CommandManager::GetInstance().AddVersion(version);
}

void ServerInit(GameServer& server) {
  server.SetRealTime(Make<Realtime>());
  server.realtime->RequestServerTime();
  server.SetPlayer(Make<Player>());
  server.player->Init();
  server.SetMailPost(Make<MailPostController>());
  server.SetSystemManagement(Make<SystemManagement>());
  server.SetTaskSystem(Make<TaskSystem>());
  server.SetMailSystem(Make<MailSystemControl>());
  server.SetOperationalActivities(Make<OperationalActivities>());
  server.SetLoginStatistics(Make<LoginStatistics>());
  server.SetPassavant(Make<WarnetPassavant>());
  server.SetOrderSystem(Make<OrderSystem>());
  server.systemManagement->LoadCSV();
}

// The patch commands of skipped releases run here: after the services exist, and before any has loaded.
void PrepareArchive(GameServer& server) {
  GameVersion& version = GameVersion::GetInstance();
  version.Init();
  version.MigrateData();
  ServerInit(server);
  version.CheckArchiveVersion();
}

void LoadPlayer(Player& player) {
  const Ptr<NVSObjectNode> ids = StorageManager::GetInstance().LoadSync(STORAGE_TABLE_ID);
  IdentityBuilder::GetInstance().Init(ids, ids->Name());
  player.InitArchive();
  player.LoadArchive();
  player.LoadArchived();
}

template <class Service>
void LoadService(Service& service, int table) {
  const Ptr<NVSObjectNode> root = StorageManager::GetInstance().LoadSync(table);
  service.Init(root, root->Name(), true);
  service.LoadArchive();
}

Routine LoadFeatures(GameServer& server) {
  PrepareArchive(server);
  ShowWaiting(true);
  Notify(MSG_BI_EVENT_LOAD, BI::LoadEventType::加载存档);
  LoadPlayer(*server.player);
  co_await NextFrame();

  LoadService(*server.mailPost, STORAGE_TABLE_MAIL);
  LoadService(*server.systemManagement, STORAGE_TABLE_SYSTEMMANAGEMENT);
  co_await NextFrame();

  LoadService(*server.operationalActivities, STORAGE_TABLE_OPERATIONALACTIVITIES);
  LoadService(*server.loginStatistics, STORAGE_TABLE_LOGINSTATISTICS);
  LoadService(*server.warnetPassavant, STORAGE_TABLE_PASSAVANT);
  LoadService(*server.orderSystem, STORAGE_TABLE_ORDER_SYSTEM);
  co_await NextFrame();

  server.levelPersist->LoadCachedLevels();
  server.player->tutorialProxy->FixbugCode();
}

}  // namespace

GameDataCirculate::GameDataCirculate(int id, GameControl& owner) : GameState(id, owner) {
  StorageManager::GetInstance().RegisterConnectStatusCB({this, &GameDataCirculate::OnConnectStatus});
  GameVersion::GetInstance().AddVersionUpdateListener(
      {this, [](const std::string& version) { OnVersionUpdate(version); }});
  AddEventListener(MSG_HOTFIX_RESET_LEVEL, {this, [](int levelId) { GameStorageHelper::DestoryLevelData(levelId); }});
}

void GameDataCirculate::BindStateTransiform() {
  AddTransition(GAME_STATE_PREPARATORY, {this, &GameDataCirculate::ToGamePreparatory});
  AddTransition(GAME_STATE_LOGOUT, {this, &GameDataCirculate::ToGameLogout});
}

void GameDataCirculate::Entry(GameControl& owner, const GameStateParameter& content) {
  GameState::Entry(owner, content);
  Logger::Log("GameDataCirculate Entry");
  // Settings that are lost may have held who the player was: they hear so before any archive is opened.
  static bool settingsNamed = false;
  const Preferences::Opened settings = Preferences::LastOpened();
  if ((settings == Preferences::Opened::Damaged || settings == Preferences::Opened::Unreadable) &&
      !std::exchange(settingsNamed, true)) {
    const auto notice = UIPureTextPopUpModel::Notice(Localize("设置异常标题"), Localize("设置损坏内容"),
                                                     {this, [this](bool) { SetupArchive(); }});
    notice->clickBG_closeView = false;
    return Notify(MSG_UI_OPEN_POPUPPANEL, notice);
  }
  SetupArchive();
}

void GameDataCirculate::SetupArchive() {
  StorageManager::GetInstance().Setup(User::GetUserID(), {this, &GameDataCirculate::OnSetupOver});
}

// A damaged archive is kept as it is, and nothing is played over it; a disk that fails may be mended and tried again.
void GameDataCirculate::OnSetupOver(bool success) {
  if (success) return Logger::Log("OnSetupOver success");
  Logger::LogError("OnSetupOver error");
  const Action<bool> tryAgain = {this, [this](bool) { SetupArchive(); }};
  switch (StorageManager::GetInstance().SetupFault()) {
    case ArchiveFault::Damaged:
      return ShowArchiveError(Localize("存档读取失败内容"), [](bool) { platform::Application::Quit(); });
    case ArchiveFault::DiskFull: return ShowArchiveError(Localize("存档空间不足内容"), tryAgain);
    case ArchiveFault::Unwritable: return ShowArchiveError(Localize("存档无法写入内容"), tryAgain);
    case ArchiveFault::Other: return ShowArchiveError(Localize("存档打开失败内容"), tryAgain);
    case ArchiveFault::Missing:
      return ShowArchiveError(Localize("存档丢失内容"), [](bool) { platform::Application::Quit(); });
  }
}

void GameDataCirculate::OnConnectStatus(ConnectStatus status, const std::optional<ConflictData>& cloudData) {
  ShowWaiting(status == ConnectStatus::Wating);
  switch (status) {
    case ConnectStatus::Wating: break;
    case ConnectStatus::Fail:
      // A missing archive whose cloud copy could not be reached either: nothing is loaded in its place.
      if (StorageManager::GetInstance().SetupFault() == ArchiveFault::Missing) return OnSetupOver(false);
      StartLoading(false);
      break;
    case ConnectStatus::Native: StartLoading(false); break;
    case ConnectStatus::Success:
      AccountDataController::OperateAgree();
      StartLoading(true);
      break;
    case ConnectStatus::Conflict: OfferChoice(cloudData);
  }
}

void GameDataCirculate::OfferChoice(const std::optional<ConflictData>& cloudData) {
  const auto model = Make<UISelectArchiveModel>();
  model->CloudData = cloudData;
  model->NativeData = LocalStorageHelper::GetLocalData();
  model->OnSelectCloudArchiveCB = {this, &GameDataCirculate::OnCloudArchive};
  model->OnSelectNativeArchiveCB = {this, &GameDataCirculate::OnNativeArchive};
  model->OnLogoutCB = {this, &GameDataCirculate::OnCancle};
  UIManager::GetInstance().Open(UIDefine::UISelectArchiveView, model);
}

void GameDataCirculate::OnCloudArchive() {
  ReportArchiveEvent("archive_conflict", "usecloud");
  AccountDataController::OperateChoose(Choice::Remote);
  ShowWaiting(true);
  StorageManager::GetInstance().Pull({this, &GameDataCirculate::OnFinal});
}

void GameDataCirculate::OnNativeArchive() {
  ReportArchiveEvent("archive_conflict", "uselocal");
  AccountDataController::OperateChoose(Choice::Local);
  ShowWaiting(true);
  StorageManager::GetInstance().Push({this, &GameDataCirculate::OnFinal});
}

void GameDataCirculate::OnCancle() {
  StorageManager::GetInstance().ExitArchive();
  Logger::Log("GameDataCirculate OnCancle");
  cancle.SetValue(true);
}

// After a failure the two copies still disagree, so they must not be synchronised. The next sign-in asks again.
void GameDataCirculate::OnFinal(bool result, const std::optional<NVSError>& error) {
  if (!result) {
    const std::string reason = error ? error->ToString() : "";
    Logger::LogError(Logger::StrConcat("OnFinal[", result, "] error [", reason, "]"));
    ReportArchiveEvent("archive_final", "error[" + reason + "]");
    StorageManager& storage = StorageManager::GetInstance();
    storage.ActiveCloud = storage.CloudCircumstances = false;
  }
  ShowWaiting(false);
  StartLoading(result);
}

void GameDataCirculate::StartLoading(bool withCloud) {
  if (const auto host = GameCoroutineUtil::Instance()) host->StartCoroutine(PersistentLoad(withCloud));
}

Routine GameDataCirculate::PersistentLoad(bool withCloud) {
  try {
    co_await LoadFeatures(GameServer::GetInstance());
  } catch (const std::exception&) {
    // The stores that have not loaded would save their defaults over the player's progress.
    StorageManager::GetInstance().Disable();
    // The loading spinner came up above every window: left there, it would cover the notice and take its taps.
    ShowWaiting(false);
    ShowArchiveError(Localize("存档读取失败内容"), [](bool) { platform::Application::Quit(); });
    throw;
  }
  PersistentLoaded(withCloud);
}

void GameDataCirculate::PersistentLoaded(bool withCloud) {
  StorageManager& storage = StorageManager::GetInstance();
  Logger::Log(withCloud ? "GameDataCirculate NormalPersistentLoaded" : "GameDataCirculate NativePersistentLoaded");
  ReportArchiveEvent("archive_loaded", withCloud ? "normal" : "onlyclient");
  if (withCloud) storage.StartSync();
  Notify(MSG_BI_EVENT_LOAD, BI::LoadEventType::存档加载完成);
  // A new account is on disk whole, its name too, from the moment it is made. Until the first save point a kill would
  // otherwise leave only the few tables written while it loaded, and the next start would make another new player.
  if (!storage.HoldsThePlayer()) {
    Player& player = *GameServer::GetInstance().player;
    player.userDataProxy->GetUserHomeName();
    player.SyncData();
    storage.SavePlayerOri(false);
  }
  storage.RememberTheArchive();
  // Every store has read its table, so this archive loads: it is the copy that a damaged one is mended from.
  NVStorage::KeepWholeCopy();
  storageLoaded.SetValue(true);
  storage.ArchiveLoaded = true;
  // Told on the map, as a notice opened during the loading would be gone with the loading screen.
  mended = ArchiveMend::Take();
  if (mended) subscriptions.Add(MSG_GAME_LEVEL_LOADED, {this, &GameDataCirculate::OnLevelLoaded});
}

void GameDataCirculate::OnLevelLoaded(int) {
  if (const std::optional<ArchiveMend> mend = std::exchange(mended, std::nullopt)) TellOfMend(*mend);
}

}  // namespace fern
