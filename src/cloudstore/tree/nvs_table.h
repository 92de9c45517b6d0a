#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cloudstore/tree/modify_paths.h"
#include "cloudstore/tree/nvs_batch.h"
#include "cloudstore/tree/nvs_node.h"

namespace fern {

class NVSDelayAction;

// One table of the open archive: a tree, and the paths that changed since it was last written. An automatic table
// writes itself shortly after its last change; a manual one only when asked.
class NVSTable final : public Object, public INVSNodeModify {
 public:
  NVSTable(const Ptr<NVSNode>& root, bool isAutoSync);

  // Makes the node the root of the table of its name. Throws ArgumentError for a child node or a reserved name.
  static void SetTableRootNode(const Ptr<NVSNode>& node);
  // Holds for tables registered from now on.
  static void ConfigManualTables(const std::vector<std::string>& tableNames);
  // Drops every table unwritten. Their trees can no longer reach any archive.
  static void ClearAllTable();

  // These wait for the database. When it fails they answer false, and the changes stay queued for the next save.
  static bool SaveTables(const std::vector<std::string>& tableNames);
  static bool ForceSaveTables(const std::vector<std::string>& tableNames);
  static bool ForceSaveAllTables();
  // Queues the tables' changes for the database's thread as one write: all of them reach the disk, or none.
  static void SaveTablesAsync(const std::vector<std::string>& tableNames);

  void OnUpdateNode(NVSNode& node) override;
  void OnRemoveNode(NVSNode& node) override;
  void SaveTableAsync(const Action<bool>& callback) override;
  bool SaveTable() override;

  void MergeModifyNodePath(std::string_view path);
  // Takes the queued paths together with the table's text; nothing when no path is queued.
  std::optional<NVSBatch> CreatBatch();
  NVSBatch ForceCreatBatch();

 private:
  static bool Save(const std::vector<Ptr<NVSTable>>& tables, bool force);
  void SetRoot(const Ptr<NVSNode>& root);
  void Requeue(const std::vector<NVSLog>& logs);

  std::string tableName;
  Ptr<NVSNode> tableRoot;  // empty after the root was removed
  ModifyPaths modifyPaths;
  Ptr<NVSDelayAction> delayAction;  // empty for a manual table
  size_t textSize = 0;              // of the text last made, with a little more
  // The text last made, which the list items keep their texts in until the next is made.
  std::shared_ptr<const std::string> lastText;
};

}  // namespace fern
