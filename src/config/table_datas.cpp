/*
 * Keeps the loaded tables in one store for the whole process and answers reads from it. LoadCsv
 * creates or extends a table, PostProcess derives the two-key index from the finished rows, and a
 * read goes from table name to row position to cell. Tables are held by pointer, so the addresses
 * that FindTable gives out outlast the growth of the store.
 */
#include "config/table_datas.h"

#include <map>
#include <memory>
#include <utility>

#include "base/format.h"
#include "config/table.h"
#include "core/logger.h"
#include "platform/app/log.h"

namespace fern {

namespace {

// Finds a table's rows by the values of two fields.
class Table2D {
 public:
  Table2D(const Table& table, std::string_view field1, std::string_view field2) {
    for (const std::string& id : table.Ids()) {
      const int row = table.FindRow(id);
      // emplace leaves an existing entry alone, so of two rows with the same pair the earlier one
      // keeps it and the later one is reported.
      if (idMap.emplace(Identity(table.Get(row, field1), table.Get(row, field2)), id).second) continue;
      platform::Log::Error(
          Format("{0} row {1} repeats an earlier row's {2} and {3}", table.Name(), id, field1, field2));
    }
  }

  // The view refers to the index's own copy of the id and lasts as long as the index does.
  std::string_view GetID(std::string_view id1, std::string_view id2) const {
    const auto found = idMap.find(Identity(id1, id2));
    return found == idMap.end() ? std::string_view() : found->second;
  }

 private:
  using Identity = std::pair<MaybeText, MaybeText>;

  // The keys view cells of the table, which therefore has to outlive the index; the ids are
  // copies.
  std::map<Identity, std::string> idMap;
};

// Never destroyed, so that cells stay readable while other statics go.
struct Store {
  OrderedMap<std::string, std::unique_ptr<Table>> tables;
  OrderedMap<std::string, Table2D> indexes;
};

// The store is made on the first call, so other statics can load or read tables while they are
// being set up.
Store& TheStore() {
  static Store& store = *new Store;
  return store;
}

// Gives the absent text back so that a caller can log and give up in one return statement.
template <class... Pieces>
MaybeText ReportMissing(const Pieces&... pieces) {
  Logger::LogError(Logger::StrConcat(pieces...));
  return std::nullopt;
}

// Row 0 can be read through a non-null result without a further check.
const Table* FindFilled(std::string_view tabName) {
  const Table* table = TableDatas::FindTable(tabName);
  return table && !table->Ids().empty() ? table : nullptr;
}

}  // namespace

void TableDatas::LoadCsv(std::string_view tabName, std::string_view content) {
  // Empty content leaves no trace: a new name stays unknown to HasTable.
  if (content.empty()) return;
  // A new name yields an empty pointer here, which the next line fills.
  std::unique_ptr<Table>& table = TheStore().tables.GetOrAdd(std::string(tabName));
  if (!table) table = std::make_unique<Table>(tabName);
  table->Load(content);
}

// Table2D reads the rows at once, so rows loaded afterwards are not in the index. The field names
// have to match the header letter for letter, or that half of every pair is absent.
void TableDatas::PostProcess() {
  if (const Table* groups = FindTable("table_level_cloudgroup")) {
    TheStore().indexes.Set(groups->Name(), Table2D(*groups, "GroupLeveID", "GroupID"));
  }
}

const Table* TableDatas::FindTable(std::string_view tabName) {
  const std::unique_ptr<Table>* table = TheStore().tables.Find(tabName);
  return table ? table->get() : nullptr;
}

MaybeText TableDatas::GetData(std::string_view tabName, RowId id, Field field) {
  const Table* table = FindTable(tabName);
  if (!table) return ReportMissing("tabName not find! tableName=", tabName);
  const int row = table->FindRow(id.Text());
  // The return has to come before Get, which uses the row as an index unchecked.
  if (row < 0) return ReportMissing("id not find! tableName=", tabName, " id=", id.Text());
  const MaybeText cell = table->Get(row, field);
  return cell ? cell : ReportMissing(" field not find! tabName=", tabName, " id=", id.Text(), " field=", field);
}

bool TableDatas::HasTable(std::string_view tabName) { return FindTable(tabName) != nullptr; }

bool TableDatas::HasId(std::string_view tabName, RowId id) {
  const Table* table = FindTable(tabName);
  return table && table->FindRow(id.Text()) >= 0;
}

const TableDatas::Ids& TableDatas::GetIds(std::string_view tabName) {
  // The result is a reference, so the empty list has to outlive the call.
  static const Ids none;
  const Table* table = FindTable(tabName);
  return table ? table->Ids() : none;
}

std::vector<MaybeText> TableDatas::GetFields(std::string_view tabName) {
  constexpr size_t kAbsentFields = 20;
  const Table* table = FindFilled(tabName);
  // The placeholder has a size but no names, so a caller has to test the entries and not the size.
  return table ? table->FieldsOf(0) : std::vector<MaybeText>(kAbsentFields);
}

bool TableDatas::HasField(std::string_view tabName, Field field) {
  const Table* table = FindFilled(tabName);
  // An empty cell counts as present; an absent one gives false.
  return table && table->Get(0, field);
}

std::string_view TableDatas::Get2dId(std::string_view tableName, RowId id1, RowId id2) {
  const Table2D* index = TheStore().indexes.Find(tableName);
  // Numbers are compared by their text: keys 3 and 12 match the cells "3" and "12", but not "03".
  return index ? index->GetID(id1.Text(), id2.Text()) : std::string_view();
}

}  // namespace fern
