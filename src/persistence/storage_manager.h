#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"
#include "base/ordered_map.h"
#include "base/ordered_set.h"
#include "base/text.h"
#include "cloudstore/conflict_data.h"
#include "cloudstore/nvs_error.h"
#include "core/singleton.h"

namespace fern {

enum class ArchiveFault;

class NVSObjectNode;
class Routine;
class RunningRoutine;
struct NVSRemoteArchiveInfo;

// The game's side of the archive: it sets the player's archive up, knows its tables by number, hands out their roots
// and saves them. Table numbers are the STORAGE_TABLE_ constants of GameConstants.
class StorageManager : public SingletonObject<StorageManager> {
 public:
  enum class ConnectStatus { Wating, Fail, Success, Conflict, Native };
  // The data, where there is any, sums up the cloud's copy.
  using DelConflict = Action<const std::optional<ConflictData>&>;
  using DelConnectStatus = Action<ConnectStatus, const std::optional<ConflictData>&>;
  using ResultCallback = Action<bool, const std::optional<NVSError>&>;

  // Once a run, after the configuration tables have loaded.
  void Init();
  // Opens the archive of a user, or the guest's for an empty id, and answers whether that worked. When it did, the
  // status listener hears Native for the guest; for a user, Wating and then Success, Conflict or Fail.
  void Setup(MaybeText id, const Action<bool>& callback);
  void ExitArchive();
  void ChangeUser() override;

  // The cloud's copy. Each listener replaces the one before.
  void RegisterConnectStatusCB(const DelConnectStatus& listener) { onConnectStatus = listener; }
  void RegisterConflictCB(const DelConflict& listener) { onConflict = listener; }
  void StartSync();
  void Pull(const ResultCallback& callback);
  void Push(const ResultCallback& callback);

  // Names. An unknown number is logged and has the empty name.
  std::string GetTable(int table) const;
  std::string GetLevelTable(int levelId) const;

  // A table's root, read afresh from the database or made new. Only tables loaded this way are saved.
  Ptr<NVSObjectNode> LoadSync(int table);
  Ptr<NVSObjectNode> LoadSync(std::string_view name);
  Ptr<NVSObjectNode> LoadLevelSync(int levelId);
  // A table as the database holds it, if it does.
  Ptr<NVSObjectNode> Enquire(int table) const;
  Ptr<NVSObjectNode> Enquire(std::string_view name) const;
  // The root that was loaded, or else Enquire.
  Ptr<NVSObjectNode> GetNode(std::string_view name) const;

  // Saving writes a table's tree, if it has changed; records must have been synced into it first. With `async` the
  // write is queued, otherwise it is on disk when the call returns. The queue takes a table once its text can be made
  // within a frame: until then each frame makes the text of some of the list items that changed, and later tables
  // wait behind it. The table is written as it stands then, with whatever was synced into it meanwhile.
  void SaveOri(std::string_view name, bool async);
  void SaveOri(int table, bool async);
  void SaveLevelOri(int levelId, bool async);
  // Writes several tables in one transaction, at once: a payment and the record that it was paid reach the disk
  // together or not at all. Answers whether the write worked.
  bool SaveOriTogether(const std::vector<int>& tables);
  // The same, with a map's own table in the transaction: goods handed to the map and the record that they were given.
  bool SaveOriTogether(const std::vector<int>& tables, int levelId);
  void SaveAll(bool async);
  // The player's tables and the system's, in one write.
  void SavePlayerOri(bool async);
  // The same with a map's table, as the auto-save and leaving a map write them: what a map was given and what the
  // player's tables say of it reach the disk together.
  void SaveMapAndPlayerOri(int levelId, bool async);
  // Holds back every queued write, and each one asked for meanwhile, until the hold is let go: a save point that
  // writes a frame after its change (a level's win) keeps a write already on its way from taking the tables half-way,
  // as some stores stand after the change and others before it. What was held then goes in one write, with that save
  // point's tables. Let go when the returned hold is dropped.
  [[nodiscard]] std::shared_ptr<void> HoldQueuedSaves();
  // Every table that changed, in one write that the caller waits for, as the game quits.
  bool SaveAllTogether();
  void SaveSystemOri(bool async);
  // Every table whole, changed or not.
  void ForceSaveArchive();
  // Marks a table for SaveDepositoryOri.
  void DepositoryTable(int table);
  void SaveDepositoryOri(bool async);
  // Drops a table's data.
  void RemoveOri(std::string_view name, bool async);
  void RemoveOri(int table, bool async);
  void RemoveLevelOri(int levelId, bool async);
  // Switches every kind of saving off for the rest of the run, so that a broken map cannot overwrite a good one.
  void Disable() { storageDisable = true; }

  // Clear deletes the unnamed archive's database. Recoard quits, and has the next start do so.
  void Clear();
  void Recoard();

  // Whether the open archive holds the player's tables: false for a new account until they are first written.
  bool HoldsThePlayer() const;
  // Notes in the device's preferences that the open archive holds the player, so that a later start that no longer
  // finds it says so, and makes no new player in its place.
  void RememberTheArchive();

  // Why the archive last failed to open: damaged, a full disk, a folder that may not be written, or Other.
  ArchiveFault SetupFault() const { return setupFault; }

  // The archive's state. Setting IsSetup to false clears the other three as well.
  bool IsSetup() const { return isSetup; }
  void SetIsSetup(bool value);
  bool ArchiveLoaded = false;       // every store has been loaded
  bool ActiveCloud = false;         // connected to the cloud's copy
  bool CloudCircumstances = false;  // and no upload has failed

  // The developer console's account override.
  std::string GMAccount;
  bool GMAccountActive = false;

 private:
  void CreateTablePool();
  void RegisterManualTables();
  bool OnMigrated(bool migrated, const std::string& archiveId);
  bool OpenArchive(const std::string& archiveId);
  void OnConnectArchive(bool success, const std::optional<NVSError>& error,
                        const std::optional<NVSRemoteArchiveInfo>& remote);
  void QueryConflict(int64_t remoteUpdateTime);
  void OnConnectFailed(const std::optional<NVSError>& error);
  void SyncConnectStatus(ConnectStatus status, const std::optional<ConflictData>& data = {});
  void OnServerSyncErrorOccur(const NVSError& error);
  void OnKickOut(const std::string& reason);
  Routine HandOverSaves();
  // A table read from the archive has no text kept for its list items, which its first save would have to make: from
  // a second after the load, each frame makes a few of them ahead.
  Routine KeepTextsAhead();
  // The tables in one transaction; one that waits for its texts holds the others back with it.
  void SaveTogether(std::vector<std::string> names, bool async);

  bool isSetup = false;
  std::string archiveId;         // the one set up last
  bool replacesMissing = false;  // a new database stands where a remembered archive went missing
  bool storageDisable = false;
  ArchiveFault setupFault{};
  OrderedMap<int, std::string> allTables;
  OrderedMap<std::string, Ptr<NVSObjectNode>> tableNodes;
  OrderedSet<int> depositoryTables;
  OrderedSet<std::string> savesWaiting;  // for their text, in the order of asking
  Ref<RunningRoutine> handingOver;
  int queuedSavesHeld = 0;
  OrderedSet<std::string> textsAhead;  // tables read whose list items' texts are still to be made
  Ref<RunningRoutine> keepingTextsAhead;
  DelConflict onConflict;
  DelConnectStatus onConnectStatus;
};

// Sends the analytics event that follows an archive's life, with one parameter.
void ReportArchiveEvent(std::string_view key, std::string_view value);

}  // namespace fern
