#pragma once

#include "level/messages.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UILevelCompleteView;

// What the closing screen shows of a run: how it ended, its stars, and its time against the best before it.
class UILevelCompletePresenter : public UIPresenter<UILevelCompleteView> {
 public:
  // A lost run is thrown away, with its tasks, before anything shows.
  void RequestData() override;

  LevelCompleteStuta completeStuta = LevelCompleteStuta::Failed;
  int levelId = 0;
  int star = 0;
  float currentUserTime = 0;
  float highestUserTime = 0;  // 0: none before this run
};

// The screen that ends a level, won or lost. A tap anywhere leaves for the new homeland.
class UILevelCompleteView : public UIBaseView {
 public:
  void Close() override;
  void RefreshLocalization() override;
  void ShowData(const Ptr<IUIModel>& args) override;

  void SetLevelComplete();
  void UpdateScore(float elapsed);

  const Ptr<UILevelCompletePresenter>& Presenter() const { return m_presenter; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnOpenAnimationDone() override;
  void Update(float deltaTime) override;

 private:
  void CloseShopView() const;

  Ptr<UILevelCompletePresenter> m_presenter;
  float score = 0;
  bool isScroll = false;
  float timer = 0;
};

}  // namespace fern
