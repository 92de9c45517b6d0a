#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/delegate.h"
#include "hud/core/progress_args.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class HeroConfig;
class HeroInfoData;
class HeroItemData;
class ReceiptItemData;
class ReceiptInfoData;
class SpineUIController;
class UIHeroView;
struct ReceiptInfo;
namespace platform {
class ParticleSystem;
}

class UIHeroPresenter : public UIPresenter<UIHeroView> {};

// The hero panel: the heroes of the open map along the top, the chosen one's figure, and two pages, its details
// (stamina, what it likes to collect, its skill and buff, its level) and its skins. Over it lies the upgrade panel,
// with the receipts that the hero's altar asks for or the altar's upgrade under way. The details bar of an altar
// opens it at that altar's hero (a UIHeroModel); without a model it opens at the first hero.
class UIHeroView : public UIBaseView {
 public:
  enum class PanelType { DETAILS = 0, SKIN = 1 };

  // The chosen hero's altar.
  struct UIHeroParam {
    int instanceId = 0;
    std::string tableId;
    int spriteId = -1;
    int groupId = -1;
    bool levelMax = true;
  };

  UIHeroView();
  ~UIHeroView() override;

  // For tests.
  const UIHeroParam& HeroParam() const { return heroParam; }
  const Ptr<ReceiptItemData>& Receipts() const { return receiptItemData; }
  // Diamonds to finish the altar's upgrade under way at once.
  int UpgradePrice() const { return upgradePA.price; }
  // What the player has of a receipt to hand in: of an article, those on the map that may be handed in.
  int GetHasCount(const ReceiptInfo& receipt) const;

  // The controls.
  void OnClickPotrait(int heroType);
  void OnChangePanel(PanelType type);
  void OnClickFreeBtn();
  void OnClickBuyBtn();
  void OnChangeCollect(int slot, int tendency);
  void OnChangeSkin(int index);
  void OnClickUseSkinBtn();
  void OnClickGainSkinBtn();
  void OnShowUpgrade();
  void OnHideUpgrade();
  void OnCommit(const ReceiptInfo& receipt, const Ptr<ReceiptInfoData>& record, bool checkLevelUp, bool closeView);
  void OnCommitAll();
  void OnClickUpgradeHero();
  void OnClickAdHero();

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void Update(float deltaTime) override;

 private:
  class Portrait;
  class CollectButton;
  class SkinItem;
  class ReceiptItem;

  // Opening.
  bool HandleModel(const Ptr<IUIModel>& args);
  void RefreshHeroIndex(int index);
  void SetAltar(int tableId, int spriteId, int instanceId);
  void RefreshData();
  void RefreshUI();

  // The parts.
  void RefreshPortraits();
  void RefreshDetails();
  void RefreshSkill();
  void RefreshSkin();
  void RefreshDisplay();
  void RefreshUpgrade();
  void RefreshReceipt();
  void RefreshUpgrading();
  void RefreshAd();
  void CloseView();
  bool CanCommit(const ReceiptInfo& receipt, const ReceiptInfoData& record) const;
  void UseCount(int count, const ReceiptInfo& receipt);
  void SendHeroBI(int cost) const;
  int CreatureId() const;

  Ptr<UIHeroPresenter> presenter;
  Ptr<ReceiptItemData> receiptItemData;
  Ptr<HeroInfoData> heroInfoData;
  int heroIndex = 0;
  UIHeroParam heroParam;
  const HeroConfig* heroConfig = nullptr;
  Ptr<HeroItemData> heroData;
  std::vector<Ptr<HeroItemData>> heroDatas;
  int64_t state = 0;
  ProgressArgs upgradePA;
  Action<std::string> upgradeCRN;
  float buffTime = 0;
  float buffMaxTime = 0;
  std::string buffLeftCount;
  bool showMore = false;
  int skinIndex = 0;
  bool initPortrait = false;
  std::string lastSpineRes;
  std::vector<Ptr<Portrait>> uiPortraits;
  std::vector<Ptr<CollectButton>> collectBtns;
  std::vector<Ptr<SkinItem>> uiSkins;
  std::vector<Ptr<ReceiptItem>> uiReceipts;
  std::vector<int> receiptOrder;  // the receipt ids of the altar's group, in table order
  Ptr<SpineUIController> spineUIController;
};

}  // namespace fern
