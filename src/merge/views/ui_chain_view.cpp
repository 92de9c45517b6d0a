/*
 * Shows an article's whole chain as a grid and lays an effect over the article itself. Opening
 * hands the model to the presenter, which finds the chain id; the view then sizes its panels,
 * builds the items and at the end places the effect, which needs an item's position. The order of
 * members comes from `ChainRelation`, while the book says which are owned. Hiding destroys the
 * items, so the next opening builds them anew.
 */
#include "merge/views/ui_chain_view.h"

#include <cmath>
#include <cstdio>

#include "config/table_datas.h"
#include "config/table_row.h"
#include "illustration/illustration_runtime_controller.h"
#include "merge/relations/chain_relation.h"
#include "platform/draw/camera.h"
#include "platform/scene/scene.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/auto_layout_in_screen.h"
#include "ui/widgets/ui_image_size_helper.h"

namespace fern {
namespace {

constexpr Vec2 kIconSize{72, 73};
// Added to the grid's size, which leaves the background 35 wider and 70 higher than the list.
constexpr Vec2 kBackgroundMargin{35, 70};
// Special values of OperationToNext; any other value is taken as a row id of
// table_article_operation.
constexpr int kPlainArrow = -1;
constexpr int kNoArrow = -2;

// Paths inside an item.
constexpr char unlockBgImage[] = "img_ShowBg/imgQuality";
constexpr char rightArrowImage[] = "img_ShowBg/Arrow";
constexpr char unlockIcon[] = "img_ShowBg/ImageIcon/ImageIcon";
constexpr char spine[] = "img_ShowBg/SpineIcon/SpineIcon";
constexpr char lockIcon[] = "img_ShowBg/ImageIconLock/ImageIconLock";
constexpr char lockBgImage[] = "img_ShowBg/LockBg";
constexpr char popuIcon[] = "img_ShowBg/Bottom/Population/Icon";
constexpr char popuText[] = "img_ShowBg/Bottom/Population/Count";
constexpr char coinIcon[] = "img_ShowBg/Bottom/Coin/Icon";
constexpr char coinCount[] = "img_ShowBg/Bottom/Coin/Count";

platform::RectLayout& LayoutOf(const Ref<platform::Node>& node) { return *platform::RectLayout::Of(*node); }

// Whole items that fit in the width, and at least one, since callers divide by the result. A width
// of 600 gives 600 / 136.3027 = 4.4, so 4 columns.
int Columns(float width) { return std::max(1, static_cast<int>(width / UIChainItemList::ItemSize.x)); }

bool IsOwned(int chainId, int index) {
  const IllustrationRuntimeController& book = IllustrationRuntimeController::Get();
  try {
    return book.GetIllustraction(chainId, index).HasOwned;
  } catch (const std::exception&) {
    return false;  // a chain that the book does not list
  }
}

// The frame of an article's quality, 1 to 5.
std::string QualityFrame(int tableId) {
  // Out of range values are pulled in: 0 gives ui_slot_1 and 9 gives ui_slot_5.
  const int quality = std::clamp(TableRow("table_article", tableId).Int("ArticleQuality", 1), 1, 5);
  return "ui_slot_" + std::to_string(quality);
}

}  // namespace

void UIChainPresenter::SetModel(const UIIChainModel& model) {
  TableID = model.TableID;
  ChainID = TableRow("table_merge", TableID).Int("ChainGroupID", -1);
}

int UIChainPresenter::GetIndex() const {
  const std::vector<int>* chain = ChainRelation::Get().TryGetChain(ChainID);
  if (!chain) return 0;
  const auto found = std::ranges::find(*chain, TableID);
  return found == chain->end() ? 0 : static_cast<int>(found - chain->begin());
}

UIChainItem::UIChainItem(const Ref<platform::Node>& node, int chainId, int tableId, int itemIndex, bool lastInRow)
    : UIElement(node), chainID(chainId), tableID(tableId), index(itemIndex) {
  const bool owned = IsOwned(chainId, itemIndex);
  // A locked item hides its arrow whatever the flag says, so the end of the row matters for owned
  // items alone.
  SetStatus(owned ? Status::Unlock : Status::Lock, owned && lastInRow);
}

void UIChainItem::SetStatus(Status value, bool lastOne) {
  status = value;
  const bool hasTips = TableDatas::HasId("table_article_tips", tableID);
  // `TipType::None` is -1 as well, so a tips row without the column ends up like an article
  // without a row.
  const auto type = hasTips ? TipType{TableRow("table_article_tips", tableID).Int("ItemTipsType", -1)} : TipType::None;
  ShowLook();
  SetRightArrow(lastOne);
  if (hasTips)
    SetType(type);
  else
    SetType(TipType::None);
}

void UIChainItem::ShowLook() {
  // CanUnlock counts as locked here and looks the same as Lock.
  const bool unlocked = status == Status::Unlock;
  // The icon first, since fitting it shows the picture or the figure that it chose.
  UIImageSizeHelper::SetImageSize(tableID, Get<platform::Image>(unlockIcon), Vec3(0), kIconSize, Child(spine),
                                  !unlocked);
  if (unlocked) SetSprite(unlockBgImage, QualityFrame(tableID));
  Show(unlockBgImage, unlocked);
  Show(lockBgImage, !unlocked);
  Show(unlockIcon, unlocked);
  Show("img_ShowBg/SpineIcon", true);
  Show(lockIcon, !unlocked);
  // A figure still shows when locked, in grey.
  SetGrey(spine, !unlocked);
}

// Only two owned neighbours in one row can have an arrow between them. With five members in four
// columns, index 3 ends its row and index 4 ends the chain, so neither gets one.
void UIChainItem::SetRightArrow(bool lastOne) const {
  if (status != Status::Unlock || lastOne) return Hide(rightArrowImage);
  const std::vector<int>* chain = ChainRelation::Get().TryGetChain(chainID);
  if (!chain) return;
  const bool isLast = index + 1 >= static_cast<int>(chain->size());
  if (isLast || !IsOwned(chainID, index + 1)) return Hide(rightArrowImage);

  const int operation = TableRow("table_merge", tableID).Int("OperationToNext", kPlainArrow);
  if (operation == kPlainArrow) {
    SetSprite(rightArrowImage, "ui_arrow_right");
    Show(rightArrowImage);
  } else if (operation == kNoArrow) {
    Hide(rightArrowImage);
  } else {
    SetSprite(rightArrowImage, TableRow("table_article_operation", operation).Text("OperationIcon"));
  }
}

void UIChainItem::SetType(TipType type) const {
  // Hidden first, so that a change from coins to population leaves no stale pair behind.
  for (const char* path : {popuIcon, popuText, coinIcon, coinCount}) Hide(path);
  if (type != TipType::Coin && type != TipType::Population) return;
  const TableRow tips("table_article_tips", tableID);
  const bool isCoin = type == TipType::Coin;
  const char* icon = isCoin ? coinIcon : popuIcon;
  const char* text = isCoin ? coinCount : popuText;
  SetSprite(icon, tips.Text("CurrencyIcon"));
  // A value of 5 reads "+ 5" for coins and "x 5" for population.
  SetText(text, isCoin ? "+ " + tips.Text("Value") : "x " + std::to_string(tips.Int("Value")));
  Show(icon);
  Show(text);
}

void UIChainItemList::ShowList(const Ref<platform::Node>& panel, int chainId) {
  // Lets the same list be shown again without doubling its items.
  DestroyList();
  const std::vector<int>* chain = ChainRelation::Get().TryGetChain(chainId);
  if (!chain) return;
  cloumnCount = Columns(LayoutOf(panel).Width());
  for (int i = 0; i < static_cast<int>(chain->size()); ++i) {
    const Ref<platform::Node> go = platform::Scene::Instantiate("UIChainItem", panel);
    go->SetName(std::to_string(i));
    // Rows grow downwards, hence the negative y. With 4 columns, item 5 is in column 1 of row 1,
    // at (136.3027, -141.8409).
    LayoutOf(go).SetAnchoredPosition(
        {ItemSize.x * static_cast<float>(i % cloumnCount), -ItemSize.y * static_cast<float>(i / cloumnCount)});
    gos.push_back(go);
    items.emplace_back(go, chainId, (*chain)[i], i, i % cloumnCount + 1 == cloumnCount);
  }
}

void UIChainItemList::DestroyList() {
  // The items go before the nodes that they wrap.
  items.clear();
  for (const Ref<platform::Node>& go : gos) {
    if (!go) continue;
    // Taken off the panel first, so the panel has lost this child before it is destroyed.
    go->SetParent(nullptr, false);
    go->Destroy();
  }
  gos.clear();
}

void UIChainView::OnCtor() { presenter = MakePresenter<UIChainPresenter>(); }

void UIChainView::OnLoaded() {
  bg = Child(bgPath);
  listPanel = Child(listPanelPath);
  effectPanel = Child(effectPanelPath);
  // Measured before `OnOpen` resizes the panel. Columns are counted from this full width, so a
  // short chain does not narrow the one shown after it.
  InitWidth = LayoutOf(listPanel).Width();
}

void UIChainView::OnOpen(const Ptr<IUIModel>& args) {
  const auto model = args.As<UIIChainModel>();
  if (!model) return;
  presenter->SetModel(*model);

  const std::vector<int>* chain = ChainRelation::Get().TryGetChain(presenter->ChainID);
  const int count = chain ? static_cast<int>(chain->size()) : 0;
  const int columns = Columns(InitWidth);
  // Rounded up: 9 members in 4 columns give 2 full rows and a remainder, so 3 rows. A missing
  // chain gives 0.
  const int rows = count / columns + (count % columns ? 1 : 0);
  // A chain shorter than one row shrinks the panel to its items: 3 members take 3 * 136.3027 =
  // 408.9.
  const Vec2 size = {count < columns ? UIChainItemList::ItemSize.x * static_cast<float>(count) : InitWidth,
                     UIChainItemList::ItemSize.y * static_cast<float>(rows)};
  LayoutOf(listPanel).SetSize(size);
  LayoutOf(bg).SetSize(size + kBackgroundMargin);

  list = std::make_unique<UIChainItemList>();
  list->ShowList(listPanel, presenter->ChainID);
  // Comes after the resizing, so that the placement can go by the background's final size.
  bg->GetComponent<AutoLayoutInScreen>()->SetWorldPos(model->WorldPos);
  // Has to be last, because it reads where the item now lies on the screen.
  MoveEffectToMember();
}

void UIChainView::OnHide() {
  if (list) list->DestroyList();
  list = nullptr;
}

void UIChainView::MoveEffectToMember() const {
  const int index = presenter->GetIndex();
  // `GetIndex` falls back to 0, which is still out of range for an empty list, so the effect is
  // hidden then.
  if (!list || index >= static_cast<int>(list->Items().size())) return effectPanel->SetActive(false);
  effectPanel->SetActive(true);
  const Ref<platform::Node> icon = list->Items()[index].Child("img_ShowBg/ImageIcon");
  const platform::Camera* ui = UIManager::GetInstance().UICamera().Get();
  // The icon and the effect have different parents, so the point goes from the icon's space to the
  // screen and from there into the space of the effect's parent, with the same camera both ways.
  const Vec2 screen = LayoutOf(icon).LocalToScreen({0, 0}, ui);
  LayoutOf(effectPanel).SetAnchoredPosition(LayoutOf(effectPanel->Parent()).ScreenToLocal(screen, ui));
}

}  // namespace fern
