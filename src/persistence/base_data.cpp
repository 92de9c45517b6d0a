#include "persistence/base_data.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cloudstore/tree/nvs_object_node.h"
#include "platform/app/log.h"

namespace fern {

namespace {

// Where a save puts the values of a record that changed, until they are kept: a save writes thousands.
constexpr size_t kSpareValuesKept = 64 * 1024;

std::string& SpareValues() {
  thread_local std::string values;
  return values;
}

std::ptrdiff_t OffsetIn(const void* record, const void* field) {
  return static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(field) -
                                     reinterpret_cast<std::uintptr_t>(record));
}

}  // namespace

// The names are kept here, as a listing may name its fields with texts of its own.
class FieldList::Layout {
 public:
  // A number or flag is kept as the bytes that hold it, so the fields that stand one after another in a record are
  // compared with what was kept of them at once: a step of their bytes, or of one field of another kind (no size).
  struct Step {
    std::ptrdiff_t offset;
    uint32_t size;
    uint32_t index;
  };

  void Append(std::string_view name, const SavedValue& value, std::ptrdiff_t offset) {
    const auto index = static_cast<uint32_t>(places.size());
    places.push_back({names.emplace_back(name), value.kind, offset, value.reach});
    if (!value.IsBasic()) below.push_back(index);
    const uint32_t size = value.kind == SavedValue::Kind::Bool                                              ? 1
                          : value.kind == SavedValue::Kind::Int32 || value.kind == SavedValue::Kind::Single ? 4
                          : value.kind == SavedValue::Kind::Long                                            ? 8
                                                                                                            : 0;
    if (size > 0 && !steps.empty() && steps.back().size > 0 && steps.back().offset + steps.back().size == offset) {
      steps.back().size += size;
    } else {
      steps.push_back({offset, size, index});
    }
  }

  std::vector<Place> places;
  std::vector<uint32_t> below;
  std::vector<Step> steps;
  std::deque<std::string> names;

  bool operator==(const Layout& other) const {
    return std::ranges::equal(places, other.places, [](const Place& a, const Place& b) {
      return a.name == b.name && a.kind == b.kind && a.offset == b.offset && a.reach == b.reach;
    });
  }
};

std::unique_ptr<FieldList::Layout>& FieldList::LayoutOf(const std::type_info& type) {
  static std::unordered_map<std::type_index, std::unique_ptr<Layout>> layouts;
  // A save goes through a few classes, over and over: a list's records and the records below them.
  static std::array<std::pair<const std::type_info*, std::unique_ptr<Layout>*>, 8> recent{};
  static size_t next = 0;
  for (const auto& [known, layout] : recent) {
    if (known == &type) return *layout;
  }
  std::unique_ptr<Layout>& layout = layouts[type];
  recent[next] = {&type, &layout};
  next = (next + 1) % recent.size();
  return layout;
}

bool FieldList::ListOf(BaseData& record, Layout& layout) {
  listed.clear();
  record.ListFields(*this);
  bool once = true;
  for (const Field& field : listed) {
    if (std::ranges::find(layout.places, field.name, &Place::name) != layout.places.end()) {
      platform::Log::Error("出错的是[" + (owner.FullName().empty() ? owner.TypeName() : owner.FullName()) + "]");
      once = false;
      continue;
    }
    layout.Append(field.name, field.value, OffsetIn(static_cast<const void*>(&record), field.value.address));
  }
  listed = {};
  return once;
}

FieldList::FieldList(BaseData& record) : owner(record), base(reinterpret_cast<char*>(&record)) {
  std::unique_ptr<Layout>& known = LayoutOf(typeid(record));
  if (known) {
    layout = known.get();
#ifndef NDEBUG
    // A class that listed its fields otherwise for this record would be saved wrongly.
    Layout fresh;
    if (!ListOf(record, fresh) || !(fresh == *layout)) {
      platform::Log::Error(std::string("The fields of ") + typeid(record).name() +
                           " are listed otherwise for one of its records");
      own = std::make_unique<Layout>(std::move(fresh));
      layout = own.get();
    }
#endif
  } else {
    auto made = std::make_unique<Layout>();
    if (ListOf(record, *made)) {
      known = std::move(made);
      layout = known.get();
    } else {
      // Listed again for each record, so that each says what is wrong with it.
      own = std::move(made);
      layout = own.get();
    }
  }
  places = layout->places;
}

