/*
 * Fills the panel that explains an inlay host. The view binds its elements and passes opening,
 * hiding and clicks to the presenter, which turns the host's table id into a piece id, reads the
 * tables and writes into the view's areas and chain. SetData has to run with a model first, since
 * the piece id that the other steps use is -1 until then.
 */
#include "articles/inlay/views/ui_inlay_info_view.h"

#include "articles/inlay/views/ui_inlay_info_model.h"
#include "base/format.h"
#include "config/table_row.h"
#include "illustration/views/ui_illustration_model.h"
#include "merge/relations/chain_relation.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

void UIInlayInfoView::OnCtor() { presenter = MakePresenter<UIInlayInfoPresenter>(); }

void UIInlayInfoView::OnLoaded() {
  chain.Bind(Child("Panel/Bg/ScrollView/Viewport/Content/Item"));
  OnClick("Panel/Bg/Area0/card/btn_Mark", {this, &UIInlayInfoView::MarkClick});
}

void UIInlayInfoView::OnOpen(const Ptr<IUIModel>& args) { presenter->SetData(args.As<UIInlayInfoModel>()); }

void UIInlayInfoView::OnHide() { presenter->Hide(); }

void UIInlayInfoView::MarkClick() { presenter->OpenIllustrated(); }

void UIInlayInfoView::RefreshLocalization() {
  SetLocalized("Panel/Bg/img_TitleBg/text_Title", "镶嵌介绍面板内容4");
  SetLocalized("Panel/Bg/text_Info", "提示继续");
  SetLocalized("Panel/Bg/Area0/card/text_Desc", "镶嵌介绍面板内容1");
  SetLocalized("Panel/Bg/Area1/card/text_Desc", "镶嵌介绍面板内容2");
  SetLocalized("Panel/Bg/Area2/card/text_Desc", "镶嵌介绍面板内容3");
}

void UIInlayInfoPresenter::SetData(const Ptr<UIInlayInfoModel>& model) {
  _model = model;
  // With a null model the areas and the chain keep what they showed before.
  if (!_model) return;
  _inlayNeedArticleId = TableRow("table_article", _model->tableId).Int("InlayNeedArticle", -1);
  RefreshArea0();
  RefreshArea1();
  RefreshArea2();
  RefreshChain();
}

// The piece, and three of the one below it, which make it.
void UIInlayInfoPresenter::RefreshArea0() {
  const UIElement area = View().Area0Tr();
  area.SetItem("card/Icon", _inlayNeedArticleId);
  // The article below is found by id alone, so this relies on neighbouring ids: for piece 1204 the
  // three small icons show 1203.
  for (int i = 0; i < 3; ++i) area.SetItem(Format("card/Small/Article{0}", i), _inlayNeedArticleId - 1);
}

void UIInlayInfoPresenter::RefreshArea1() {
  const UIElement area = View().Area1Tr();
  for (int i = 0; i < 4; ++i) area.SetItem(Format("card/Pieces/Article{0}", i), _inlayNeedArticleId);
}

void UIInlayInfoPresenter::RefreshArea2() {
  View().Area2Tr().SetItem("card/Icon", TableRow("table_article", _model->tableId).Int("ConstructNewArticle", -1));
}

// Every member of the piece's chain, with an arrow to the next.
void UIInlayInfoPresenter::RefreshChain() {
  const int group = TableRow("table_merge", _inlayNeedArticleId).Int("ChainGroupID", -1);
  const std::vector<int>* members = ChainRelation::Get().TryGetChain(group);
  if (!members) {
    // Emptying the list keeps rows from an earlier chain from staying on screen.
    View().chain.Resize(0);
    return;
  }
  const int last = static_cast<int>(members->size()) - 1;
  int index = 0;
  View().chain.Fill(*members, [&](UIElement& row, int member) {
    row.SetItem("Icon", member);
    // With four members last is 3, so rows 0 to 2 get an arrow and row 3 has none.
    row.Show("Arrow", index++ < last);
  });
}

void UIInlayInfoPresenter::Hide() { View().chain.Resize(0); }

void UIInlayInfoPresenter::OpenIllustrated() {
  CloseView();
  // Hide clears only the chain rows, so the piece id can still be read after CloseView.
  const int group = TableRow("table_merge", _inlayNeedArticleId).Int("ChainGroupID", -1);
  UIManager::GetInstance().Open(UIDefine::UIIllustrationView, Make<UIIllustrationModel>(group));
}

}  // namespace fern
