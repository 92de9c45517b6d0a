#pragma once

#include <memory>
#include <vector>

#include "base/routine.h"
#include "core/bus/subscriptions.h"
#include "platform/motion/tween.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_element.h"

namespace fern {

class UIRenovationView;
class UIRenovationTaskGateView;
class UIShopRedPointsControl;

class UIRenovationPresenter : public UIPresenter<UIRenovationView> {
 public:
  void AttachView(UIBaseView& view) override;
  void OpenView();
  void OnCloseView() { subscriptions.Clear(); }
  void MapRedPointActive();
  void OnWorldMapBtnClick();
  // The entry guide, once the screen has opened.
  void SendEntryTrigger();

 private:
  void OnCoinValueChanged(int64_t type, int num);
  void OnDialTimeOpenOrClose() { MapRedPointActive(); }

  Ptr<UIShopRedPointsControl> shopRedPointsControl;
  Subscriptions subscriptions;
};

// The decoration mode's main screen: the button back to the map chooser, with its red point.
class UIRenovationView : public UIBaseView {
 public:
  void SetMapRedPointActive(bool active) { Show(kRedPoint, active); }

  static constexpr char kWorldMap[] = "Panel/Content_RB/btn_WorldMap";
  static constexpr char kRedPoint[] = "Panel/Content_RB/btn_WorldMap/img_RedPoint";

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnOpenAnimationDone() override;
  void OnHide() override;

 private:
  Ptr<UIRenovationPresenter> presenter;
};

// One design task of the column: its icon and cost; a tap opens its detail popup.
class RenovationTaskGateItem : public UIElement {
 public:
  explicit RenovationTaskGateItem(const Ref<Node>& item);
  void AddListener() {}
  void Close() {}
  void Open(int taskId);
  void SetMsg();
  int TaskId() const { return m_taskId; }
  // The task's icon and what it costs, as the item, the new-task panel and the detail popup show them.
  static void SetIcon(const UIElement& part, std::string_view iconPath, std::string_view coinPath,
                      std::string_view numPath, int taskId);

 private:
  void OnOpenClick() const;

  int m_taskId = 0;
  Ref<Node> m_go;
};

class UIRenovationTaskGatePresenter : public UIPresenter<UIRenovationTaskGateView> {
 public:
  void RequestData() override;
  void SetItems();
  void OnPlayTween(bool isPlay, float time, int newTaskNum);
  void FlyTaskIcon(const std::vector<int>& unlockIds);
  void Release() { subscriptions.Clear(); }

 private:
  int pendingCount = 0;
  Subscriptions subscriptions;
};

// The design tasks on offer, down the left of the decoration screen. Newly unlocked ones show for a second in the
// new-task panel (two at most), then fly into the column, which grows to make room for them.
class UIRenovationTaskGateView : public UIBaseView {
 public:
  UIRenovationTaskGateView();
  ~UIRenovationTaskGateView() override;

  void OnDailyTaskIconRefresh(bool isOpen);
  void RefreshItems(const std::vector<int>& taskIds);
  void OnPlayTween(int num, float time, const Action<>& callBack);
  void ShowNewTaskItem(std::vector<int> taskIds);
  Ref<Node> GetTemplate(int taskId);
  Vec3 GetStartPosition(int index) const;
  Vec3 GetEndPosition(int index) const;

  static constexpr float weight = 114;
  static constexpr float height = 114;
  static constexpr float space = 20;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Routine ShowNewTaskItenOver(std::vector<int> taskIds);

  Ptr<UIRenovationTaskGatePresenter> presenter;
  std::vector<Ref<Node>> objs;
  std::vector<std::unique_ptr<RenovationTaskGateItem>> items;
  platform::Tween growing;
  Subscriptions whileOpen;
};

}  // namespace fern
