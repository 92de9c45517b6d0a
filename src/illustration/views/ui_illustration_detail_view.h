#pragma once

#include <vector>

#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_model.h"

namespace fern {

class RecycleScrollView;
class UIIllustrationDetailView;

// Opens the details of one article.
class UIIllustrationDetailModel : public UIModel {
 public:
  int ArticleID = -1;
};

// Reads what an article's tips row says it takes part in: up to three operations, each with up to five articles.
class UIIllustrationDetailPresenter : public UIPresenter<UIIllustrationDetailView> {
 public:
  void RequestData();
  void ClearData();
  int GetInt(std::string_view field) const;

  int TableID = -1;
  std::vector<int> Operations;
  std::vector<std::vector<int>> Articles;
};

// One related article's card in an operation's row.
class UIIllustrationDetailItem : public UIElement {
 public:
  void Init(int id) { tableID = id; }
  void Refresh(const Ref<Node>& go);
  void Hide() { root = nullptr; }

 private:
  int tableID = 0;
};

// The head of one operation: its icon and what it means.
class UIIllustrationDetailItemHead {
 public:
  static void Show(const Ref<platform::Node>& go, std::string_view operationID);
};

// An article explained: its picture, level, name and description, and what it produces or where it comes from.
class UIIllustrationDetailView : public UIBaseView {
 protected:
  void OnCtor() override { presenter = MakePresenter<UIIllustrationDetailPresenter>(); }
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  void RefreshItem(int list, const Ref<Node>& go, int index);
  void HideItem(int list, int index);

  Ptr<UIIllustrationDetailPresenter> presenter;
  std::vector<Ref<RecycleScrollView>> scrollViews;
  std::vector<std::vector<Ptr<UIIllustrationDetailItem>>> items;
  std::vector<Ref<Node>> itemHeadsTransofrm;
};

}  // namespace fern
