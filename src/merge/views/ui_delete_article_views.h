#pragma once

#include "base/geometry.h"
#include "base/routine.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_model.h"

namespace fern {

class AbsSpriteGraphicStrategy;
class UIDeleteArticleConfirmView;
class UIDeleteArticleGateView;
class UIDeleteArticleIntroduceView;
class UIShovelGestureDispatcher;

// The article that the confirmation shows.
class UIDeleteArticleConfirmModel : public UIModel {
 public:
  explicit UIDeleteArticleConfirmModel(int articleId = -1) : ArticleID(articleId) {}

  int ArticleID = -1;
};

class UIdeleteArticleGatePresenter : public UIPresenter<UIDeleteArticleGateView> {};
class UIdeleteArticleConfirmPresenter : public UIPresenter<UIDeleteArticleConfirmView> {};
class UIdeleteArticleIntroducePresenter : public UIPresenter<UIDeleteArticleIntroduceView> {};

// The shovel on the new homeland's main screen. Dragged over the map it outlines the article under the finger, in one
// look where it may be removed and another where not; let go over one that may, it asks, and on yes digs it up.
// Tapped, it explains itself. It shows once its feature is open.
class UIDeleteArticleGateView : public UIBaseView {
 public:
  static constexpr Cell INVALID_CELL{2147483647, 2147483647};

  // The shovel's gestures.
  void OnClickShovel();
  void OnDragShovel(Vec2 screenPosition, Vec2 delta);
  void OnDragEndShovel(Vec2 screenPosition);
  void OnCancel();
  void OnClose();

  int ToDestroyID() const { return toDestroyID; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  void InitShovel();
  void OnSystemOpen(int systemId, int64_t openTime);
  void OnDestroyOK();
  void OnDestroyCancel();
  void UpdateBehindCellBorder(Vec2 screenPosition);
  void RemoveCurBorder();
  void TryShowConfirmUI(Vec2 screenPosition);
  void UpdateShovelPos(Vec2 screenPosition);
  void ShowIcon(bool shown);
  void ShowTool(bool shown);
  Routine HideToolSoon();

  Ptr<UIdeleteArticleGatePresenter> m_presenter;
  Ref<UIShovelGestureDispatcher> gesture;
  bool hasBegin = false;
  Cell curVector2Int = INVALID_CELL;
  Ref<Node> toolGo;
  Ptr<AbsSpriteGraphicStrategy> toolGraphic;
  int toDestroyID = -1;
  Ref<RunningRoutine> hideTool;
};

// Asks whether the article is to be dug up.
class UIDeleteArticleConfirmView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  void Answer(bool destroy);

  Ptr<UIdeleteArticleConfirmPresenter> m_presenter;
};

// Says what the shovel does.
class UIDeleteArticleIntroduceView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;

 private:
  Ptr<UIdeleteArticleIntroducePresenter> m_presenter;
};

}  // namespace fern
