/*
 * Declares the windows for new recipes and for the promoted skin, each a view that makes its own
 * presenter in OnCtor and holds the model of its current opening from OnOpen on.
 */
#pragma once

#include <array>
#include <string>

#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class SpineUIController;
class UINewClothModel;
class UINewClothView;
class UINewRecipeModel;
class UINewRecipeView;
struct SkinInfo;

// The presenters add nothing of their own; each ties a presenter type to its view.
class UINewRecipePresenter : public UIPresenter<UINewRecipeView> {};
class UINewClothPresenter : public UIPresenter<UINewClothView> {};

// Hails up to two recipes that the last home level unlocked, the second popping in 0.8 s after the first.
class UINewRecipeView : public UIBaseView {
 protected:
  void OnCtor() override { presenter = MakePresenter<UINewRecipePresenter>(); }
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnOpenAnimationDone() override;
  void Update(float deltaTime) override;
  void OnHide() override;

 private:
  void Refresh(const UINewRecipeModel& model);
  void PlayEntry(int slot) const;

  Ptr<UINewRecipePresenter> presenter;
  // Null when OnOpen was given a model of another type.
  Ptr<UINewRecipeModel> args;
  // Clones that live from OnOpen to OnHide.
  std::array<Ref<platform::Node>, 2> recipes;
  // Seconds since the first entry played, counted while playNextAnimation is set.
  float delatAnimationTime = 0;
  // Set while the second entry is still to come.
  bool playNextAnimation = false;
};

// Offers the promoted outfit on its customer, for diamonds.
class UINewClothView : public UIBaseView {
 protected:
  void OnCtor() override { presenter = MakePresenter<UINewClothPresenter>(); }
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  void Refresh(const SkinInfo& skin);
  void OnClickBuy();

  Ptr<UINewClothPresenter> presenter;
  Ptr<UINewClothModel> args;
  Ptr<SpineUIController> spineUIController;
  // The skeleton last shown; Refresh clears it so that ShowSkinSkeleton builds it again.
  std::string lastSpineRes;
};

}  // namespace fern
