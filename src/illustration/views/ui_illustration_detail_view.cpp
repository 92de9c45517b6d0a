/*
 * Fills a popup that explains one article. OnOpen gives the article's id to the presenter, which
 * reads its operations and their related articles from the tips table; the view then builds a card
 * object for each related article and passes the counts to its recycled scroll views. Those views
 * call back with a list number and an index to bind a node to a card or to release it. Scroll
 * views, heads, operations and cards share one list index, so OnLoaded must have filled the first
 * two before OnOpen runs. OnHide drops the cards and the data that was read.
 */
#include "illustration/views/ui_illustration_detail_view.h"

#include "base/format.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/quality_system.h"
#include "ui/widgets/recycle_scroll_view.h"
#include "ui/widgets/ui_image_size_helper.h"

namespace fern {
namespace {

constexpr int kOperations = 3;
constexpr int kItemsPerOperation = 5;

// A Type of 1, which is also the default when the row has none, reads the article table; another
// value reads the creature table.
std::string NameKey(int tableId) {
  const bool article = TableRow("table_sprite", tableId).Int("Type", 1) == 1;
  return OrEmpty(article ? TableDatas::GetDataArticle(tableId, "Namekey")
                         : TableDatas::GetData("table_creature", tableId, "NameKey"));
}

// An empty key skips the lookup and gives empty text, so an entry without a name leaves its label
// blank.
std::string Text(const std::string& key) { return key.empty() ? std::string() : Localize(key); }

}  // namespace

// Most articles have no tips row, or only part of one: a field that is absent or no whole number reads as -1, so the
// popup shows the article itself with no operations and keeps the template's heading.
int UIIllustrationDetailPresenter::GetInt(std::string_view field) const {
  return TableRow("table_article_tips", TableID).Int(field, -1);
}

void UIIllustrationDetailPresenter::ClearData() {
  Operations.clear();
  Articles.clear();
}

// The first operation below 1 ends the whole read, and the first related article below 1 ends that
// operation's list, so values after a gap are ignored. With Operation1 = 4, Operation1_Item1 = 7
// and the next fields absent, Operations is {4} and Articles is {{7}}. The two vectors grow
// together, so Articles[k] belongs to Operations[k].
void UIIllustrationDetailPresenter::RequestData() {
  ClearData();
  for (int n = 1; n <= kOperations; ++n) {
    const int operation = GetInt(Format("Operation{0}", n));
    if (operation < 1) return;
    Operations.push_back(operation);
    std::vector<int>& related = Articles.emplace_back();
    for (int m = 1; m <= kItemsPerOperation; ++m) {
      const int article = GetInt(Format("Operation{0}_Item{1}", n, m));
      if (article < 1) break;
      related.push_back(article);
    }
  }
}

void UIIllustrationDetailItem::Refresh(const Ref<Node>& go) {
  // The node comes from the scroll view and can differ between calls, so it is stored before the
  // lookups below use it.
  root = go;
  QualitySystem& quality = QualitySystem::GetInstance();
  const int level = quality.GetQualityLevelByTableID(tableID);
  if (const Ptr<platform::Picture> frame = quality.GetQualityFrame2ByLevel(level)) {
    Get<platform::Image>("img_ShowBg/imgQuality")->SetSprite(frame);
  }
  if (const Ptr<platform::Picture> background = quality.GetQualituLvBgByLevel(level)) {
    Get<platform::Image>("img_ShowBg/imgQuality/Lv")->SetSprite(background);
  }
  SetText("img_ShowBg/imgQuality/Lv/Level", Format("Lv.{0}", quality.GetSpriteLv(tableID)));
  Get<platform::Text>("img_ShowBg/imgQuality/Lv/Level")->SetColor(quality.GetLvTextColor(level));
  UIImageSizeHelper::SetImageSize(tableID, Get<platform::Image>("img_ShowBg/Icon/Icon"), Vec3(0), Vec2(100, 100),
                                  Child("img_ShowBg/Spine/Spine"));
  SetText("img_ShowBg/Bottom/Introduce/Introduce", Text(NameKey(tableID)));
}

void UIIllustrationDetailItemHead::Show(const Ref<platform::Node>& go, std::string_view operationID) {
  const UIElement head(go);
  const std::string icon = OrEmpty(TableDatas::GetData("table_article_operation", operationID, "OperationIcon"));
  // An operation without an icon keeps the sprite that the head already has.
  if (!icon.empty()) head.SetSprite("Icon", icon);
  head.SetText("Introduce",
               Text(OrEmpty(TableDatas::GetData("table_article_operation", operationID, "Operation_ExplainKey"))));
}

void UIIllustrationDetailView::OnLoaded() {
  for (int k = 0; k < kOperations; ++k) {
    const std::string list = Format("Panel/Bg/RightInfo/{0}/Scroll View", k);
    const Ref<RecycleScrollView> view = Get<RecycleScrollView>(list);
    // k is captured by value, so the callbacks of a view keep naming its own list after the loop
    // has moved on.
    view->Init({this, [this, k](Ref<Node> go, int index) { RefreshItem(k, go, index); }},
               {this, [this, k](int index) { HideItem(k, index); }});
    scrollViews.push_back(view);
    itemHeadsTransofrm.push_back(Child(Format("Panel/Bg/RightInfo/{0}/TitleBg", k)));
  }
  OnClick("BG", {this, [] { UIManager::GetInstance().Close(UIDefine::UIIllustrationDetailView, false); }});
}

void UIIllustrationDetailView::OnOpen(const Ptr<IUIModel>& args) {
  const Ptr<UIIllustrationDetailModel> model = args.As<UIIllustrationDetailModel>();
  // Arguments of another kind leave the popup's contents as they were.
  if (!model) return;
  presenter->TableID = model->ArticleID;
  presenter->RequestData();
  const int shown = static_cast<int>(presenter->Operations.size());
  for (int k = 0; k < kOperations; ++k) {
    SetActive(itemHeadsTransofrm[k], k < shown);
    if (k < shown) UIIllustrationDetailItemHead::Show(itemHeadsTransofrm[k], Format("{0}", presenter->Operations[k]));
  }
  // All three lists exist before a view is refreshed, because a refresh may call back into
  // RefreshItem, which reads them. Lists past the shown operations stay empty.
  items.assign(kOperations, {});
  for (int k = 0; k < kOperations; ++k) {
    scrollViews[k]->GetNode().SetActive(k < shown);
    if (k >= shown) continue;
    for (const int article : presenter->Articles[k]) {
      const auto item = Make<UIIllustrationDetailItem>();
      item->Init(article);
      items[k].push_back(item);
    }
    scrollViews[k]->RefreshItemList(static_cast<int>(items[k].size()), true);
  }

  const int tableId = presenter->TableID;
  const int details = presenter->GetInt("ItemDetails");
  if (details == 1) SetLocalized("Panel/Bg/LeftInfo/Title", "图鉴-其他文字key1");
  if (details == 2) SetLocalized("Panel/Bg/LeftInfo/Title", "图鉴-其他文字key2");
  UIImageSizeHelper::SetImageSize(tableId, Get<platform::Image>("Panel/Bg/LeftInfo/Icon/ImageIcon/Image"), Vec3(0),
                                  Vec2(300, 300), Child("Panel/Bg/LeftInfo/Icon/SpineIcon/SpineIcon"));
  SetText("Panel/Bg/LeftInfo/Icon/Bottom/Level", Format("Lv.{0}", QualitySystem::GetInstance().GetSpriteLv(tableId)));
  SetText("Panel/Bg/LeftInfo/NameBg/Name", Text(OrEmpty(TableDatas::GetDataArticle(tableId, "Namekey"))));
  SetText("Panel/Bg/LeftInfo/IntroduceBg/Introduce", Text(OrEmpty(TableDatas::GetDataArticle(tableId, "DescriptKey"))));
}

// An index outside the current lists is ignored, which covers a callback that comes after OnHide
// has emptied them.
void UIIllustrationDetailView::RefreshItem(int list, const Ref<Node>& go, int index) {
  if (list < static_cast<int>(items.size()) && index < static_cast<int>(items[list].size())) {
    items[list][index]->Refresh(go);
  }
}

void UIIllustrationDetailView::HideItem(int list, int index) {
  if (list < static_cast<int>(items.size()) && index < static_cast<int>(items[list].size())) items[list][index]->Hide();
}

void UIIllustrationDetailView::OnHide() {
  // The views are hidden while the cards still exist, so that HideItem can reach them and release
  // their nodes. With the lists cleared first, its bounds check would skip them.
  for (const Ref<RecycleScrollView>& view : scrollViews) view->HideItemList();
  items.clear();
  presenter->ClearData();
}

}  // namespace fern
