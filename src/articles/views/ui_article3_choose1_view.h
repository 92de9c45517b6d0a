#pragma once

#include <unordered_set>
#include <vector>

#include "core/util/fixed_random.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class NormalArticle;
class NormalArticleData;
class UIArticle3Choose1View;
class UIArticle3Choose1ViewData;
struct TryDropData;

// One of the three offers.
struct Article3Choose1Data {
  int index = 0;
  int articleId = 0;
  bool select = false;
};

// The widget of one offer: its picture and name, and, while it is chosen, the button that takes it.
class Article3Choose1Item : public UIElement {
 public:
  Article3Choose1Item(const Ref<Node>& node, const Action<int>& selectCallBack, const Action<int>& confirmCallBack);

  void SetData(const Article3Choose1Data& value) { data = value; }
  const Article3Choose1Data& Data() const { return data; }
  void Refresh();
  void SetFrameAndIcon();
  void OnSelectClick();
  void OnConfirmClick();

 private:
  Article3Choose1Data data;
  Action<int> select;
  Action<int> confirm;
};

// Draws the three offers of a chest once and keeps them in its save, redraws them for diamonds or after enough
// adverts, and hands the chosen one to the chest's death.
class UIArticle3Choose1Presenter : public UIPresenter<UIArticle3Choose1View> {
 public:
  using Node = platform::Node;

  void SetViewData(const Ptr<UIArticle3Choose1ViewData>& data);
  void RequestData() override;
  void ReRandomData();
  void GetDropData(const TryDropData& data);
  void ExcludeRepeat(NormalArticleData& chest, const TryDropData& data);
  void TransferData();
  void RefreshItem();
  void SelectCallBack(int index);
  void ItemConfirmCallBack(int index);
  void OnDiamondClick();
  void ResetData();
  void OnVideoClicl();
  void PlayAdCallBack(int adId, bool result);
  void AdsRefreshOnClicl();
  void CancelOnClicl();
  void CreateVideoIcon();
  void RefreshVideoIcon();
  void DetachView(UIBaseView& view) override;

  const std::vector<Article3Choose1Data>& DataList() const { return _dataList; }
  int PlayAdsTimes() const { return _playAdsTimes; }

 private:
  void CreateVideoIcon(const Ref<Node>& parent, std::vector<Ref<Node>>& itemList) const;
  // Empty when the chest is gone.
  Ptr<NormalArticle> Chest() const;
  void SwitchRefreshButtons() const;

  Ptr<UIArticle3Choose1ViewData> _data;
  std::vector<Article3Choose1Data> _dataList;
  std::vector<Ptr<Article3Choose1Item>> _itemList;
  std::unordered_set<int> hash;
  std::vector<Ref<Node>> _videoIconGrayCountList;
  std::vector<Ref<Node>> _videoIconCommonCountList;
  int _playAdsTimes = 3;
  int _payDiamondValue = 10;
  std::vector<int> _dropIDList;
  int _priority = 0;
  int _respositories = 0;
  FixedRandom random;

  static constexpr int _itemCount = 3;
  static constexpr int _adsId = 24;
};

// The popup in which the player picks one of three articles from a chest.
class UIArticle3Choose1View : public UIBaseView {
 public:
  void RefreshLocalization() override;
  void SetVideoBtnShow(bool value) const;
  void RefreshVideoBtn(int adId);
  void SwitchVideoButonState(int adId) const;
  void SetDiamonCount(int count) const;
  Ref<Node> ItemParent() const;
  Ref<Node> CountIconParent() const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UIArticle3Choose1Presenter> presenter;
};

}  // namespace fern
