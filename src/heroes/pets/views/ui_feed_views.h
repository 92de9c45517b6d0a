#pragma once

#include "core/bus/subscriptions.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_model.h"

namespace fern {

struct UIAnimationOutput;
class UIFeedBtnView;
class UIFeedGiftBtnView;
class UIFeedGetGiftView;

template <class View>
class UIFeedPresenter : public UIPresenter<View> {
 public:
  void RequestData() override {}
};

// The food count at the bottom left of the pets' island, with an empty, few or full basket. Fed pets' food flies
// from it; a tap tells what food is for.
class UIFeedBtnView : public UIBaseView {
 public:
  void SetFoodCount(int count);

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  void SystemOpenFunc(int systemId, int64_t time);
  void OnFoodChanged();
  void OnBtnClick();
  void OnPlayAni(int tableId, Vec3 worldPos, Action<UIAnimationOutput> callback);

  Ptr<UIFeedPresenter<UIFeedBtnView>> presenter;
  Subscriptions subscriptions;
};

// The gift score towards the next gift box; when a box is full, a tap opens it.
class UIFeedGiftBtnView : public UIBaseView {
 public:
  void SetGiftScore(int score);

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  void SystemOpenFunc(int systemId, int64_t time);
  void OnGiftChanged();
  void OnBtnClick();

  Ptr<UIFeedPresenter<UIFeedGiftBtnView>> presenter;
  Subscriptions subscriptions;
};

// What the food, or the gift score, is for. The two differ only in their texts.
class UIFeedIntroduceViewBase : public UIBaseView {
 protected:
  UIFeedIntroduceViewBase(const char* title, const char* body) : titleKey(title), bodyKey(body) {}
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  void OnClose();

  const char* titleKey;
  const char* bodyKey;
};

class UIFeedIntroduceView : public UIFeedIntroduceViewBase {
 public:
  UIFeedIntroduceView() : UIFeedIntroduceViewBase("果篮Title", "果篮说明") {}

 protected:
  void OnCtor() override;

 private:
  Ptr<UIFeedPresenter<UIFeedIntroduceView>> presenter;
};

class UIFeedGiftIntroduceView : public UIFeedIntroduceViewBase {
 public:
  UIFeedGiftIntroduceView() : UIFeedIntroduceViewBase("喂养Title", "喂养说明") {}

 protected:
  void OnCtor() override;

 private:
  Ptr<UIFeedPresenter<UIFeedGiftIntroduceView>> presenter;
};

class UIFeedGetGiftModel : public IUIModel {};

// A full gift box: the first tap anywhere hands it over, the second closes the popup.
class UIFeedGetGiftView : public UIBaseView {
 public:
  static constexpr int GIFT_ID = 147102;

  void OnCloseBtn();

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  Ptr<UIFeedPresenter<UIFeedGetGiftView>> presenter;
  bool hasGotten = false;
};

}  // namespace fern
