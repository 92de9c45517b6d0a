/*
 * Fills the rows of the book's chain list, in a normal, a hero and an activity form. Init stores
 * what the row stands for and makes its item list; Refresh then binds the row to a scene node, and
 * Hide lets go of that node. ShowGroups switches between the node's Lock and Unlock branches,
 * after which Refresh fills the texts and puts the item list into the branch that shows.
 */
#include "illustration/views/ui_illustration_chain_items.h"

#include "config/localization.h"
#include "config/table_datas.h"
#include "illustration/illustration_runtime_controller.h"
#include "merge/relations/chain_relation.h"
#include "platform/widgets/rect_layout.h"

namespace fern {
namespace {

std::string Book(int chainId, std::string_view column) {
  return OrEmpty(TableDatas::GetData("table_encyclopaedia", chainId, column));
}

// An empty cell gives an empty text, without a lookup of an empty key.
std::string Text(int chainId, std::string_view column) {
  const std::string key = Book(chainId, column);
  return key.empty() ? std::string() : Localize(key);
}

bool Owned(int chainId) { return IllustrationRuntimeController::Get().IsOwnedChain(chainId); }

// A chain without a cover keeps the template's picture.
void SetCover(const UIElement& row, std::string_view path, const std::string& cover) {
  if (!cover.empty()) row.SetSprite(path, cover);
}

}  // namespace

void UIIllustrationChainItemBase::Init(int levelId, int tabId, int subtabId, int chainId, int index,
                                       const UIIllustrationItem::ClickCB& cb, float listWidth) {
  LevelID = levelId;
  TabID = tabId;
  SubtabID = subtabId;
  ChainID = chainId;
  Index = index;
  clickItemCB = cb;
  width = listWidth;
  // Refresh uses the list without a null test, so Init has to come first.
  list = Make<UIIllustrationItemList>();
}

// Must run before the rest of a Refresh, since it binds `row`, through which the texts and
// pictures are set. hasLockedGrid is false for the activity row, which shows no items while
// locked.
void UIIllustrationChainItemBase::ShowGroups(const Ref<platform::Node>& go, bool owned, bool hasLockedGrid) {
  row = UIElement(go);
  if (platform::RectLayout* rect = platform::RectLayout::Of(*go)) rect->SetSize(Size());
  row.Show("Lock", !owned);
  row.Show("Unlock", owned);
  if (hasLockedGrid) row.Show("Lock/List", !owned);
  row.Show("Unlock/List", owned);
}

// Can be called before Init, when there is no list yet. The ids and the list object stay, so a
// later Refresh can bind the row to another node.
void UIIllustrationChainItemBase::Hide() {
  if (list) list->DestroyList();
  row = UIElement();
}

void UIIllustrationChainNormalItem::Init(int levelId, int tabId, int subtabId, int chainId, int index,
                                         const UIIllustrationItem::ClickCB& cb, float listWidth) {
  UIIllustrationChainItemBase::Init(levelId, tabId, subtabId, chainId, index, cb, listWidth);
  // Refresh goes by this stored answer, so a chain first owned after Init still shows as locked
  // there. The hero and activity rows ask again at each Refresh.
  hasUnlock = Owned(chainId);
}

void UIIllustrationChainNormalItem::Refresh(const Ref<platform::Node>& go) {
  ShowGroups(go, hasUnlock, true);
  if (hasUnlock) {
    SetCover(row, "Unlock/Title/Icon", Book(ChainID, "ChainCoverImage"));
    row.SetText("Unlock/Title/Title", Text(ChainID, "ChainGroupNameKey"));
    // Counts opened members, not owned ones: with five of eight owned and three of those opened,
    // it shows 3 and 8.
    row.SetText("Unlock/Title/Title/Count",
                Localize("图鉴链进度", IllustrationRuntimeController::Get().GetHasTouchedCountInChain(ChainID),
                         ChainRelation::Get().GetCountInChain(ChainID)));
    row.SetText("Unlock/Title/Introduce", Text(ChainID, "ChainGroupDescribeKey"));
  }
  list->ShowList(row.Child(hasUnlock ? "Unlock/List" : "Lock/List"), ChainID, clickItemCB);
}

void UIIllustrationChainHeroItem::Refresh(const Ref<platform::Node>& go) {
  const bool owned = Owned(ChainID);
  ShowGroups(go, owned, true);
  const std::string cover = Book(ChainID, "ChainCoverImage");
  if (owned) {
    SetCover(row, "Unlock/Head/Introduce/Bottom/HeadIcon", cover);
    row.SetText("Unlock/Head/Name/Name", Text(ChainID, "ChainGroupNameKey"));
    row.SetText("Unlock/Head/Introduce", Text(ChainID, "ChainGroupDescribeKey"));
  } else {
    // A locked hero row gets its cover but neither name nor description.
    SetCover(row, "Lock/Head/Introduce/Bottom/HeadIcon", cover);
  }
  list->ShowList(row.Child(owned ? "Unlock/List" : "Lock/List"), ChainID, clickItemCB);
}

Vec2 UIIllustrationChainActivityItem::Size() const {
  // An owned row needs room for its grid under the head; a locked one has no grid and takes a
  // fixed height.
  return Owned(ChainID) ? Vec2(width, GridHeight() + HEAD_HEIGHT) : Vec2(width, 800);
}

void UIIllustrationChainActivityItem::Refresh(const Ref<platform::Node>& go) {
  const bool owned = Owned(ChainID);
  ShowGroups(go, owned, false);
  row.SetLocalized("Lock/Introduce", "图鉴-活动未解锁key");
  // Head lies outside both branches, so cover, name and description are filled in whether or not
  // the chain is owned.
  SetCover(row, "Head", Book(ChainID, "ChainCoverImage"));
  row.SetText("Head/Name", Text(ChainID, "ChainGroupNameKey"));
  row.SetText("Head/Introduce", Text(ChainID, "ChainGroupDescribeKey"));
  if (owned) {
    list->ShowList(row.Child("Unlock/List"), ChainID, clickItemCB);
  } else {
    // Clears the items that an earlier Refresh may have put up, as the locked form has no place
    // for them.
    list->DestroyList();
  }
}

}  // namespace fern
