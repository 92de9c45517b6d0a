/*
 * Opens one archive at a time, hands out the root nodes of its tables and decides when their
 * changes reach the database. Init prepares the storage library, then Setup migrates old data,
 * opens the archive and, for a signed-in player, compares it with the cloud's copy. LoadSync puts
 * a table's root in tableNodes, where the saves by name look for it. A queued save goes out at
 * once if its list items have their texts ready; otherwise its name waits in savesWaiting while a
 * routine makes the texts over several frames. Leaving the archive turns isSetup off, which stops
 * further saves, and empties those shared collections.
 */
#include "persistence/storage_manager.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>

#include <nlohmann/json.hpp>

#include "account/user.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/crashlytics_init.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "base/routine.h"
#include "cloudstore/database/archive_fault.h"
#include "cloudstore/database/archive_files.h"
#include "cloudstore/legacy/nvs_migrate.h"
#include "cloudstore/nv_storage.h"
#include "cloudstore/tree/nvs_array_node.h"
#include "cloudstore/tree/nvs_json.h"
#include "cloudstore/tree/nvs_object_node.h"
#include "cloudstore/tree/nvs_table.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/game_lookups.h"
#include "core/logger.h"
#include "persistence/loading/save_trouble.h"
#include "platform/app/application.h"
#include "platform/app/preferences.h"
#include "platform/app/settings.h"
#include "ui/messages.h"

