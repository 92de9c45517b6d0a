/*
 * Keeps a registry of tables by name and turns the changes reported by their trees into batches
 * for the database. A changed or removed node reports here, its path is queued, and an automatic
 * table's timer is reset. A save then has CreatBatch take the queued paths together with the text
 * of the whole tree, and passes the batches to NVStorage. When the write fails, the paths are
 * queued again, so the next save covers them too.
 */
#include "cloudstore/tree/nvs_table.h"

#include "base/errors.h"
#include "base/ordered_map.h"
#include "base/ordered_set.h"
#include "cloudstore/nv_storage.h"
#include "cloudstore/nvs_reserved.h"
#include "cloudstore/tree/nvs_array_node.h"
#include "cloudstore/tree/nvs_collection_node.h"
#include "cloudstore/tree/nvs_delay_action.h"
#include "cloudstore/tree/nvs_json.h"
#include "cloudstore/tree/nvs_object_node.h"

namespace fern {
namespace {

constexpr float kAutoSaveDelayMillis = 30;

// Both members go by table name. The manual names are looked at only when a table is first made,
// so adding one later leaves an existing table automatic.
struct Registry {
  OrderedMap<std::string, Ptr<NVSTable>> _tables;
  OrderedSet<std::string> manulTableNames;
};

// Never destroyed: its tables may not be released after the frame loop has gone.
Registry& Tables() {
  static Registry& registry = *new Registry;
  return registry;
}

// A name without a table is skipped silently. A name given twice yields its table twice.
std::vector<Ptr<NVSTable>> TablesNamed(const std::vector<std::string>& names) {
  std::vector<Ptr<NVSTable>> tables;
  for (const std::string& name : names) {
    if (const Ptr<NVSTable>* table = Tables()._tables.Find(name)) tables.push_back(*table);
  }
  return tables;
}

// The size of the texts kept below the node, which a table's text holds: room for it is made at once, where no save
// has made the table's text yet.
size_t KeptTextSize(const NVSNode& node) {
  const auto* collection = dynamic_cast<const NVSCollectionNode*>(&node);
  if (!collection) return 0;
  // A kept text already covers everything below its node, so the walk stops here; going on would
  // count the children's texts twice.
  if (const NVSCollectionNode::Kept kept = collection->KeptText()) return kept.text.size();
  size_t size = 0;
  const auto add = [&size](const std::vector<Ptr<NVSNode>>& children) {
    for (const Ptr<NVSNode>& child : children) size += KeptTextSize(*child);
  };
  if (const auto* array = dynamic_cast<const NVSArrayNode*>(collection)) {
    add(array->InternalItems());
  } else {
    // The cast is unchecked: a collection that is not an array is taken for an object, so a third
    // kind of collection would need its own branch.
    add(static_cast<const NVSObjectNode*>(collection)->InternalItems());
  }
  return size;
}

}  // namespace

NVSTable::NVSTable(const Ptr<NVSNode>& root, bool isAutoSync) : tableName(root->Name()) {
  SetRoot(root);
  if (isAutoSync) delayAction = NVSDelayAction::Schedule(kAutoSaveDelayMillis, {this, [this] { SaveTableAsync({}); }});
}

// A name already in the registry keeps its table, with its queued paths and its timer, and only
// the root is replaced. Setting a root queues no path by itself: the tree is written once a change
// is reported or a save is forced.
void NVSTable::SetTableRootNode(const Ptr<NVSNode>& node) {
  const std::string& name = node->Name();
  if (node->parent()) throw ArgumentError("node:[ " + name + "] 不是一个树根节点");
  if (NVSReserved::IsReserved(name)) {
    throw ArgumentError("archive_id , @sys , _id,是存档table的预留字段,table.rootNode 不能以此命名");
  }
  if (const Ptr<NVSTable>* table = Tables()._tables.Find(name)) return (*table)->SetRoot(node);
  Tables()._tables.Add(name, Make<NVSTable>(node, !Tables().manulTableNames.Contains(name)));
}

void NVSTable::SetRoot(const Ptr<NVSNode>& root) {
  tableRoot = root;
  // A node whose parent has gone may become a root: its reports go to the table now.
  root->hasParent = false;
  root->TakeNameGivenInPlace();
  root->reportsTo = detail::Watch(this);
}

void NVSTable::ConfigManualTables(const std::vector<std::string>& tableNames) {
  for (const std::string& name : tableNames) Tables().manulTableNames.Add(name);
}

void NVSTable::ClearAllTable() {
  // Whoever still holds a table keeps it alive after Clear, so each is expired first, while the
  // registry can still reach it.
  for (const Ptr<NVSTable>& table : Tables()._tables.Values()) table->Expire();
  Tables()._tables.Clear();
}

bool NVSTable::SaveTables(const std::vector<std::string>& tableNames) {
  return Save(TablesNamed(tableNames), /*force=*/false);
}

bool NVSTable::ForceSaveTables(const std::vector<std::string>& tableNames) {
  return Save(TablesNamed(tableNames), /*force=*/true);
}

bool NVSTable::ForceSaveAllTables() { return Save(Tables()._tables.Values(), /*force=*/true); }

bool NVSTable::SaveTable() { return Save({this}, /*force=*/false); }

// Tables with nothing queued add no batch unless the save is forced. The batches go out in one
// call with one answer, so a failure puts back the paths of each table in it.
bool NVSTable::Save(const std::vector<Ptr<NVSTable>>& tables, bool force) {
  std::vector<NVSBatch> batches;
  for (const Ptr<NVSTable>& table : tables) {
    std::optional<NVSBatch> batch = force ? table->ForceCreatBatch() : table->CreatBatch();
    if (batch) batches.push_back(std::move(*batch));
  }
  if (NVStorage::SaveBatchs(batches)) return true;

  for (const NVSBatch& batch : batches) Tables()._tables.At(batch.tableName)->Requeue(batch.logs);
  return false;
}

void NVSTable::SaveTableAsync(const Action<bool>& callback) {
  std::vector<NVSBatch> batches;
  std::vector<NVSLog> logs;
  if (std::optional<NVSBatch> batch = CreatBatch()) {
    // Copied before the batch is moved away, as a failed write needs the paths again. With nothing
    // queued the call still goes out with an empty list, so that the callback gets its answer.
    logs = batch->logs;
    batches.push_back(std::move(*batch));
  }
  const auto finish = [table = Ref<NVSTable>(this), logs, callback](bool saved) {
    // The answer comes later, when the table may be gone; the Ref is therefore tested before use.
    if (!saved && table) table->Requeue(logs);
    callback(saved);
  };
  NVStorage::SaveBatchsAsync(std::move(batches), Action<bool>::Unowned(finish));
}

void NVSTable::SaveTablesAsync(const std::vector<std::string>& tableNames) {
  std::vector<NVSBatch> batches;
  std::vector<std::pair<Ref<NVSTable>, std::vector<NVSLog>>> logs;
  for (const Ptr<NVSTable>& table : TablesNamed(tableNames)) {
    std::optional<NVSBatch> batch = table->CreatBatch();
    if (!batch) continue;
    logs.emplace_back(Ref<NVSTable>(table.Get()), batch->logs);
    batches.push_back(std::move(*batch));
  }
  if (batches.empty()) return;
  const auto finish = [logs = std::move(logs)](bool saved) {
    if (saved) return;
    for (const auto& [table, paths] : logs) {
      if (table) table->Requeue(paths);
    }
  };
  NVStorage::SaveBatchsAsync(std::move(batches), Action<bool>::Unowned(finish));
}

// Merges into whatever was queued while the write was under way, so newer changes are kept beside
// the returned ones.
void NVSTable::Requeue(const std::vector<NVSLog>& logs) {
  for (const NVSLog& log : logs) MergeModifyNodePath(log.path);
}

void NVSTable::OnUpdateNode(NVSNode& node) {
  MergeModifyNodePath(node.Path());
  if (delayAction) delayAction->ResetDelayAndRun();
}

void NVSTable::OnRemoveNode(NVSNode& node) {
  // The path is queued while the node still has its parent, before the removal below detaches it.
  OnUpdateNode(node);
  if (const Ptr<NVSCollectionNode> parent = node.parent()) {
    parent->InternalRemoveNode(node);
  } else {
    // Without a root the next batch carries an empty text under the table's name.
    tableRoot = nullptr;
  }
}

void NVSTable::MergeModifyNodePath(std::string_view path) { modifyPaths.MergePath(path); }

std::optional<NVSBatch> NVSTable::CreatBatch() {
  if (modifyPaths.Empty()) return std::nullopt;
  // The names and values around the kept texts add about a tenth to them.
  if (textSize == 0 && tableRoot) textSize = KeptTextSize(*tableRoot) * 9 / 8;
  lastText = tableRoot ? NVSJSON::SerializeTable(*tableRoot, textSize) : nullptr;
  // The batch shares the text with lastText instead of copying it. The paths are taken only after
  // the text is made, so an exception while serializing leaves them queued.
  NVSBatch batch{tableName, lastText ? lastText : std::make_shared<const std::string>(), {}};
  // A large table's text is made again at every save: room for it is made at once, and none is left over.
  textSize = batch.Json().size() + batch.Json().size() / 32;
  for (std::string& path : modifyPaths.Take()) batch.logs.push_back({std::move(path)});
  return batch;
}

NVSBatch NVSTable::ForceCreatBatch() {
  // The table's own name is queued as a path, so CreatBatch does not stop at its empty check and
  // the result can be dereferenced. If the write fails, this path stays queued like the others.
  MergeModifyNodePath(tableName);
  return *CreatBatch();
}

}  // namespace fern
