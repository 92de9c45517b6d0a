#pragma once

#include <vector>

#include "merge/drops/drop_input_drop_data.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UINewTreasurePopUpModel;
class UITreasureBoxPreviewPopUpModel;
class UIUnlockTreasureBoxPopUpModel;

// What the chest popups show of a chest: its picture, level and name.
class TreasureBoxInfo {
 public:
  // The chest row's display id, or the chest itself.
  static int DisplayId(int articleId);
  static void Show(const UIElement& view, std::string_view path, int articleId, bool showLevel);
  // From 1 to 5.
  static int QualityOf(int64_t itemType, int tableId);
};

// Keeps the opening popup's model while it shows.
class UIPopUpNewTreasurePresenter : public UIBasePresenter {
 public:
  void SetModel(const Ptr<UINewTreasurePopUpModel>& value) { model = value; }
  const Ptr<UINewTreasurePopUpModel>& Model() const { return model; }
  void OnOpenClick();

 private:
  Ptr<UINewTreasurePopUpModel> model;
};

// Lists what a treasure box may hold, and opens it.
class UIPopUpNewTreasureOpenView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;
  void TutorialEvent(int eventId, bool shown);

  Ptr<UIPopUpNewTreasurePresenter> presenter;
  DropProbability preview;
};

// The same for a box that shows how rare its contents are rather than each of them.
class UIPopUpNewTreasureQualityView : public UIPopUpNewTreasureOpenView {
 protected:
  void OnOpen(const Ptr<IUIModel>& args) override;
};

// Keeps the preview's model while it shows.
class UITreasureBoxPreviewPopUpPresenter : public UIBasePresenter {
 public:
  Ptr<UITreasureBoxPreviewPopUpModel> model;
};

// What a chest may contain, grouped by how many of each group it gives, with the chance of each.
class UITreasureBoxPreviewPopUpView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UITreasureBoxPreviewPopUpPresenter> presenter;
};

// Keeps the unlock popup's model while it shows, and pays for the chest.
class UIUnlockTreasureBoxPopUpPresenter : public UIPresenter<class UIUnlockTreasureBoxPopUpView> {
 public:
  // False when the popup holds this chest's model already.
  bool SetModel(const Ptr<UIUnlockTreasureBoxPopUpModel>& value);
  const Ptr<UIUnlockTreasureBoxPopUpModel>& Model() const { return model; }
  void RequestData() override;
  void OnBuyClick();
  void OnGetClick();
  // What the player pays, with the season pass's discount.
  float Price() const;

 private:
  Ptr<UIUnlockTreasureBoxPopUpModel> model;
};

// Asks the player to pay for a locked chest.
class UIUnlockTreasureBoxPopUpView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  friend class UIUnlockTreasureBoxPopUpPresenter;
  Ptr<UIUnlockTreasureBoxPopUpPresenter> presenter;
};

}  // namespace fern
