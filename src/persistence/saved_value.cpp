/*
 * Moves one field or item between memory and the archive's tree, choosing the conversion by the
 * kind that its constructor recorded. Plain values go to and from basic nodes. Records and
 * collections are reached as BoundStorage, bound to a node and then left to load or sync their own
 * contents. The same kinds decide which bytes a save keeps and compares to find changes, so a new
 * kind needs its case in each switch here and in TakeState.
 */
#include "persistence/saved_value.h"

#include <cstring>

#include "cloudstore/database/archive_fault.h"
#include "cloudstore/tree/nvs_array_node.h"
#include "cloudstore/tree/nvs_object_node.h"
#include "persistence/archive_release.h"
#include "persistence/base_data.h"
#include "persistence/storage_collection.h"

namespace fern {
namespace {

// The caller must name the type that the kind stands for, since a void pointer checks nothing.
template <class T>
T& At(void* address) {
  return *static_cast<T*>(address);
}

// An int and an enumeration share one kind, so they are reached by their bytes.
int ReadInt32(const void* address) {
  int value = 0;
  // Reading an enumeration through an int reference would break the language's aliasing rules;
  // copying its bytes does not.
  std::memcpy(&value, address, sizeof value);
  return value;
}

void WriteInt32(void* address, int value) { std::memcpy(address, &value, sizeof value); }

bool anotherRelease = false;

}  // namespace

// The setting is shared by all loads and lasts until the next call. Left on, it would let a
// damaged record or collection be read as an empty one.
void ReadingAnotherReleasesArchive(bool another) { anotherRelease = another; }
bool IsReadingAnotherReleasesArchive() { return anotherRelease; }

namespace {

void PutBasic(const Ptr<NVSNode>& parent, std::string_view name, const Ptr<NVSNode>& node, NVSValue value) {
  if (const auto existing = node.As<NVSBasicNode>()) {
    existing->Store(std::move(value));
  } else if (const auto array = parent.As<NVSArrayNode>()) {
    // A list takes the value at its end, and the name passed in is not used.
    array->AddBasicNode(std::move(value));
  } else {
    parent.Cast<NVSObjectNode>()->AddBasicNode(name, std::move(value));
  }
}

}  // namespace

// The cast comes before the address turns into a void pointer, because Storage() casts it back to
// BoundStorage. A base may lie at another address than the whole object, so both ends must name
// the same type.
SavedValue::SavedValue(StorageCollection& collection)
    : kind(Kind::InPlace), address(static_cast<BoundStorage*>(&collection)) {}

SavedValue::SavedValue(BaseData& record) : kind(Kind::InPlace), address(static_cast<BoundStorage*>(&record)) {}

bool SavedValue::HasValue() const {
  if (kind == Kind::NullableText) return At<OptionalText>(address).has_value();
  return IsBasic() || Storage(false) != nullptr;
}

void SavedValue::Load(const Ptr<NVSNode>& parent, const Ptr<NVSNode>& node) const {
  if (IsBasic()) return LoadBasic(node);

  // A record held by a handle is replaced here, before the check below; if that throws, the handle
  // already holds the new, unloaded record.
  BoundStorage& storage = *Storage(true);
  const bool fits = storage.Fits(node);
  // This release saves a record or a collection as nothing else: another kind of value there is damage, as a garbled
  // row is. Read as an empty one, it would be saved over what was there.
  if (!fits && !anotherRelease) {
    throw ArchiveError(ArchiveFault::Damaged, node->Path() + " holds another kind of value than this release saves");
  }
  storage.BindTo(parent, node->Name(), fits ? node : nullptr);
  storage.LoadArchive();
}

void SavedValue::Write(const Ptr<NVSNode>& parent, std::string_view name, const Ptr<NVSNode>& node) const {
  if (IsBasic()) return WriteBasic(parent, name, node);

  BoundStorage* storage = Storage(false);
  if (!storage) {
    if (!node) return;
    node->RemoveSelf();
    // Outside a table nothing hears of that, so the node is taken out here.
    if (const Ptr<NVSCollectionNode> holder = node->parent()) holder->InternalRemoveNode(*node);
    return;
  }
  // A record that has taken another's place gets a new node, so that nothing of the old one is left in it. One whose
  // node was built ahead of this save, in this place, puts that node there.
  const bool builtAhead = !node && storage->ahead != BoundStorage::Ahead::No && storage->parentNode == parent &&
                          storage->FullName() == name;
  // For example, a record bound to node A that now stands where the parent has node B is bound
  // again with no node, and SyncData gives it a new one. If it is still bound to B, that node is
  // kept.
  if (!builtAhead && (!node || storage->rootNode != node)) storage->BindTo(parent, name, nullptr);
  storage->SyncData();
}

// AppendState and TakeOtherState share this walk, so what is kept and what is compared have the
// same layout. TakeState compares numbers and bools by itself and has to use the same sizes.
template <class Put>
bool SavedValue::VisitState(Put&& put) const {
  const auto text = [&](const std::string& value) {
    // The length goes first so that neighbouring texts cannot run together: "ab" then "c" gives
    // lengths 2 and 1, while "a" then "bc" gives 1 and 2.
    const size_t size = value.size();
    return put(&size, sizeof size) && put(value.data(), size);
  };
  switch (kind) {
    case Kind::Bool: return put(At<bool>(address) ? "\1" : "\0", 1);
    case Kind::Int32:
    case Kind::Single: return put(address, 4);
    case Kind::Long: return put(address, sizeof(int64_t));
    case Kind::Text: return text(At<std::string>(address));
    case Kind::NullableText: {
      const OptionalText& value = At<OptionalText>(address);
      // An absent text is a single zero byte, and an empty one is a one followed by a zero length,
      // so a change between them is noticed.
      return put(value ? "\1" : "\0", 1) && (!value || text(*value));
    }
    default: {
      const BoundStorage* storage = Storage(false);
      // These are the bytes of the pointer, not of what it points to. A change inside a record
      // leaves them the same, so the record has to be synced even when its holder looks unchanged.
      return put(static_cast<const void*>(&storage), sizeof storage);
    }
  }
}

void SavedValue::AppendState(std::string& bytes) const {
  VisitState([&](const void* from, size_t size) {
    bytes.append(static_cast<const char*>(from), size);
    return true;
  });
}

// After a false answer, part of the value may already be off the front of the bytes, such as a
// text's length, so the caller cannot go on comparing from there.
bool SavedValue::TakeOtherState(std::string_view& bytes) const {
  return VisitState([&](const void* from, size_t size) {
    if (bytes.size() < size || std::memcmp(bytes.data(), from, size) != 0) return false;
    bytes.remove_prefix(size);
    return true;
  });
}

BoundStorage* SavedValue::Storage(bool renew) const {
  // Only a handle heeds renew; a value held in place is reused as it is.
  if (kind == Kind::RecordHandle) return reach(address, renew);
  return static_cast<BoundStorage*>(address);
}

void SavedValue::LoadBasic(const Ptr<NVSNode>& node) const {
  const Ptr<NVSBasicNode> basic = node.Cast<NVSBasicNode>();
  switch (kind) {
    case Kind::Bool: At<bool>(address) = basic->BoolValue(); break;
    case Kind::Int32: WriteInt32(address, basic->IntValue()); break;
    case Kind::Long: At<int64_t>(address) = basic->LongValue(); break;
    case Kind::Single: At<float>(address) = basic->FloatValue(); break;
    case Kind::Text: At<std::string>(address) = basic->StringValue(); break;
    default: At<OptionalText>(address) = basic->StringValue();
  }
}

// Each case hands over a different type, so the callable must accept them all and return one and
// the same type for each.
template <class Use>
auto SavedValue::WithBasic(Use&& use) const {
  switch (kind) {
    case Kind::Bool: return use(At<bool>(address));
    case Kind::Int32: return use(ReadInt32(address));
    case Kind::Long: return use(At<int64_t>(address));
    case Kind::Single: return use(At<float>(address));
    case Kind::Text: return use(At<std::string>(address));
    default: return HasValue() ? use(*At<OptionalText>(address)) : use(std::monostate());
  }
}

void SavedValue::WriteBasic(const Ptr<NVSNode>& parent, std::string_view name, const Ptr<NVSNode>& node) const {
  WithBasic([&](const auto& value) { PutBasic(parent, name, node, NVSValue(value)); });
}

// A record or collection is judged only by which node it is bound to, not by its contents, and an
// absent record answers false. For a plain value, the answer comes from the node's Adopt, which
// may change how the node holds it.
bool SavedValue::AdoptedBy(NVSNode& node) const {
  if (!IsBasic()) {
    const BoundStorage* storage = Storage(false);
    return storage && storage->rootNode.Get() == &node;
  }
  auto* basic = dynamic_cast<NVSBasicNode*>(&node);
  return basic && WithBasic([&](const auto& value) { return basic->Adopt(NVSValue(value)); });
}

}  // namespace fern
