#include "persistence/saved_value.h"

#include <cstring>

#include "cloudstore/tree/nvs_array_node.h"
#include "cloudstore/tree/nvs_object_node.h"
#include "persistence/base_data.h"
#include "persistence/storage_collection.h"

namespace fern {
namespace {

template <class T>
T& At(void* address) {
  return *static_cast<T*>(address);
}

// An int and an enumeration share one kind, so they are reached by their bytes.
int ReadInt32(const void* address) {
  int value = 0;
  std::memcpy(&value, address, sizeof value);
  return value;
}

void WriteInt32(void* address, int value) { std::memcpy(address, &value, sizeof value); }

void AppendBytes(std::string& bytes, const void* from, size_t size) {
  bytes.append(static_cast<const char*>(from), size);
}

void AppendText(std::string& bytes, const std::string& text) {
  const size_t size = text.size();
  AppendBytes(bytes, &size, sizeof size);
  bytes += text;
}

void PutBasic(const Ptr<NVSNode>& parent, std::string_view name, const Ptr<NVSNode>& node, NVSValue value) {
  if (const auto existing = node.As<NVSBasicNode>()) {
    existing->Store(std::move(value));
  } else if (const auto array = parent.As<NVSArrayNode>()) {
    array->AddBasicNode(std::move(value));
  } else {
    parent.Cast<NVSObjectNode>()->AddBasicNode(name, std::move(value));
  }
}

}  // namespace

SavedValue::SavedValue(StorageCollection& collection)
    : kind(Kind::InPlace), address(static_cast<BoundStorage*>(&collection)) {}

SavedValue::SavedValue(BaseData& record) : kind(Kind::InPlace), address(static_cast<BoundStorage*>(&record)) {}

bool SavedValue::HasValue() const {
  if (kind == Kind::NullableText) return At<OptionalText>(address).has_value();
  return IsBasic() || Storage(false) != nullptr;
}

void SavedValue::Load(const Ptr<NVSNode>& parent, const Ptr<NVSNode>& node) const {
  if (IsBasic()) return LoadBasic(node);

  BoundStorage& storage = *Storage(true);
  storage.BindTo(parent, node->Name(), storage.Fits(node) ? node : nullptr);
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
  const bool builtAhead =
      !node && storage->ahead != BoundStorage::Ahead::No && storage->parentNode == parent && storage->fullName == name;
  if (!builtAhead && (!node || storage->rootNode != node)) storage->BindTo(parent, name, nullptr);
  storage->SyncData();
}

void SavedValue::AppendState(std::string& bytes) const {
  switch (kind) {
    case Kind::Bool: bytes += At<bool>(address) ? '\1' : '\0'; break;
    case Kind::Int32:
    case Kind::Single: AppendBytes(bytes, address, 4); break;
    case Kind::Long: AppendBytes(bytes, address, sizeof(int64_t)); break;
    case Kind::Text: AppendText(bytes, At<std::string>(address)); break;
    case Kind::NullableText: {
      const OptionalText& text = At<OptionalText>(address);
      bytes += text ? '\1' : '\0';
      if (text) AppendText(bytes, *text);
      break;
    }
    default: {
      const BoundStorage* storage = Storage(false);
      AppendBytes(bytes, static_cast<const void*>(&storage), sizeof storage);
    }
  }
}

BoundStorage* SavedValue::Storage(bool renew) const {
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

void SavedValue::WriteBasic(const Ptr<NVSNode>& parent, std::string_view name, const Ptr<NVSNode>& node) const {
  switch (kind) {
    case Kind::Bool: return PutBasic(parent, name, node, At<bool>(address));
    case Kind::Int32: return PutBasic(parent, name, node, ReadInt32(address));
    case Kind::Long: return PutBasic(parent, name, node, At<int64_t>(address));
    case Kind::Single: return PutBasic(parent, name, node, At<float>(address));
    case Kind::Text: return PutBasic(parent, name, node, At<std::string>(address));
    default: return PutBasic(parent, name, node, HasValue() ? NVSValue(*At<OptionalText>(address)) : NVSValue());
  }
}

}  // namespace fern
