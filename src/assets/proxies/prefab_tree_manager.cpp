/*
 * Reads the node names of templates from a byte stream, files the trees by bare name and grows
 * matching child proxies under an object that is still loading. The readers check each number
 * before it is used as a size or an index, so BuildAgo can follow the links without checks of its
 * own. Anything out of range ends the whole parse with a ParseError.
 */
#include "assets/proxies/prefab_tree_manager.h"

#include "assets/proxies/ago_manager.h"
#include "assets/runtime/asset_utils.h"
#include "base/errors.h"
#include "base/lists.h"
#include "config/binary/byte_buffer_read.h"

namespace fern {

namespace {

[[noreturn]] void ThrowDamaged() { throw ParseError("prefabtree.bytes is damaged"); }

// A count or a position, from 0 to `most`.
int ReadNumber(ByteBufferRead& reader, int64_t most) {
  const int number = reader.Read<int32_t>();
  if (reader.OutRangeCount() > 0 || number < 0 || number > most) ThrowDamaged();
  return number;
}

// Its length comes first, seven bits a byte from the lowest.
std::string ReadText(ByteBufferRead& reader) {
  // Five bytes of seven bits. The bytes 0xAC 0x02 give 44 + (2 << 7) = 300; a byte below 0x80 is
  // the last. The sum can pass 32 bits, so it stays in 64 until it is checked against the bytes
  // left.
  constexpr int kMostBits = 35;
  int64_t length = 0;
  for (int shift = 0; shift < kMostBits; shift += 7) {
    const uint8_t byte = reader.Read<uint8_t>();
    length |= int64_t{byte & 0x7F} << shift;
    if (byte < 0x80) break;
  }
  if (reader.OutRangeCount() > 0 || length > reader.Residue()) ThrowDamaged();
  return reader.ReadBytes(static_cast<int>(length));
}

PrefabTree ReadTree(ByteBufferRead& reader) {
  PrefabTree tree;
  tree.path = ReadText(reader);
  // Each name takes at least its length byte, so a count above the bytes left must be wrong and is
  // refused before memory is taken for it.
  tree.names.resize(ReadNumber(reader, reader.Residue()));
  // Five names allow positions 0 to 4 and at most four links, one for each node but the root. With
  // no names this is -1, which no number satisfies, so an empty tree counts as damaged.
  const int lastNode = Count(tree.names) - 1;
  tree.links.resize(ReadNumber(reader, lastNode));
  for (std::string& name : tree.names) name = ReadText(reader);

  // With no way back to the root and one parent each, the links cannot go round in a circle below it.
  std::vector<bool> hasParent(tree.names.size());
  for (auto& [parent, child] : tree.links) {
    parent = ReadNumber(reader, lastNode);
    child = ReadNumber(reader, lastNode);
    if (child == 0 || hasParent[child]) ThrowDamaged();
    hasParent[child] = true;
  }
  return tree;
}

}  // namespace

std::vector<PrefabTree> PrefabTree::ParseAll(std::string_view bytes) {
  ByteBufferRead reader(bytes);
  std::vector<PrefabTree> trees(ReadNumber(reader, reader.Residue()));
  for (PrefabTree& tree : trees) tree = ReadTree(reader);
  return trees;
}

void PrefabTreeManager::LoadTrees(const std::vector<PrefabTree>& loaded) {
  for (const PrefabTree& tree : loaded) trees.Set(std::string(AssetUtils::BareName(tree.path)), tree);
}

void PrefabTreeManager::BuildAgo(AsyncSceneObject& object) const {
  const PrefabTree* tree = trees.Find(object.prefabName);
  if (!tree || object.createType != AgoCreateType::Asset || object.isDone()) return;
  std::vector<std::pair<int, Ptr<AsyncTransform>>> queue = {{0, object.transform()}};
  for (size_t next = 0; next < queue.size(); ++next) {
    // Taken by value, because emplace_back below may move the queue's contents.
    const auto [node, proxy] = queue[next];
    for (const auto& [parent, child] : tree->links) {
      if (parent != node) continue;
      queue.emplace_back(child, AgoManager::GetInstance().GetOrCreateChild(*proxy, tree->names[child])->transform());
    }
  }
}

}  // namespace fern
