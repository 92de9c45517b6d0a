#pragma once

#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "merge/drops/drop_entity_data.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_element.h"

namespace fern {

class ActivityBundle;
class UIActivityModel;
class UIPointRewardModel;
class PointItem;
struct DropProbability;

// An activity window: a frame that copies the activity's own content template into "Panel/Content" when it opens and
// destroys it when it hides, so that one window serves every activity of its kind.
class UIActivityContentView : public UIBaseView {
 public:
  // Closes itself, and lets the popup queue go on when it was the queue that opened it.
  void Close() override;

 protected:
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

  // The activity's template under "Panel/Content", as a part; empty when the model or the template is missing.
  bool Fill(std::string_view templateName);
  const UIElement& Shown() const { return shown; }
  // Ends the queue's turn once, however the window goes.
  void EndProcess();
  // The window will go without ending the queue's turn: what follows it ends the turn.
  void LeaveTheTurnToWhatFollows() { processEnded = true; }

  Ptr<UIActivityModel> uiModel;
  Ptr<ActivityBundle> activityBundle;
  UIElement shown;

 private:
  bool processEnded = false;
};

class UIActivityBuffStartPresenter : public UIPresenter<UIBaseView> {};

// Introduces a running buff activity: its name, two descriptions and the time left. It lives only while the activity
// runs: opened in another phase, or on a phase change, it closes itself.
class UIActivityBuffStartView : public UIActivityContentView {
 protected:
  void OnCtor() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void Update(float deltaTime) override;

 private:
  Ptr<UIActivityBuffStartPresenter> presenter;
};

class UIActivityOrderStartPresenter : public UIPresenter<UIBaseView> {};

// The mining orders' window: the activity's point tiers, one customer's current order with what of it stands on the
// map and what it pays, the exchange, and the chains the orders draw on. Opened for newly reached tiers, it sends
// their drops to the map as shop bubbles.
class UIActivityOrderStartView : public UIActivityContentView {
 public:
  static constexpr int kNeedSlots = 2;
  static constexpr int kAwardSlots = 3;
  static constexpr int kTierSlots = 6;
  static constexpr int kChainSlots = 10;
  static constexpr int kTierDropSlots = 5;

  void Close() override;
  // Whether every article the shown order needs stands on the map in its count.
  bool CanExchange() const { return canExchange; }
  int OrderGroupId() const { return orderGroupId; }

 protected:
  void OnCtor() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void Update(float deltaTime) override;
  void OnHide() override;

 private:
  void Init();
  void ShowProgress();
  void ShowOrder();
  void ShowChains();
  void SendTierBubbles();
  void OnMainClose();
  void OnExchange();
  void OnShowReward(int dropId, const Ref<Node>& target);
  void GetDropInfo(const DropProbability& drops);
  // One slot of an article: its icon fitted in 90 × 90, and a text.
  void ShowArticle(std::string_view path, int64_t type, int id, std::string_view text) const;

  Ptr<UIActivityOrderStartPresenter> presenter;
  int orderGroupId = -1;
  bool hasRewards = false;
  bool canExchange = false;
  std::vector<DropEntityData> dropArticleIds;
  std::vector<int> tierDrops;
};

class UIActivityPrePresenter : public UIPresenter<UIBaseView> {};

// Tells that an activity is coming and counts down to its start; it closes once the activity has started.
class UIActivityPreView : public UIActivityContentView {
 protected:
  void OnCtor() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void Update(float deltaTime) override;

 private:
  Ptr<UIActivityPrePresenter> presenter;
};

class UIActivityStartPresenter : public UIPresenter<UIBaseView> {};

// A running level activity: its stages and their rewards, the player's progress and the time left, and Play, which
// reports the start to the web service and goes to the activity's map.
class UIActivityStartView : public UIActivityContentView {
 protected:
  void OnCtor() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void Update(float deltaTime) override;

 private:
  void ShowDetails(int index);
  void HideDetails();
  void OnPlay();

  Ptr<UIActivityStartPresenter> presenter;
  std::vector<Ref<Node>> rewardItems;
};

class UIActivityRewardPresenter : public UIPresenter<UIBaseView> {};

// The reward phase of a level activity: a paid make-up of the points to the next tier, then a paid draw of up to
// three reached tiers whose rewards are given once more when the player takes them. Leaving ends the reward phase.
class UIActivityRewardView : public UIBaseView {
 public:
  static constexpr int kAnimationSteps = 17;

