#pragma once

#include <utility>
#include <vector>

#include "hud/core/hud_view_base.h"

namespace fern {

class HudActivityOrderConversionItem;

// A board over an order character: the articles that it wants, and how many of each the map already holds.
class HUD_MultiIconMark_Heroic : public HUDViewBase {
 public:
  static constexpr float BackGround_Height = 1.715f;

  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void RefreshLocalization() override;
  void OnClick(const Ref<Node>& go) override;
  void OnHide() override;
  void OnDestroy() override;

  static float Position(int totalCount, int index);
  static float BGWidth(int totalCount);
  static float TitleWidth(int totalCount);

 private:
  void RefreshItems();
  void HideItems();

  struct Item {
    Ptr<HudActivityOrderConversionItem> item;
    Ref<Node> go;
  };
  std::vector<Item> _itemList;
};

// Over an article whose life runs out: the time left, and a caption once it is up.
class HUD_SuperMine_CD_Heroic : public HUDViewBase {
 public:
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void RefreshLocalization() override;

  void SetTimer(float timer);

 protected:
  bool RefreshesFromModelAlone() const override { return true; }

 private:
  int m_lastTimer = -1;
};

}  // namespace fern
