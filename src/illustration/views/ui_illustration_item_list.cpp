/*
 * Lays out a chain's members as fixed-size cards, left to right and then downward. GetHeight and
 * ShowList take their column count from the same rule, so a row sized by the first fits the cards
 * of the second as long as both work with the same width. ShowList adds to the cards and their
 * nodes in step, and DestroyList empties both.
 */
#include "illustration/views/ui_illustration_item_list.h"

#include <algorithm>

#include "base/format.h"
#include "merge/relations/chain_relation.h"
#include "platform/scene/scene.h"
#include "platform/widgets/rect_layout.h"

namespace fern {
namespace {

// The columns that fit a width. A grid narrower than one card still has one, so that its cards stand one to a row.
int Columns(float width) { return std::max(1, static_cast<int>(width / UIIllustrationItemList::ItemSize.x)); }

}  // namespace

float UIIllustrationItemList::GetHeight(int chainId, float width) {
  const int members = ChainRelation::Get().GetCountInChain(chainId);
  const int columns = Columns(width);
  if (members <= 0) return 0;
  // The division rounds up. At width 1000 there are 3 columns (1000 / 304), so 7 members take (7 +
  // 2) / 3 = 3 rows and a height of 945.
  const int rows = (members + columns - 1) / columns;
  return ItemSize.y * static_cast<float>(rows);
}

void UIIllustrationItemList::ShowList(const Ref<platform::Node>& parent, int chainId,
                                      const UIIllustrationItem::ClickCB& onClick) {
  // The old cards go even when the new chain is empty or there is no parent, which leaves an empty
  // grid.
  DestroyList();
  const std::vector<int>* members = ChainRelation::Get().TryGetChain(chainId);
  if (!members || members->empty() || !parent) return;
  const platform::RectLayout* rect = platform::RectLayout::Of(*parent);
  // The count must be set before the loop, since GetItemPos divides by it. A parent without a
  // layout counts as width 0 and gives one column.
  cloumnCount = Columns(rect ? rect->Width() : 0);
  for (int i = 0; i < static_cast<int>(members->size()); ++i) {
    const Ref<platform::Node> go = GetNewItem(parent, i);
    const auto item = Make<UIIllustrationItem>();
    item->Init(go, chainId, (*members)[i], i, i % cloumnCount + 1 == cloumnCount, onClick);
    items.push_back(item);
    gos.push_back(go);
  }
}

Ref<platform::Node> UIIllustrationItemList::GetNewItem(const Ref<platform::Node>& parent, int index) const {
  const Ref<platform::Node> go = platform::Scene::Instantiate("UIIllustrationItem", parent);
  if (platform::RectLayout* rect = platform::RectLayout::Of(*go)) {
    // Anchors and pivot at the top left make the position an offset from the parent's corner, with
    // negative y going down. In 3 columns, index 4 lands at (304, -315).
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition(GetItemPos(index));
  }
  go->SetName(Format("{0}", index));
  return go;
}

Vec2 UIIllustrationItemList::GetItemPos(int index) const {
  return {ItemSize.x * static_cast<float>(index % cloumnCount), -ItemSize.y * static_cast<float>(index / cloumnCount)};
}

void UIIllustrationItemList::DestroyList() {
  // The cards let go of their nodes before the nodes are destroyed.
  for (const Ptr<UIIllustrationItem>& item : items) item->Destroy();
  items.clear();
  for (const Ref<platform::Node>& go : gos) {
    if (!go) continue;
    go->SetParent(nullptr, false);
    go->Destroy();
  }
  gos.clear();
}

void UIIllustrationItemList::ShowHabitat() {
  const int count = static_cast<int>(items.size());
  for (int i = 0; i < count; ++i) items[i]->SetHabitat(i + 1 == count, count);
}

}  // namespace fern
