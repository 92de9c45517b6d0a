#pragma once

#include <string>

#include "base/geometry.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_element.h"
#include "ui/core/ui_model.h"

namespace fern {

class PassBundle;
class UIArrowControl;
class UIPassGateView;
class UIPassPreView;
class UIPassPayView;
class UIPassPaySuccessView;
class UIPassGiftView;
class SpineUIController;

// The open argument of the pass windows, which carries nothing.
class UIPassModel : public UIModel {};

// What the gift window offers a pack against: the season, and the tribe power the player has and needs.
class UIPassGiftModel : public UIModel {
 public:
  int passId = -1;
  int curPower = 0;
  int needPower = 0;
};

class UIPassGatePresenter : public UIPresenter<UIPassGateView> {};

// The pass's button on the new homeland's main screen: the time left of the season's phase, a red dot while a reward
// waits, and a blinking arrow until it is first tapped in a season. It opens the announcement before the season and
// the pass window while it runs.
class UIPassGateView : public UIBaseView {
 public:
  class PassGate : public UIElement {
   public:
    PassGate(const Ref<Node>& node, const Ptr<PassBundle>& bundle);
    void Refresh(bool force);
    void OnClick();
    void SetArrowEnable(bool enable);
    void Release();

    Ptr<PassBundle> passBundle;
    Ref<Node> btn;
    Ref<Node> redPoint;
    Ref<Node> infoText;
    bool arrowEnable = false;
    int arrowTimeCount = 0;
    Ref<UIArrowControl> arrowControl;
  };

  // Where completed pass tasks fly to.
  Vec3 GetPosition() const;
  void UpdateGatePrefab();
  const Ptr<PassGate>& Gate() const { return passGate; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void Update(float deltaTime) override;
  void OnHide() override;

 private:
  void CheckPass();

  Ptr<UIPassGatePresenter> presenter;
  Ref<Node> content;
  Ptr<PassGate> passGate;
};

class UIPassPrePresenter : public UIPresenter<UIPassPreView> {};

// The season's announcement: its name, what it brings and the time until it starts.
class UIPassPreView : public UIBaseView {
 public:
  class PassPre : public UIElement {
   public:
    PassPre(const Ref<Node>& node, const Ptr<PassBundle>& bundle);
    void Init();
    void Refresh(bool force);
    void Release();

    Ptr<PassBundle> passBundle;
    Ref<Node> codeControl;
  };

  void UpdatePrePrefab();

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void Update(float deltaTime) override;
  void OnHide() override;

 private:
  Ptr<UIPassPrePresenter> presenter;
  Ref<Node> content;
  Ptr<PassPre> passPre;
};

// Offers the season's better track for money, and answers the buttons of other screens that offer it.
class UIPassPayPresenter : public UIPresenter<UIPassPayView> {
 public:
  void AttachView(UIBaseView& view) override;
  void DetachView(UIBaseView& view) override;
  void RequestData() override;
  void OnBuy();
  void OnReceiveClickGetBtnMsg(const Action<>& callback);

  int m_PassID = -1;
};

class UIPassPayView : public UIBaseView {
 public:
 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void Update(float deltaTime) override;
  void RefreshLocalization() override;

 private:
  friend class UIPassPayPresenter;
  // The time the season still runs, under the offer, so that nobody buys a pass unaware that it ends soon.
  void RefreshSeasonEnd();

  Ptr<UIPassPayPresenter> m_presenter;
  std::string m_lastAssetName;
  int64_t m_shownLeftTime = -1;
};

class UIPassPaySuccessPresenter : public UIPresenter<UIPassPaySuccessView> {};

// Thanks the player for the better track, with the season's character.
class UIPassPaySuccessView : public UIBaseView {
 protected:
  void OnCtor() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void RefreshLocalization() override;

 private:
  Ptr<UIPassPaySuccessPresenter> m_presenter;
  Ptr<SpineUIController> spine;
};

class UIPassGiftPresenter : public UIPresenter<UIPassGiftView> {};

// Offers a pack of the system shop, chosen by how much tribe power the player lacks.
class UIPassGiftView : public UIBaseView {
 public:
  int SystemId() const { return systemId; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void RefreshLocalization() override;

 private:
  void OnBuy();

  Ptr<UIPassGiftPresenter> presenter;
  Ptr<SpineUIController> spine;
  int systemId = -1;
};

}  // namespace fern
