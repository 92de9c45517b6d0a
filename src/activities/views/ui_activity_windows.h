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
