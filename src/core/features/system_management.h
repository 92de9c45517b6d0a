#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/bus/subscriptions.h"
#include "core/change_user.h"
#include "core/features/system_event.h"
#include "persistence/i_storage.h"

namespace fern {

class SystemCsv;
class SystemData;
class SystemManagementData;

// Opens each feature, or "system", once its row of table_system_open is satisfied, and remembers it. A feature closes
// itself for good with MSG_SYSTEM_CLOSE.
class SystemManagement : public Object, public IStorage, public IServiceHandler {
 public:
  SystemManagement();
  ~SystemManagement() override;

  // Reads the table, with every condition unreached.
  void LoadCSV();
  // When a map has loaded: opens what may open, and sends MSG_SYSTEM_OPEN for every feature that is open.
  void Check();

  bool IsSystemOpen(int systemId);
  // In Unix seconds; 0 unless the feature is open.
  int64_t SystemOpenTimestamp(int systemId);
  SystemManagementData& Data() const { return *data; }

  void Init(const Ptr<NVSNode>& parent, std::string_view key, bool isRoot = false) override;
  bool HasArchive() const override;
  void LoadArchive() override;
  void Destory() override;
  void SyncData() override;
  // Stops listening; the next login makes a new one.
  void ChangeUser() override;

 private:
  void OnSystemEvent(SystemConditionType type, SMValue param);
  void OnSystemClose(int systemId);
  void Open(SystemData& system);
  void OnSystemOpen(int systemId, int64_t timeStamp);

  Ptr<SystemManagementData> data;
  std::vector<Ptr<SystemCsv>> csvs;  // in table order
  Subscriptions subscriptions;
};

}  // namespace fern
