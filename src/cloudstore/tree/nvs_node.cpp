#include "cloudstore/tree/nvs_node.h"

#include <algorithm>
#include <array>

#include "base/errors.h"
#include "cloudstore/tree/nvs_collection_node.h"
#include "cloudstore/tree/nvs_json.h"
#include "cloudstore/tree/nvs_table.h"

namespace fern {

NVSNode::NVSNode(std::string_view name) { SetName(name); }

namespace {

// The characters that no name may hold: control characters and . $ # [ ] /
constexpr std::array<bool, 256> kIllegalInNames = [] {
  std::array<bool, 256> illegal{};
  for (int c = 0; c < 32; ++c) illegal[c] = true;
  for (const unsigned char c : std::string_view("\x7f.$#[]/")) illegal[c] = true;
  return illegal;
}();

}  // namespace

bool NVSNode::isNameIllegal(std::string_view name) {
  return std::ranges::any_of(name, [](unsigned char c) { return kIllegalInNames[c]; });
}

void NVSNode::SetName(std::string_view name) {
  if (isNameIllegal(name)) {
    throw ArgumentError(
        "node name 必须确保您的键采用 UTF-8 编码，长度不超过 768 个字节，且不包含 .、$、#、[、]、/ 或者 ASCII 控制字符 "
        "0-31 或 "
        "127。值本身也不能使用 ASCII 控制字符");
  }
  _name = name;
  // A parent writes the names of its children.
  ForgetKeptTextAbove();
}

Ptr<NVSCollectionNode> NVSNode::parent() const { return _parent.Lock(); }

Ptr<NVSTable> NVSNode::table() { return Root()->modifyDelegate.As<NVSTable>().Lock(); }

Ptr<NVSNode> NVSNode::Root() { return _parent ? _parent->Root() : this; }

void NVSNode::ForgetKeptTextAbove() {
  for (NVSCollectionNode* above = _parent.Get(); above; above = above->_parent.Get()) {
    above->textKept = false;
    ++above->changes;
  }
}

std::string NVSNode::Path() const { return _parent ? _parent->Path() + "." + _name : _name; }

void NVSNode::OnNodeUpdate() {
  if (modifyDelegate) modifyDelegate->OnUpdateNode(*this);
}

void NVSNode::RemoveSelf() {
  if (modifyDelegate) modifyDelegate->OnRemoveNode(*this);
}

bool NVSNode::SyncTable2DB() { return modifyDelegate && modifyDelegate->SaveTable(); }

void NVSNode::ASyncTable2Db(const Action<bool>& callback) {
  if (modifyDelegate) modifyDelegate->SaveTableAsync(callback);
}

std::string NVSNode::ToString() const { return NVSJSON::Serialize(*this); }

}  // namespace fern
