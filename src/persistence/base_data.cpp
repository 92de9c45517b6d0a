#include "persistence/base_data.h"

#include <algorithm>
#include <array>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cloudstore/tree/nvs_object_node.h"
#include "platform/app/log.h"

namespace fern {

namespace {

// The names of each class's fields, once they have been found to be different from one another, and where the last
// listing that matched them had its names. Names are written in the code, so a listing whose names stand where those
// stood is the same listing, and a save lists the fields of thousands of records, most of a few classes.
struct CheckedNames {
  std::vector<std::string> names;
  std::vector<std::string_view> seen;
};

std::unordered_map<std::type_index, CheckedNames>& AllCheckedNames() {
  static std::unordered_map<std::type_index, CheckedNames> names;
  return names;
}

// A save goes through a few classes, over and over: a list's records and the records below them.
CheckedNames& CheckedNamesOf(const std::type_info& type) {
  static std::array<std::pair<const std::type_info*, CheckedNames*>, 8> recent{};
  static size_t next = 0;
  for (const auto& [known, names] : recent) {
    if (known == &type) return *names;
  }
  CheckedNames& names = AllCheckedNames()[type];
  recent[next] = {&type, &names};
  next = (next + 1) % recent.size();
  return names;
}

bool SamePlaces(std::string_view a, std::string_view b) { return a.data() == b.data() && a.size() == b.size(); }

// A save lists the fields of every record that it passes, and those of the records below while the list above is in
// use, so the lists' storage is used again rather than allocated for each.
std::vector<std::vector<FieldList::Field>>& SpareFieldStorage() {
  thread_local std::vector<std::vector<FieldList::Field>> spare;
  return spare;
}

constexpr size_t kSpareFieldStorage = 16;

// Where a save puts the values of a record that changed, until they are kept: a save writes thousands.
constexpr size_t kSpareValuesKept = 64 * 1024;

std::string& SpareValues() {
  thread_local std::string values;
  return values;
}

}  // namespace

FieldList::FieldList(BaseData& record) : owner(record) {
  if (std::vector<std::vector<Field>>& spare = SpareFieldStorage(); !spare.empty()) {
    fields = std::move(spare.back());
    spare.pop_back();
  }
  CheckedNames& checked = CheckedNamesOf(typeid(record));
  fields.reserve(checked.names.size());
  record.ListFields(*this);
  if (std::ranges::equal(fields, checked.seen, SamePlaces, &Field::name)) return;
  if (std::ranges::equal(fields, checked.names, {}, &Field::name)) {
    checked.seen.clear();
    for (const Field& field : fields) checked.seen.push_back(field.name);
    return;
  }

  // Checks the names one by one, as a list that came out otherwise may hold a name twice.
  std::vector<Field> listed = std::exchange(fields, {});
  for (const Field& field : listed) {
    if (std::ranges::find(fields, field.name, &Field::name) != fields.end()) {
      platform::Log::Error("出错的是[" + (owner.FullName().empty() ? owner.TypeName() : owner.FullName()) + "]");
      continue;
    }
    fields.push_back(field);
  }
  if (fields.size() < listed.size()) return;
  checked.names.clear();
  checked.seen.clear();
  for (const Field& field : fields) {
    checked.names.emplace_back(field.name);
    checked.seen.push_back(field.name);
  }
}

FieldList::~FieldList() {
  std::vector<std::vector<Field>>& spare = SpareFieldStorage();
  if (spare.size() >= kSpareFieldStorage) return;
  fields.clear();
  spare.push_back(std::move(fields));
}

void FieldList::Add(std::string_view name, SavedValue value) { fields.push_back({name, value}); }

void BaseData::FieldFlags::Resize(size_t size) {
  if (size == count) return;
  const size_t keep = std::min<size_t>(size, count);
  uint64_t first = count > 0 ? Words()[0] : 0;
  if (size > kBits || count > kBits) {
    // Through a new array, or back in place.
    uint64_t* grown = size > kBits ? new uint64_t[WordsFor(size)]() : nullptr;
    if (grown) std::copy_n(Words(), WordsFor(keep), grown);
    if (count > kBits) delete[] words;
    count = static_cast<uint32_t>(size);
    if (grown) {
      words = grown;
    } else {
      word = first;
    }
  } else {
    count = static_cast<uint32_t>(size);
  }
  // Those past the count are clear, so that growing again adds clear flags.
  if (keep % kBits != 0) Words()[keep / kBits] &= (uint64_t{1} << (keep % kBits)) - 1;
  for (size_t index = WordsFor(keep); index < WordsFor(size); ++index) Words()[index] = 0;
}

void BaseData::FieldFlags::Reset(size_t size) {
  if (count > kBits) delete[] words;
  word = 0;
  count = 0;
  Resize(size);
}

void BaseData::Init(const Ptr<NVSNode>& parent, std::string_view key, bool isRoot) {
  if (!isRoot) return BoundStorage::Init(parent, key);
  BindTo(parent, key, parent.Cast<NVSObjectNode>());
  placement.isRoot = true;
}

void BaseData::BindTo(const Ptr<NVSNode>& parent, std::string_view key, const Ptr<NVSNode>& node) {
  BoundStorage::BindTo(parent, key, node);
  placement.isRoot = false;
  placement.boundFields.Reset(0);
}

bool BaseData::HasArchive() const { return placement.isRoot ? Done() && !RootDone() : BoundStorage::HasArchive(); }

bool BaseData::HasArchive(std::string_view fieldName) const {
  // Listing the fields changes none of them.
  const FieldList list(const_cast<BaseData&>(*this));
  const size_t index = std::ranges::find(list.fields, fieldName, &FieldList::Field::name) - list.fields.begin();
  return index < placement.boundFields.Size() && placement.boundFields[index];
}

bool BaseData::RootDone() const { return placement.isRoot && Done() && rootNode.Cast<NVSObjectNode>()->Count() == 0; }

void BaseData::LoadArchive() {
  if (Done()) {
    Load();
  } else {
    WriteForLoad();
  }
  LoadDataOver();
  onLoadArchive(Done());
}

// While a record's node is made for a load, the records and collections below are loaded as new ones, not saved.
void BaseData::SyncData() {
  const bool saving = makingForLoad == 0;
  if (saving) PreSyncData();
  Write();
  if (saving) onSaveArchive();
}

void BaseData::WriteForLoad() {
  ++makingForLoad;
  try {
    Write();
  } catch (...) {
    --makingForLoad;
    throw;
  }
  --makingForLoad;
}

// A record that gets its node now, a root record that fills its empty table included, first loads each record below as
// one that has no node yet, which runs its hooks; a collection below finds no node to load.
void BaseData::LoadFieldsAsNew(const FieldList& list) {
  for (const auto& [name, value] : list.fields) {
    BoundStorage* storage = value.IsBasic() ? nullptr : value.Storage(false);
    if (!storage) continue;
    auto* record = dynamic_cast<BaseData*>(storage);
    if (!record) {
      storage->onLoadArchive(false);
      continue;
    }
    // One built ahead keeps the node made for it.
    if (record->ahead == Ahead::No) record->BindTo(rootNode, name, nullptr);
    record->WriteForLoad();
    record->LoadDataOver();
    record->onLoadArchive(true);
  }
}

void BaseData::Load() {
  const Ptr<NVSObjectNode> node = rootNode.Cast<NVSObjectNode>();
  const FieldList list(*this);
  written = {};
  placement.boundFields.Resize(list.fields.size());
  for (size_t index = 0; const auto& [name, value] : list.fields) {
    if (const auto child = node->GetNodeByName<NVSNode>(name)) {
      placement.boundFields.Set(index);
      value.Load(rootNode, child);
    }
    ++index;
  }
  RememberLoaded(list, *node);
}

// Where the node holds what writing the values would leave in it, the next save passes over them as if it had written
// them, and a returning player's first save writes only what has changed since the load. A field that the archive
// lacks, or holds otherwise than it would be written (an old kind, say), leaves the record to be written whole.
void BaseData::RememberLoaded(const FieldList& list, const NVSObjectNode& node) {
  std::string values;
  std::vector<const NVSNode*> nodes;
  int bound = 0;
  for (size_t index = 0; const auto& [name, value] : list.fields) {
    // Loading a record or collection may have put a node of its own in the child's place.
    const Ptr<NVSNode> child = placement.boundFields[index++] ? node.GetNodeByName<NVSNode>(name) : nullptr;
    if (child ? !value.AdoptedBy(*child) : value.HasValue()) return;
    bound += child ? 1 : 0;
    value.AppendState(values);
    if (!value.IsBasic()) nodes.push_back(child.Get());
  }
  written = {.node = &node, .changes = node.Changes(), .kept = Kept(values, nodes), .asItem = node.Count() == bound};
}

bool BaseData::BuildAhead(int& budget) {
  if (ahead == Ahead::Built) return true;
  const Ptr<NVSObjectNode> node = rootNode.Cast<NVSObjectNode>();
  const FieldList list(*this);
  for (const auto& [name, value] : list.fields) {
    BoundStorage* storage = value.IsBasic() ? nullptr : value.Storage(false);
    if (!storage) continue;
    if (storage->ahead == Ahead::No) {
      // Only what the tree has never held: a save has written the rest already, or will write over it.
      if (storage->rootNode || node->ContainsKey(name)) continue;
      storage->StartAhead(rootNode, name);
    }
    if (!storage->BuildAhead(budget)) return false;
  }
  if (ahead == Ahead::Building) ahead = Ahead::Built;
  return true;
}

void BaseData::Write() {
  const bool isNew = !Done();
  const bool builtAhead = ahead != Ahead::No;
  const bool firstNode = isNew || builtAhead || RootDone();
  if (isNew) CreateNVSNode();

  // A record's node is always an object: one that is not does not fit, and is not bound.
  const Ptr<NVSObjectNode> node(static_cast<NVSObjectNode*>(rootNode.Get()));
  const FieldList list(*this);
  // A new node holds the fields that have values: room for them at once, as a map holds thousands of such nodes.
  if (isNew)
    node->Reserve(
        static_cast<int>(std::ranges::count_if(list.fields, &SavedValue::HasValue, &FieldList::Field::value)));
  if (firstNode) LoadFieldsAsNew(list);
  const bool asNew = !isNew && itemsWrittenOver > 0;
  const bool unchanged = !isNew && written.node == node.Get() && written.changes == node->Changes() &&
                         (written.asItem || !asNew) && placement.boundFields.Size() == list.fields.size() &&
                         ValuesAsWritten(list);
  // A node that held only the fields with values, and has not changed since, still does.
  const bool keptAsItem = unchanged && written.asItem;
  if (unchanged) {
    // The values are those kept already.
    WriteBelow(list, *node);
  } else {
    WriteAll(list, *node, asNew);
  }
  if (isNew || builtAhead) AttachToParent();

  written.node = node.Get();
  written.changes = node->Changes();
  // A new node, too, holds only the fields that have values.
  written.asItem = isNew || asNew || keptAsItem;
}

// A collection gets no node while one is made for a load: the next save writes it, as it would a collection that had
// none.
bool BaseData::LeftToTheSave(const SavedValue& value) {
  if (makingForLoad == 0 || value.IsBasic()) return false;
  const BoundStorage* storage = value.Storage(false);
  return storage && !dynamic_cast<const BaseData*>(storage);
}

// Compared in place, as a save finds most records unchanged.
bool BaseData::ValuesAsWritten(const FieldList& list) const {
  std::string_view rest = written.kept.Values();
  size_t below = 0;  // records and collections
  for (const FieldList::Field& field : list.fields) {
    if (!field.value.TakeState(rest)) return false;
    if (!field.value.IsBasic()) ++below;
  }
  return rest.empty() && written.kept.Nodes().size() == below;
}

// The values are kept as they stand before the records below are written.
void BaseData::WriteAll(const FieldList& list, NVSObjectNode& node, bool asNew) {
  size_t below = 0;
  Kept kept;
  {
    std::string& values = SpareValues();
    values.clear();
    for (const FieldList::Field& field : list.fields) {
      field.value.AppendState(values);
      if (!field.value.IsBasic()) ++below;
    }
    kept = Kept(values, below);
    if (values.capacity() > kSpareValuesKept) values = {};
  }
  if (asNew) {
    placement.boundFields.Reset(list.fields.size());
  } else {
    placement.boundFields.Resize(list.fields.size());
  }
  written = {};  // until the whole record has been written
  int count = 0;
  for (size_t index = 0; const auto& [name, value] : list.fields) {
    if ((placement.boundFields[index] || value.HasValue()) && !LeftToTheSave(value)) {
      placement.boundFields.Set(index);
      value.Write(rootNode, name, node.GetNodeByName<NVSNode>(name));
      ++count;
    }
    ++index;
  }
  if (asNew && node.Count() > count) {
    for (const Ptr<NVSNode>& child : node.Items()) {
      const auto field = std::ranges::find(list.fields, std::string_view(child->Name()), &FieldList::Field::name);
      if (field == list.fields.end() || !placement.boundFields[field - list.fields.begin()]) {
        node.InternalRemoveNode(*child);
      }
    }
  }
  const std::span<const NVSNode*> nodes = kept.Nodes();
  for (size_t child = 0; const auto& [name, value] : list.fields) {
    if (!value.IsBasic()) nodes[child++] = node.GetNodeByName<NVSNode>(name).Get();
  }
  written.kept = std::move(kept);
}

// Neither the values nor the node have changed since the last save, which left each child as the field had it; only
// the records and collections below can have changed. One that takes a new node puts it in its child's place.
void BaseData::WriteBelow(const FieldList& list, NVSObjectNode& node) {
  for (size_t index = 0, child = 0; const auto& [name, value] : list.fields) {
    if (!value.IsBasic()) {
      const NVSNode*& below = written.kept.Nodes()[child++];
      const uint64_t changes = node.Changes();
      if ((placement.boundFields[index] || value.HasValue()) && !LeftToTheSave(value)) {
        placement.boundFields.Set(index);
        value.Write(rootNode, name, const_cast<NVSNode*>(below));
      }
      if (node.Changes() != changes) below = node.GetNodeByName<NVSNode>(name).Get();
    }
    ++index;
  }
}

}  // namespace fern