  void Close() override;
  int RepurchasePrice() const { return repurchasePrice; }
  int BettingPrice() const { return bettingPrice; }
  bool InAnimation() const { return inAnimation; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void Update(float deltaTime) override;
  void OnHide() override;

 private:
  void InitRepurchase();
  void InitBetting();
  void RefreshBetting();
  void OnBuy();
  void OnCloseRepurchase();
  void OnBetting();
  void OnReceive();
  void OnCloseBetting();
  void CloseAndRelease();
  void BettingAnimation(float deltaTime);
  std::vector<int> RandomSelection() const;
  void ShowSelection(const std::vector<int>& chosen, bool end) const;
  void ShowTier(const UIElement& item, const PointItem& tier) const;
  static void Grant(const PointItem& tier);

  Ptr<UIActivityRewardPresenter> presenter;
  bool inProcess = false;
  Ptr<ActivityBundle> activityBundle;
  int repurchasePrice = 0;
  int targetScore = 0;
  int currentIndex = -1;
  std::vector<Ptr<PointItem>> repurchaseList;
  int bettingPrice = 0;
  std::vector<Ptr<PointItem>> bettingList;
  std::vector<Ref<Node>> rewards;
  bool inAnimation = false;
  int animationIndex = 0;
  float animationTime = 0;
  bool processEnded = false;
};

class UIActivityCasualStartPresenter : public UIPresenter<UIBaseView> {};

// A running casual activity: its stages with the free and the gold-ticket row, the progress, the gold ticket's detail
// and purchase pages, the way to the activity's map, and the landing of newly reached stage rewards as shop bubbles.
class UIActivityCasualStartView : public UIActivityContentView {
 public:
  void Close() override;
  int TargetIndex() const { return targetIndex; }

 protected:
  void OnCtor() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void Update(float deltaTime) override;
  void OnHide() override;

 private:
  static constexpr int kEveryStage = 10;

  void Init();
  void ShowStage(const UIElement& row, const PointItem* free, const PointItem* vip, const PointItem* hidden, bool isVip,
                 bool done) const;
  // Sends the reached stages' rewards as shop bubbles.
  void LandReachedStages();
  void OnMainClose();
  void OnBuyBuy();
  void OnGoTo();
  void SwitchTo(std::string_view panel) const;

  Ptr<UIActivityCasualStartPresenter> presenter;
  bool hasRewards = false;
  int targetIndex = 0;
};

class UIActivityCasualRewardPresenter : public UIPresenter<UIBaseView> {};

// The casual activity's reward phase: a make-up of the points to the next stage for diamonds, with its gold-ticket
// reward for a ticket holder, or every gold-ticket reward for one without the ticket who reached every stage.
class UIActivityCasualRewardView : public UIBaseView {
 public:
  void Close() override;
  int RepurchasePrice() const { return repurchasePrice; }
  const std::vector<Ptr<PointItem>>& Offered() const { return repurchaseList; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  void InitRepurchase();
  void OnBuy();

  Ptr<UIActivityCasualRewardPresenter> presenter;
  bool inProcess = false;
  bool hasRewards = false;
  Ptr<ActivityBundle> activityBundle;
  int targetScore = 0;
  int targetPrice = 0;
  int repurchasePrice = 0;
  std::vector<Ptr<PointItem>> repurchaseList;
  Ref<Node> rowTemplate;
};

class UIActivityTaskRewardPresenter : public UIPresenter<UIBaseView> {};

// The current activity's task award, and how many of its tasks are done towards it; the award itself is paid by the
// activity when the tenth is done.
class UIActivityTaskRewardView : public UIBaseView {
 protected:
  void OnCtor() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UIActivityTaskRewardPresenter> presenter;
  Ref<Node> shown;
};

class UIActivityCasualPointRewardPresenter : public UIPresenter<UIBaseView> {};

// The casual activity's hidden rewards of the tiers just reached; their currencies are credited as it closes.
class UIActivityCasualPointRewardView : public UIBaseView {
 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UIActivityCasualPointRewardPresenter> presenter;
  Ptr<UIPointRewardModel> args;
  Ref<Node> rowTemplate;
  std::vector<Ref<Node>> rewards;
};

}  // namespace fern