FieldList::~FieldList() = default;

void FieldList::Add(std::string_view name, SavedValue value) { listed.push_back({name, value}); }

size_t FieldList::Find(std::string_view name) const {
  return std::ranges::find(places, name, &Place::name) - places.begin();
}

std::span<const uint32_t> FieldList::Below() const { return layout->below; }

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
  const size_t index = list.Find(fieldName);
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
  for (const uint32_t index : list.Below()) {
    const auto [name, value] = list[index];
    BoundStorage* storage = value.Storage(false);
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
  placement.boundFields.Resize(list.size());
  for (size_t index = 0; const auto& [name, value] : list) {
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
  for (size_t index = 0; const auto& [name, value] : list) {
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
  for (const uint32_t index : list.Below()) {
    const auto [name, value] = list[index];
    BoundStorage* storage = value.Storage(false);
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
  if (isNew) {
    int withValues = 0;
    for (const FieldList::Field& field : list) withValues += field.value.HasValue() ? 1 : 0;
    node->Reserve(withValues);
  }
  if (firstNode) LoadFieldsAsNew(list);
  const bool asNew = !isNew && itemsWrittenOver > 0;
  const bool unchanged = !isNew && written.node == node.Get() && written.changes == node->Changes() &&
                         (written.asItem || !asNew) && placement.boundFields.Size() == list.size() &&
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
  for (const FieldList::Layout::Step& step : list.layout->steps) {
    if (step.size == 0) {
      if (!list[step.index].value.TakeState(rest)) return false;
      continue;
    }
    if (rest.size() < step.size || std::memcmp(rest.data(), list.base + step.offset, step.size) != 0) return false;
    rest.remove_prefix(step.size);
  }
  return rest.empty() && written.kept.Nodes().size() == list.Below().size();
}

// The values are kept as they stand before the records below are written.
void BaseData::WriteAll(const FieldList& list, NVSObjectNode& node, bool asNew) {
  Kept kept;
  {
    std::string& values = SpareValues();
    values.clear();
    for (const FieldList::Field& field : list) field.value.AppendState(values);
    kept = Kept(values, list.Below().size());
    if (values.capacity() > kSpareValuesKept) values = {};
  }
  if (asNew) {
    placement.boundFields.Reset(list.size());
  } else {
    placement.boundFields.Resize(list.size());
  }
  written = {};  // until the whole record has been written
  int count = 0;
  for (size_t index = 0; const auto& [name, value] : list) {
    if ((placement.boundFields[index] || value.HasValue()) && !LeftToTheSave(value)) {
      placement.boundFields.Set(index);
      value.Write(rootNode, name, node.GetNodeByName<NVSNode>(name));
      ++count;
    }
    ++index;
  }
  if (asNew && node.Count() > count) {
    for (const Ptr<NVSNode>& child : node.Items()) {
      const size_t field = list.Find(child->Name());
      if (field == list.size() || !placement.boundFields[field]) {
        node.InternalRemoveNode(*child);
      }
    }
  }
  const std::span<const NVSNode*> nodes = kept.Nodes();
  for (size_t child = 0; const uint32_t index : list.Below()) {
    nodes[child++] = node.GetNodeByName<NVSNode>(list[index].name).Get();
  }
  written.kept = std::move(kept);
}

// Neither the values nor the node have changed since the last save, which left each child as the field had it; only
// the records and collections below can have changed. One that takes a new node puts it in its child's place.
void BaseData::WriteBelow(const FieldList& list, NVSObjectNode& node) {
  for (size_t child = 0; const uint32_t index : list.Below()) {
    const auto [name, value] = list[index];
    const NVSNode*& below = written.kept.Nodes()[child++];
    const uint64_t changes = node.Changes();
    if ((placement.boundFields[index] || value.HasValue()) && !LeftToTheSave(value)) {
      placement.boundFields.Set(index);
      value.Write(rootNode, name, const_cast<NVSNode*>(below));
    }
    if (node.Changes() != changes) below = node.GetNodeByName<NVSNode>(name).Get();
  }
}

}  // namespace fern