namespace fern {
namespace {

using platform::Preferences;
using platform::Settings;

// Recoard sets this to 1 before quitting, Init acts on it, and the callback in Clear puts it back
// to 0.
constexpr char kClearAtNextStart[] = "activityclear";

// The preference that says the archive of that id has held the player on this device.
std::string KeptKey(std::string_view archiveId) { return Format("archive_kept_{0}", archiveId); }

// What the conflict check asks the cloud's copy for.
constexpr std::pair<const char*, int ConflictData::*> kConflictPaths[] = {
    {"STORAGE_TABLE_COIN.dataDictInt.1014", &ConflictData::Score_Heroic},
    {"STORAGE_TABLE_COIN.dataDictInt.1002", &ConflictData::Diamond},
    {"STORAGE_TABLE_COIN.dataDictInt.1012", &ConflictData::Magic_Heroic},
    {"STORAGE_TABLE_COIN.dataDictInt.1013", &ConflictData::Gold_Heroic},
};

// A connection can fail without an error, when no remote record came with the answer; the text is
// then empty.
std::string ErrorText(const std::optional<NVSError>& error) { return error ? error->ToString() : ""; }

// The whole dotted path is one key of the answer, not a walk down a tree. An absent or null entry
// counts as 0. A string is parsed from its contents and a number from its dumped text, so "250"
// and 250 both give 250.
int ReadAmount(const NVSJsonValue& answer, const char* path) {
  const auto found = answer.find(path);
  if (found == answer.end() || found->is_null()) return 0;
  return ParseInt(found->is_string() ? found->get<std::string>() : found->dump());
}

// One amount that cannot be parsed discards the whole result, so the player is not shown a mixture
// of real amounts and zeros. The caller still reports the conflict, with no data.
std::optional<ConflictData> ReadConflictData(const NVSJsonValue& answer, int64_t updateTime) {
  try {
    ConflictData data{.UpdateTime = updateTime};
    for (const auto& [path, field] : kConflictPaths) data.*field = ReadAmount(answer, path);
    return data;
  } catch (const ParseError& error) {
    Logger::LogError(Logger::StrConcat("远端存档信息的严重问题![", error.what(), "]"));
    return std::nullopt;
  }
}

// List items whose text is made again in one frame before a save is queued: a few milliseconds on a large map.
constexpr int kItemTextsPerFrame = 160;
// And those made in a frame ahead of a save, once a table has been read; a map's first frames are its busiest.
constexpr int kItemTextsAheadPerFrame = 64;
constexpr float kTextsAheadDelaySeconds = 1;

// Makes the text of the list items below the node that have none kept, as far as the budget goes. Answers whether
// every one has its text now, so that the table's text is only put together from them.
bool KeepItemTexts(const NVSCollectionNode& node, int& budget) {
  // An item of an array is serialized whole, with whatever lies below it, and costs one from the
  // budget whatever its size. Plain values are passed over, as they keep no text of their own.
  if (const auto* array = dynamic_cast<const NVSArrayNode*>(&node)) {
    for (const Ptr<NVSNode>& child : array->InternalItems()) {
      const auto* item = dynamic_cast<const NVSCollectionNode*>(child.Get());
      if (!item || item->KeptText()) continue;
      // With a budget of 0 the function is a pure check: it makes no text and answers false at the
      // first item that lacks one. With 64 and 100 items lacking texts, one call makes 64 and
      // answers false; the next makes 36, answers true and leaves 28 for another table.
      if (budget <= 0) return false;
      --budget;
      item->KeepText(NVSJSON::Serialize(*item));
    }
    return true;
  }
  // A collection that is not an array is taken to be an object without a check, so a third kind of
  // collection node would need its own branch before this cast. The budget is passed by reference
  // and so shared by the whole descent.
  for (const Ptr<NVSNode>& child : static_cast<const NVSObjectNode&>(node).InternalItems()) {
    const auto* below = dynamic_cast<const NVSCollectionNode*>(child.Get());
    if (below && !KeepItemTexts(*below, budget)) return false;
  }
  return true;
}

// A save of a large map makes texts of several megabytes, on the main thread and on the database's. The C library would
// keep each such block once it was freed, raising the size above which it hands blocks back to the system to the
// largest that it has seen, so that every save left the process holding more. With that size fixed, a save's texts go
// back to the system once they are written.
void HandBackLargeBlocks() {
#if defined(__GLIBC__)
  // This is 1,048,576 bytes. Setting the threshold at all is what stops the C library from raising
  // it by itself.
  constexpr int kLargeBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

void SaveNode(NVSObjectNode& root, bool async) {
  if (async) {
    root.ASyncTable2Db(nullptr);
  } else {
    root.SyncTable2DB();
  }
}

}  // namespace

void ReportArchiveEvent(std::string_view key, std::string_view value) {
  BIEventHelper::SendEvent("storage_archive", {{std::string(key), std::string(value)}});
}

void StorageManager::Init() {
  HandBackLargeBlocks();
  const std::string deviceId = User::DeviceID();
  Logger::Log(Logger::StrConcat("Storage Init device[", deviceId, "]"));
  const bool test = GameConstants::DEBUG_MODEL_NVS;
  NVStorage::InitSDK(Settings::Get("cloud.app_id"), Settings::Get(test ? "cloud.test_url" : "cloud.url"),
                     Settings::Get(test ? "cloud.test_key" : "cloud.key"), false, deviceId);
  // Clearing comes after InitSDK, as it calls the storage library, and before an archive is opened
  // by Setup.
  if (Preferences::GetInt(kClearAtNextStart) == 1) Clear();

  SaveTrouble::Watch();
  NVStorage::SubSyncErrorOccur({this, &StorageManager::OnServerSyncErrorOccur});
  NVStorage::SubKickOut({this, &StorageManager::OnKickOut});
  CreateTablePool();
  RegisterManualTables();
  depositoryTables.Clear();
}

// Has to run before RegisterManualTables, which goes through allTables and builds the level names
// from it by way of GetTable.
void StorageManager::CreateTablePool() {
  using namespace GameConstants;
  for (const auto* tables : {&StorageTables, &StorageSystemTables, &StoragePlayerTables}) {
    for (const auto& [number, name] : *tables) allTables.Add(number, name);
  }
}

// The storage saves any other table by itself, shortly after each change.
void StorageManager::RegisterManualTables() {
  // Without the level ids the level tables would be missing from the manual list, and the storage
  // would save them by itself. Failing here makes the required loading order plain.
  if (!TableDatas::HasTable("table_level")) throw KeyError("The table table_level has not been loaded");
  std::vector<std::string> names;
  for (const std::string& id : TableDatas::GetIds("table_level")) names.push_back(GetLevelTable(ParseInt(id)));
  for (const auto& [number, name] : allTables) {
    // The bare level name is only the stem of the real tables' names, which were added above, one
    // for each level.
    if (number != GameConstants::STORAGE_TABLE_LEVELDATA) names.push_back(name);
  }
  NVStorage::ConfigManualTables(names);
}

// The callback hears whether the local archive opened, not whether the cloud was reached; that
// comes later through onConnectStatus. A null or empty id selects the guest's archive.
void StorageManager::Setup(MaybeText id, const Action<bool>& callback) {
  if (GameConstants::DEBUG_CHANGEUSER && GMAccountActive) id = GMAccount;
  Logger::Log(Logger::StrConcat("Storage Setup id [", id, "]"));
  const std::string archiveId = IsNullOrEmpty(id) ? GameConstants::ARCHIVE_VERSION : OrEmpty(id);
  // Migration answers through a callback, so saves asked for in the meantime must find isSetup
  // false and return.
  SetIsSetup(false);
  Logger::Log(Logger::StrConcat("Storage archive[", archiveId, "]"));
  ReportArchiveEvent("archive_id", archiveId);

  NVSMigrate::MigrateDataIfNeeded(
      {this, [this, archiveId, callback](bool migrated) { callback(OnMigrated(migrated, archiveId)); }});
}

bool StorageManager::OnMigrated(bool migrated, const std::string& archiveId) {
  if (!migrated) {
    constexpr char kFailure[] = "数据迁移失败!严重问题!";
    Logger::LogError(kFailure);
    CrashlyticsInit::Log(kFailure);
    ReportArchiveEvent("archive_migrate", "Error!");
    return false;
  }
  Logger::Log("数据迁移成功");

  // When opening fails no connection status is sent; setupFault holds the reason and the callback
  // gets false.
  SetIsSetup(OpenArchive(archiveId));
  ReportArchiveEvent("archive_setup", ToText(isSetup));
  Logger::Log(Logger::StrConcat("Storage result [", isSetup, "]"));
  if (!isSetup) return false;

  // A guest's archive has no counterpart in the cloud, so its status is final at once. An
  // account's stays waiting until OnConnectArchive is called.
  if (archiveId == GameConstants::ARCHIVE_VERSION) {
    SyncConnectStatus(ConnectStatus::Native);
  } else {
    SyncConnectStatus(ConnectStatus::Wating);
    NVStorage::ConnectArchive({this, &StorageManager::OnConnectArchive});
  }
  return true;
}

bool StorageManager::OpenArchive(const std::string& id) {
  // SetupArchive can also answer false without throwing, and this value is then the fault that
  // remains.
  setupFault = ArchiveFault::Other;
  archiveId = id;
  replacesMissing = false;
  try {
    // A guest's progress goes to the first account that signs in on this device.
    Logger::Log("Storage RenameArchive");
    const std::string_view guest = GameConstants::ARCHIVE_VERSION;
    // An account that already has a database here keeps it, and the guest's is left as it is. The
    // renaming must come before the test for a missing archive, which would otherwise not see the
    // renamed database.
    if (archiveId != guest && ArchiveFiles::isDBExist(guest) && !ArchiveFiles::isDBExist(archiveId)) {
      NVStorage::RenameArchive(guest, archiveId);
      // The guest's database no longer exists under its old name. If its mark stayed, the next
      // guest start would take the archive for a lost one and refuse to open.
      Preferences::DeleteKey(KeptKey(guest));
      Preferences::Save();
    }
    // True when the mark says that this archive held a player but neither its database nor the
    // temporary one exists. For an account, SetupArchive then makes a new database and
    // OnConnectFailed has to undo that if the cloud's copy cannot be had.
    replacesMissing = Preferences::GetInt(KeptKey(archiveId)) == 1 && !ArchiveFiles::isDBExist(archiveId) &&
                      !ArchiveFiles::isDBExist(ArchiveFiles::TMP_ARCHIVE);
    // Nothing else holds a guest's archive, so nothing is made in its place. A signed-in player's is in the cloud as
    // well: a new database is made to take that copy in, which the choice between the two copies offers.
    if (replacesMissing && archiveId == guest) {
      // Caught at the end of this same function, which turns it into setupFault and a false
      // answer.
      throw ArchiveError(ArchiveFault::Missing, Format("the archive {0} that held the player is missing", archiveId));
    }
    Logger::Log(Logger::StrConcat("Storage Setup archive [", archiveId, "]"));
    return NVStorage::SetupArchive(archiveId);
  } catch (const Error& error) {
    setupFault = FaultOf(error);
    Logger::LogCrash("Storage Setup", error.what());
    return false;
  }
}

void StorageManager::OnConnectArchive(bool success, const std::optional<NVSError>& error,
                                      const std::optional<NVSRemoteArchiveInfo>& remote) {
  if (!success || !remote) return OnConnectFailed(error);
  // If the cloud's copy belongs to this very database there is nothing to choose between; another
  // owner means a conflict.
  if (remote->ownerId == NVStorage::LocalDBId()) return SyncConnectStatus(ConnectStatus::Success);
  QueryConflict(remote->lastTime);
}

void StorageManager::QueryConflict(int64_t remoteUpdateTime) {
  Logger::Log("QueryRemoteArchive");
  OrderedSet<std::string> paths;
  for (const auto& [path, field] : kConflictPaths) paths.Add(path);

  const auto onAnswer = [this, remoteUpdateTime](bool success, const std::optional<NVSError>& error,
                                                 const NVSJsonValue& answer) {
    // The player is not asked to choose blind: the game goes on offline and asks at the next sign-in.
    if (!success) return OnConnectFailed(error);
    const std::optional<ConflictData> data = ReadConflictData(answer, remoteUpdateTime);
    // The status listeners hear of the conflict before the conflict listeners do. Both may get an
    // empty value, when the cloud's amounts could not be read.
    SyncConnectStatus(ConnectStatus::Conflict, data);
    onConflict(data);
  };
  NVStorage::QueryRemoteArchive(paths, {this, onAnswer});
}

void StorageManager::OnConnectFailed(const std::optional<NVSError>& error) {
  Logger::LogError(Logger::StrConcat("Storage ConnectArchive something wrong[", ErrorText(error), "]"));
  ReportArchiveEvent("archive_connect", "Error[" + ErrorText(error) + "]");
  // Without the cloud's copy the new database would only make a new player under the missing archive's name.
  if (replacesMissing) {
    // The archive is left before its files are cleared, and setupFault is set before the status
    // goes out, so that listeners can read the reason. The kept mark is not touched, so the
    // archive still counts as one that held a player.
    ExitArchive();
    ArchiveFiles::ClearLoaclArchive(archiveId);
    setupFault = ArchiveFault::Missing;
  }
  SyncConnectStatus(ConnectStatus::Fail);
}

void StorageManager::SyncConnectStatus(ConnectStatus status, const std::optional<ConflictData>& data) {
  // A conflict counts as connected, since the cloud did answer. Both flags are set before the
  // listeners run; the statuses for a guest, for waiting and for failure turn them off.
  ActiveCloud = CloudCircumstances = status == ConnectStatus::Success || status == ConnectStatus::Conflict;
  if (ActiveCloud) ReportArchiveEvent("archive_connect", status == ConnectStatus::Success ? "success" : "Conflict");
  onConnectStatus(status, data);
}

void StorageManager::StartSync() {
  Logger::Log("Storage StartSync");
  ReportArchiveEvent("archive_startsync", "startsync");
  NVStorage::StartSync();
}

void StorageManager::Pull(const ResultCallback& callback) { NVStorage::Pull(callback); }

void StorageManager::Push(const ResultCallback& callback) { NVStorage::Push(callback); }

void StorageManager::OnServerSyncErrorOccur(const NVSError& error) {
  // Only this flag falls on a sync error; ActiveCloud keeps what the last connection status gave
  // it.
  CloudCircumstances = false;
  ReportArchiveEvent("archive_serversync", "error[" + error.ToString() + "]");
  Logger::LogError(Logger::StrConcat("CloudStorage sync error [", error.ToString(), "]"));
}

void StorageManager::OnKickOut(const std::string& reason) {
  Logger::LogWarning(Logger::StrConcat("OnKickOut msg[", reason, "]"));
  ReportArchiveEvent("archive_kickout", "msg[" + reason + "]");
  Notify(MSG_UI_OPEN_MULTI_DEVICE_LOGIN);
}

void StorageManager::ExitArchive() {
  Logger::Log(Logger::StrConcat("Storage ExitArchive[", isSetup, "]"));
  ReportArchiveEvent("archive_exit", "exit[" + ToText(isSetup) + "]");
  // A second call does nothing. Otherwise isSetup goes off first, then the roots and queues are
  // emptied: names still waiting are dropped here, not saved.
  if (!isSetup) return;
  SetIsSetup(false);
  tableNodes.Clear();
  savesWaiting.Clear();
  textsAhead.Clear();
  NVStorage::ExitCurrentArchive();
}

void StorageManager::ChangeUser() { Logger::Log("StorageManager ChangeUser"); }

// One saved player table is enough to count as holding the player.
bool StorageManager::HoldsThePlayer() const {
  return isSetup && std::ranges::any_of(GameConstants::StoragePlayerTables,
                                        [](const auto& table) { return NVStorage::IsTableSaved(table.second); });
}

// The mark is made only after a player table has been saved, so an archive that was opened but
// held no player is not later taken for a lost one. It is flushed at once, and skipped if already
// there.
void StorageManager::RememberTheArchive() {
  if (!HoldsThePlayer() || Preferences::GetInt(KeptKey(archiveId)) == 1) return;
  Preferences::SetInt(KeptKey(archiveId), 1);
  Preferences::Save();
}

// Turning it off takes the three dependent flags down with it; turning it on raises none of them.
void StorageManager::SetIsSetup(bool value) {
  isSetup = value;
  if (!isSetup) ArchiveLoaded = ActiveCloud = CloudCircumstances = false;
}

void StorageManager::Clear() {
  // The request is lowered in the callback whatever the result, so a failed clearing is not
  // repeated. If the process ends before the callback, the 1 may still stand and the next start
  // clears again.
  NVStorage::ClearLoaclArchive(std::nullopt,
                               [](bool, const std::optional<NVSError>&) { Preferences::SetInt(kClearAtNextStart, 0); });
}

void StorageManager::Recoard() {
  Preferences::SetInt(kClearAtNextStart, 1);
  platform::Application::Quit();
}

// An unknown number gives an empty name, which LoadSync rejects with an exception, while Enquire
// answers null and SaveOri finds no root and returns.
std::string StorageManager::GetTable(int table) const {
  if (const std::string* name = allTables.Find(table)) return *name;
  Logger::LogError(Logger::StrConcat("严重问题 请核实[", table, "]"));
  return {};
}

// Level 12 gives the level table's name followed by "_12".
std::string StorageManager::GetLevelTable(int levelId) const {
  return GetTable(GameConstants::STORAGE_TABLE_LEVELDATA) + "_" + std::to_string(levelId);
}

Ptr<NVSObjectNode> StorageManager::LoadSync(int table) { return LoadSync(GetTable(table)); }

// A table that does not exist yet gets an empty root registered with the storage, so the answer
// can be used either way. Only a root with contents is queued for texts ahead, as a new one has no
// items.
Ptr<NVSObjectNode> StorageManager::LoadSync(std::string_view name) {
  if (name.empty()) throw ArgumentError("An archive table needs a name");
  Ptr<NVSObjectNode> root = Enquire(name);
  if (!root) {
    root = NVStorage::SetTableTreeRootNode(NVSObjectNode::Create(name));
  } else if (root->Count() > 0) {
    textsAhead.Add(std::string(name));
    if (!keepingTextsAhead) keepingTextsAhead = StartRoutine(this, KeepTextsAhead());
  }
  // This makes the table one that the saves by name can find; a root obtained through Enquire
  // alone is not in tableNodes and SaveOri passes it by.
  return tableNodes.Set(std::string(name), root);
}

Routine StorageManager::KeepTextsAhead() {
  co_await Seconds(kTextsAheadDelaySeconds);
  while (!textsAhead.Empty()) {
    int budget = kItemTextsAheadPerFrame;
    while (!textsAhead.Empty()) {
      // A copy, because removing the name below destroys the element that it came from.
      const std::string name = *textsAhead.begin();
      const Ptr<NVSObjectNode> root = isSetup && !storageDisable ? tableNodes.GetOr(name) : nullptr;
      // Out of budget, the name stays in the queue and the next frame goes on with the items that
      // still lack a text. A null root, from a table or archive since gone, just drops the name.
      if (root && !KeepItemTexts(*root, budget)) break;
      textsAhead.Remove(name);
    }
    co_await NextFrame();
  }
}

Ptr<NVSObjectNode> StorageManager::LoadLevelSync(int levelId) { return LoadSync(GetLevelTable(levelId)); }

Ptr<NVSObjectNode> StorageManager::Enquire(int table) const { return Enquire(GetTable(table)); }

// Looks without creating, unlike LoadSync; an empty name gives null.
Ptr<NVSObjectNode> StorageManager::Enquire(std::string_view name) const {
  return name.empty() ? nullptr : NVStorage::GetData<NVSObjectNode>(name);
}

// Falls back to the storage for a table that was not loaded, without adding it to tableNodes.
Ptr<NVSObjectNode> StorageManager::GetNode(std::string_view name) const {
  const Ptr<NVSObjectNode> loaded = tableNodes.GetOr(name);
  return loaded ? loaded : Enquire(name);
}

void StorageManager::SaveOri(std::string_view name, bool async) {
  if (storageDisable || !isSetup) return;
  const Ptr<NVSObjectNode> root = tableNodes.GetOr(name);
  if (!root) return;
  int none = 0;
  // The zero budget only asks whether the texts are ready. A save also queues while others wait,
  // even if its own texts are ready, so that it does not overtake them and tables asked for in
  // sequence go out in one write.
  if (!async || (queuedSavesHeld == 0 && savesWaiting.Empty() && KeepItemTexts(*root, none))) {
    return SaveNode(*root, async);
  }
  savesWaiting.Add(std::string(name));
  if (!handingOver) handingOver = StartRoutine(this, HandOverSaves());
}

// The frame that asked has done enough already. What has waited goes in one write once the last of it is ready, so
// that tables asked for together stay together.
Routine StorageManager::HandOverSaves() {
  std::vector<std::string> ready;
  // Keeps running while saves are held even with no name waiting, so the write happens only after
  // the last hold is released. With 400 items lacking texts and 160 a frame, the loop makes 160,
  // 160 and 80.
  while (!savesWaiting.Empty() || queuedSavesHeld > 0) {
    co_await NextFrame();
    int budget = kItemTextsPerFrame;
    while (!savesWaiting.Empty()) {
      const std::string name = *savesWaiting.begin();
      const Ptr<NVSObjectNode> root = isSetup && !storageDisable ? tableNodes.GetOr(name) : nullptr;
      if (root && !KeepItemTexts(*root, budget)) break;
      savesWaiting.Remove(name);
      // A name can be asked for again after it was found ready. It then passes through the queue
      // once more, but is listed once for the write.
      if (root && std::ranges::find(ready, name) == ready.end()) ready.push_back(name);
    }
  }
  // Leaving the archive empties the queue and so ends the loop with names perhaps already in
  // ready; this check keeps them from being written.
  if (isSetup && !storageDisable) NVSTable::SaveTablesAsync(ready);
}

void StorageManager::SaveTogether(std::vector<std::string> names, bool async) {
  if (storageDisable || !isSetup) return;
  // Names without a loaded root go first, which is what lets the readiness check below dereference
  // each root without testing it.
  std::erase_if(names, [&](const std::string& name) { return !tableNodes.GetOr(name); });
  if (!async) {
    // This write covers them, so a queued one need not repeat it. A synchronous save does not wait
    // for texts or for holds.
    for (const std::string& name : names) savesWaiting.Remove(name);
    NVSTable::SaveTables(names);
    return;
  }
  int none = 0;
  const bool ready =
      queuedSavesHeld == 0 && savesWaiting.Empty() &&
      std::ranges::all_of(names, [&](const std::string& name) { return KeepItemTexts(*tableNodes.GetOr(name), none); });
  if (ready) return NVSTable::SaveTablesAsync(names);
  // If one table lacks a text, the whole group waits and joins the names already queued, so that
  // none of it is written apart from the rest.
  for (const std::string& name : names) savesWaiting.Add(name);
  if (!handingOver) handingOver = StartRoutine(this, HandOverSaves());
}

void StorageManager::SaveOri(int table, bool async) { SaveOri(GetTable(table), async); }

bool StorageManager::SaveOriTogether(const std::vector<int>& tables) { return SaveOriTogether(tables, 0); }

// Writes at once, regardless of holds, and answers with the result of the write; false also means
// that saving is off or no archive is open. A level id of 0 or less adds no level table.
bool StorageManager::SaveOriTogether(const std::vector<int>& tables, int levelId) {
  if (storageDisable || !isSetup) return false;
  std::vector<std::string> names;
  for (const int table : tables) names.push_back(GetTable(table));
  if (levelId > 0) names.push_back(GetLevelTable(levelId));
  std::erase_if(names, [&](const std::string& name) { return !tableNodes.GetOr(name); });
  for (const std::string& name : names) savesWaiting.Remove(name);
  return NVSTable::SaveTables(names);
}

void StorageManager::SaveLevelOri(int levelId, bool async) { SaveOri(GetLevelTable(levelId), async); }

// In one transaction, so that a kill half-way cannot leave a reward written without the table that marks it taken.
void StorageManager::SaveAll(bool async) { SaveTogether(tableNodes.Keys(), async); }

namespace {

std::vector<std::string> PlayerAndSystemTables() {
  std::vector<std::string> names;
  for (const auto& [number, name] : GameConstants::StoragePlayerTables) names.push_back(name);
  for (const auto& [number, name] : GameConstants::StorageSystemTables) names.push_back(name);
  return names;
}

}  // namespace

void StorageManager::SavePlayerOri(bool async) { SaveTogether(PlayerAndSystemTables(), async); }

void StorageManager::SaveMapAndPlayerOri(int levelId, bool async) {
  std::vector<std::string> names = PlayerAndSystemTables();
  // The level's table goes in front of the player's and the system's; an id of 0 or less leaves it
  // out.
  if (levelId > 0) names.insert(names.begin(), GetLevelTable(levelId));
  SaveTogether(std::move(names), async);
}

std::shared_ptr<void> StorageManager::HoldQueuedSaves() {
  ++queuedSavesHeld;
  // A shared pointer calls its deleter even for a null pointer, once the last copy is gone, so
  // keeping the result holds the saves although it tests as null. Holds are counted: with two of
  // them, queued saves resume when both are released. The manager must outlive the holder.
  return std::shared_ptr<void>(nullptr, [this](void*) { queuedSavesHeld = std::max(0, queuedSavesHeld - 1); });
}

bool StorageManager::SaveAllTogether() {
  if (storageDisable || !isSetup) return false;
  const std::vector<std::string> names = tableNodes.Keys();
  // Names enter the queue only for loaded tables, and this write takes in the loaded ones, so the
  // queue can be emptied whole.
  savesWaiting.Clear();
  return NVSTable::SaveTables(names);
}

void StorageManager::SaveSystemOri(bool async) {
  // The tables are asked for one by one, not as a group. If the second lacks texts, the first may
  // go out at once while the others queue behind the second.
  for (const auto& [number, name] : GameConstants::StorageSystemTables) SaveOri(name, async);
}

void StorageManager::ForceSaveArchive() {
  Logger::Log("StorageManager ForceSaveArchive");
  // Goes straight to the storage, past tableNodes, the waiting names and the holds.
  if (isSetup && !storageDisable) NVStorage::ForceSaveAllTables();
}

void StorageManager::DepositoryTable(int table) { depositoryTables.Add(table); }

void StorageManager::SaveDepositoryOri(bool async) {
  // The tables noted since the last call are saved one by one and then forgotten, so each must be
  // noted again after its next change.
  for (int table : depositoryTables.Items()) SaveOri(table, async);
  depositoryTables.Clear();
}

void StorageManager::RemoveOri(std::string_view name, bool async) {
  if (storageDisable) return;
  const Ptr<NVSObjectNode> root = GetNode(name);
  if (!root || root->Count() == 0) return;
  // This changes the tree in memory; the save after it carries the removal to the database,
  // directly and not through the queue. Tables that were not loaded are reached too, through
  // GetNode, and an absent or empty one needs no write.
  root->RemoveSelf();
  SaveNode(*root, async);
}

void StorageManager::RemoveOri(int table, bool async) { RemoveOri(GetTable(table), async); }

void StorageManager::RemoveLevelOri(int levelId, bool async) { RemoveOri(GetLevelTable(levelId), async); }

}  // namespace fern
