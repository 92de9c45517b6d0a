#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "pass/pass_config.h"
#include "platform/text/text_style.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_element.h"

namespace fern {

class PassBundle;
class PassData;
class ScrollDrag;
class SpineUIController;
class TaskModel;
class UIPassStartView;

namespace platform {
class ScrollView;
}

class UIPassStartPresenter : public UIPresenter<UIPassStartView> {};

// The window of a running season: the reward track with a free and a better row for each level, the daily stamina and
// the final prize at its ends, the daily and weekly pass tasks, the page of the better track's benefits, extra levels
// for diamonds, and the way to the better track's purchase. It keeps nothing of its own: it shows the current season
// of the pass and hands every action to it.
class UIPassStartView : public UIBaseView {
 public:
  class PassStart;

  // One cell of a level: its free or its better reward.
  class Reward : public UIElement {
   public:
    Reward(PassStart& owner, const Ref<Node>& node, int index, bool isVip, const Ref<platform::ScrollView>& scroll);
    virtual ~Reward() = default;
    virtual void Init(PassRewardType type, int id, int number);
    virtual void Refresh(const PassData& data, const PassPointItem& row);

    bool isVip = false;

   private:
    PassStart& owner;
    int index = 0;
    Ref<ScrollDrag> drag;
  };

  // One level of the track.
  class UIRewardItem : public UIElement {
   public:
    UIRewardItem(PassStart& owner, const Ref<Node>& node, int index, const Ref<platform::ScrollView>& scroll);
    void Init(const PassPointItem& row);
    void Refresh(const PassData& data, const PassPointItem& row);

    int index = 0;
    Ptr<Reward> freeReward;
    Ptr<Reward> vipReward;
  };

  // One offer of the level purchase page.
  class UIBuyLevel : public UIElement {
   public:
    UIBuyLevel(PassStart& owner, const Ref<Node>& node, int count);
    void Refresh(const PassInfo& info, int level);
    // The first so many reward cells, two for each level bought.
    void ShowCells(int shown) const;

    int count = 0;
  };

  // A daily or a weekly task row.
  class UITaskItem : public UIElement {
   public:
    UITaskItem(PassStart& owner, const Ref<Node>& node, bool weekly, const Ref<platform::ScrollView>& scroll);
    void Refresh(const TaskModel& record, const PassTaskInfo& task);

    std::string taskId;
    bool weekly = false;

   private:
    Ref<ScrollDrag> drag;
  };

  // The season's content, built from its template.
  class PassStart : public UIElement {
   public:
    static constexpr Color TITLE_ON{1, 1, 1, 1};
    static constexpr Color TITLE_OFF{0.35686275f, 0.08627451f, 0.49803922f, 1};
    static constexpr int DAY_TASK_COUNT = 3;
    static constexpr int WEEK_TASK_COUNT = 8;
    static constexpr int FARE_COUNT = 6;

    PassStart(const Ref<Node>& node, UIPassStartView& view);
    void Init(const Ptr<PassBundle>& bundle);
    void Refresh(bool forceRefresh);
    void RefreshLocalization();
    void Clean();

    void OnRewardBtnClick();
    void OnTaskBtnClick();
    void OnFareBtnClick();
    void SwitchToBuyLevel();
    void SwitchToNormal();
    void OnReceiveClick(int index, bool isVip, Vec3 position);
    void OnGetPowerClick();
    void OnGetFinalRewardClick();
    void OnGetVipClick();
    void OnBuyLevelClick(int n);
    void OnTaskClick(const std::string& taskId, const Ref<Node>& anchor);
    void OnTaskGoClick(const std::string& taskId);
    void OnClosePanel();
    void OnShowFinal();

    const Ptr<PassBundle>& Bundle() const { return passBundle; }

   private:
    void ShowPage(std::string_view page);
    // The tab's label in its colour, outlined dark on the selected tab and light on the others.
    void ColourTab(std::string_view name, bool on);
    void RefreshTasks();
    void RefreshFinalDisplay(const PassInfo& info);

    UIPassStartView& view;
    Ptr<PassBundle> passBundle;
    std::vector<Ptr<UIRewardItem>> rewardItems;
    std::vector<Ptr<UITaskItem>> dayTasks;
    std::vector<Ptr<UITaskItem>> weekTasks;
    std::array<Ptr<UIBuyLevel>, 3> levels;
    bool firstScroll = true;
    std::optional<platform::Underlay> tabOutline;  // as the template gives it
    std::string lastSpineRes;
    Ptr<SpineUIController> spineUIController;
    Ref<platform::ScrollView> trackScroll;
  };

  const Ptr<PassStart>& Content() const { return passStart; }
  void UpdateStartPrefab();

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;
  void Update(float deltaTime) override;

 private:
  Ptr<UIPassStartPresenter> presenter;
  Ref<Node> content;
  Ptr<PassStart> passStart;
};

}  // namespace fern
