#include "cloudstore/tree/nvs_collection_node.h"

namespace fern {
namespace {

// The texts that nodes keep of their own go one after another into blocks of a megabyte. A large map's first save makes
// its items keep their texts in the table's text instead, and the blocks then go back to the system whole: thousands of
// small texts freed one by one would leave their memory with the process.
constexpr size_t kBlock = 1 << 20;

std::weak_ptr<std::string>& LastBlock() {
  static std::weak_ptr<std::string> block;
  return block;
}

}  // namespace

NVSCollectionNode::Kept NVSCollectionNode::KeptText() const {
  if (!textKept || !keptText) return {};
  if (keptText->own) return {keptText->own, std::string_view(*keptText->own).substr(keptText->at, keptText->length)};
  std::shared_ptr<const std::string> table = keptText->inTable.lock();
  if (!table) return {};
  const std::string_view text = std::string_view(*table).substr(keptText->at, keptText->length);
  return {std::move(table), text};
}

void NVSCollectionNode::KeepText(std::string_view text) const {
  if (!keptText) keptText = std::make_unique<KeptHere>();
  std::shared_ptr<std::string> block = LastBlock().lock();
  if (text.size() > kBlock / 4) {
    block = std::make_shared<std::string>(text);
    keptText->at = 0;
  } else {
    // A block is only appended to within the room that it was made with, so that what it holds never moves.
    if (!block || block->capacity() - block->size() < text.size()) {
      block = std::make_shared<std::string>();
      block->reserve(kBlock);
      LastBlock() = block;
    }
    keptText->at = block->size();
    block->append(text);
  }
  keptText->own = std::move(block);
  keptText->length = text.size();
  keptText->inTable.reset();
  textKept = true;
}

void NVSCollectionNode::KeepTextIn(const std::shared_ptr<const std::string>& tableText, size_t at,
                                   size_t length) const {
  if (!keptText) keptText = std::make_unique<KeptHere>();
  keptText->own = nullptr;
  keptText->inTable = tableText;
  keptText->at = at;
  keptText->length = length;
  textKept = true;
}

void NVSCollectionNode::ForgetKeptText() {
  textKept = false;
  ++changes;
  ForgetKeptTextAbove();
}

void NVSCollectionNode::OnUpdateNode(NVSNode& node) {
  if (INVSNodeModify* const delegate = Delegate()) delegate->OnUpdateNode(node);
}

void NVSCollectionNode::OnRemoveNode(NVSNode& node) {
  if (INVSNodeModify* const delegate = Delegate()) delegate->OnRemoveNode(node);
}

void NVSCollectionNode::SaveTableAsync(const Action<bool>& callback) { ASyncTable2Db(callback); }

bool NVSCollectionNode::SaveTable() { return SyncTable2DB(); }

void NVSCollectionNode::Link(NVSNode& child) {
  child.TakeNameGivenInPlace();
  child.reportsTo = detail::Watch(this);
  child.hasParent = true;
}

void NVSCollectionNode::Unlink(NVSNode& child) {
  child.reportsTo = detail::Watch();
  child.hasParent = false;
  child.TakeNameGivenInPlace();
}

}  // namespace fern
