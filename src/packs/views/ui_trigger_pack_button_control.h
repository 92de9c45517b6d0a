#pragma once

#include "core/bus/subscriptions.h"
#include "packs/views/ui_system_shop_button_base_control.h"

namespace fern {

struct UISystemShopTableData;

// The button of one of the trigger packs that show on this map, by its place in the list: the pack's icon and how
// long it still shows. A pack that begins showing in its place opens at once.
class UITriggerPackButtonControl : public UISystemShopButtonBaseControl {
 public:
  // Which of the showing packs: 0, 1 or 2.
  int Index = 0;

  void Init(const Ref<platform::Node>& gameobject, const std::string& buttonBelongsView) override;
  void Release() override;
  void OnPanelOpen() override;
  void OnPanelHide() override;
  void OnClick();

  void Refresh();
  int PackID() const { return m_packID; }

 protected:
  void RegisterListener() override;
  void UnregisterListener() override;

 private:
  bool RefreshIcon();
  void TimerCallback(int packId, int seconds);
  void ShowPackCallback(int packId);

  Ref<platform::Node> m_imgIcon;
  Ref<platform::Node> m_textTimer;
  int m_packID = 0;
  const UISystemShopTableData* m_tableData = nullptr;
  bool m_triggerInit = false;
  Subscriptions subscriptions;
};

}  // namespace fern
