#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/ordered_map.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_model.h"
#include "ui/popups/ui_pop_up_base_model.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"

namespace fern {

namespace platform {
class ClipPlayer;
}

class BaseSprite;
class UIDetailsBarView;

// Explains a creature's population.
class UIDetailBarPopulationPopUpModel : public UIPopUpBaseModel {
 public:
  UIDetailBarPopulationPopUpModel() : UIPopUpBaseModel(fern::PopUpType::DetailBarPopulationPopUp) {}

  int ID = 0;
  int PopulationValue = 0;
  std::string Name;
};

// What the details bar says of the chosen sprite.
class UIDetailsModelData : public UIModel {
 public:
  enum class DetailBarType { CLOSE = 0, DEFAULT, ARTICLE, ALTAR, PERSON, MONSTER, HERO, BUBBLE_INTERACTIVE };
  enum class OperationType { NONE = -100, NOWAY = -2, DESTROY = -1, SOLD = 0, OPEN = 1, UPDATE = 2 };

  void Reset() { *this = UIDetailsModelData(); }

  int ID = 0;
  DetailBarType Type = DetailBarType::DEFAULT;
  std::string Icon;
  std::string LevelName;
  std::string Name;
  int64_t FunctionType = 0;
  std::string Description;
  OperationType operationType = OperationType::NONE;
  int PriceType = 0;
  int Price = 0;
  int PopulationValue = 0;
  int CurrentSP = 0;
  int TotleSP = 0;
  bool isAutoOpenBar = false;
  std::string heroBuffSpriteName;
  bool heroSpUnLimitUp = false;
  int quality = 0;
  bool needConfirmSellOperation = false;
};

// Fills the bar from the sprite that the player chooses on the map, and carries out its buttons.
class UIDetailsBarPresenter : public UIPresenter<UIDetailsBarView> {
 public:
  using DetailBarType = UIDetailsModelData::DetailBarType;
  using OperationType = UIDetailsModelData::OperationType;

  void AttachView(UIBaseView& view) override;
  void DetachView(UIBaseView& view) override;
  void SetCurrentLevelID(const std::string& levelId);
  void OnChooseSpriteCB(Ptr<BaseSprite> sprite) { ChooseSpriteCallback(sprite, true); }
  void ChooseSpriteCallback(const Ptr<BaseSprite>& sprite, bool realChoose);
  void ReleaseSpriteCallback();
  void SpriteDeadCallback(int spriteId);
  void OnCreatureSPValueChanged(int spriteId, int currentSP);
  void OnSellBtnClickFunc();
  void OnDestroyBtnClickFunc();
  void OnOpenBtnClickFunc();
  void OnUpdateBtnClickFunc();
  void OnIllustratedBookBtnClickFunc();
  void OnPopulationBtnClickFunc();
  void ConfirmSellPopUp();
  void NotifyBI(int id, bool isSell);
  static bool HasFunction(int64_t articleFunctionType, int64_t functionType) {
    return (articleFunctionType & functionType) == functionType;
  }
  void OnRefreshLocalization();

  int TargetSprite_TableID = -1;
  int TargetSprite_UniqueID = -1;
  int64_t TargetSprite_SpriteType = 0;
  std::string m_currentLevelID;
  int CurrentLevelType = 0;
  std::string TargetSpriteName;
  UIDetailsModelData TargetDetailsModelData;
  Ref<BaseSprite> TargetSprite;

 private:
  void FillArticle(const BaseSprite& sprite, int tableId, bool isCloud, bool realChoose);
  void FillCreature(const BaseSprite& sprite, DetailBarType type);
  void Sell();
  void DestroyChosen();
  void AskFirst(UIPureTextPopUpModel::SubType question, void (UIDetailsBarPresenter::*onYes)());

  DetailBarType m_detailBarType = DetailBarType::DEFAULT;
  int m_currentSellPeiceType = 0;
  int m_currentSellPrice = 0;
  UIDetailsModelData m_currentCreatureData;
  OrderedMap<std::string, std::string> m_parameter;
  Subscriptions whilePerson;  // the chosen person's stamina
};

// The foldable bar of the map screen that describes the chosen sprite and offers one action on it.
class UIDetailsBarView : public UIBaseView {
 public:
  using DetailBarType = UIDetailsModelData::DetailBarType;
  using OperationType = UIDetailsModelData::OperationType;

  // The name line's colour by quality, and the action points' colour above their maximum.
  static constexpr std::string_view LV_NAME_COLOR_DEFAULT = "FEFBDA";
  static constexpr std::string_view LV_NAME_COLOR_QUALITY_1 = "70A939";
  static constexpr std::string_view LV_NAME_COLOR_QUALITY_2 = "47A5AD";
  static constexpr std::string_view LV_NAME_COLOR_QUALITY_3 = "BB60EC";
  static constexpr std::string_view LV_NAME_COLOR_QUALITY_4 = "D17A29";
  static constexpr std::string_view LV_NAME_COLOR_QUALITY_5 = "F787BC";
  static constexpr std::string_view m_SpOverflowColor = "F09838";

  void RefreshLocalization() override;
  void ShowData(const Ptr<IUIModel>& args) override;
  void Show(const UIDetailsModelData& data);
  void SwitchContent(DetailBarType type) const;
  void SetButtonShowOrHide(OperationType operation) const;
  // Unfolds or folds the bar; the button waits for the clip to end.
  void OnFlexBtnClickFunc();
  void PlayUnfoldAnimation();
  void PlayCLoseAniamtion();
  // Points the arrow down when open, up when folded, turning over the given seconds.
  void ShowArrowRotation(bool isOpen, float time) const;
  void SetLevelName(const std::string& text, int quality) const;
  void SetDesc(DetailBarType type, const std::string& text) const;
  void SetSPValue(int current, int total) const;
  void SetHeroSPValue(bool unlimited, int current, int total) const;
  void ShowFunctionIcon(int64_t functions) const;
  void ShowHeroSkillIcon(const std::string& picture) const;
  void SetPriceText(int priceType, int price) const;
  void SetShowContent(bool isSelected, bool isClose) const;
  bool IsInChain(int tableId) const;
  void ExchangeDoublelineSizeDelta() const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  // Out of sight while a popup darkens the map: its words would read through the popup's own.
  void Update(float deltaTime) override;

 private:
  void HideButtons() const;
  void PlayFoldClip(std::string_view clip, bool isOpen);
  void OnFoldClipDone(const std::string& clip);
  // Without a clip, as every opening of the view starts.
  void FoldAtOnce();

  Ptr<UIDetailsBarPresenter> m_presenter;
  Ref<platform::ClipPlayer> m_aniView;
  bool m_isOpen = false;
  UIDetailsModelData m_data;
  bool hasData = false;
};

}  // namespace fern
