#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"

namespace fern {

enum class PayType;

namespace platform {
class Image;
class Material;
class Node;
class Row;
class Column;
class Text;
}  // namespace platform

// The price button of shops, packs and popups: the kit's <buybutton>. Its colour and icon follow the currency.
class UIBuyButton : public platform::Component {
 public:
  // Crosses the shown price out and puts another beside it.
  struct DisuseData_DFPT {
    bool exitDisusePrice = false;
    PayType newPayType = {};
    float newPrice = 0;
  };

  // An old price above 0 shows over the current one. The same type and prices again change nothing.
  void SetButton(PayType payType, float price, float disusePrice = -1,
                 const std::optional<DisuseData_DFPT>& disuse = std::nullopt);
  // False greys the button, which still takes taps.
  void SetButtonDisableShowing(bool enable);
  void SetHorizontalLayOutSpacing(float spacing);
  // A released button is not set again.
  void Release();

 protected:
  void Start() override;

 private:
  using Part = Ref<platform::Node>;

  void Init();
  void RefreshFreeText();
  void SetCount(float price, float disusePrice);
  void ShowReplacement(const DisuseData_DFPT& disuse);

  // The parts of the template, found once. Any may be missing.
  Part m_goBg_Green;
  Part m_goBg_Yellow;
  Part m_goBg_Purple;
  Part m_goIcon_Gold;
  Part m_goIcon_Ore;
  Part m_goIcon_Diamond;
  Part m_goIcon_Gold_Heroic;
  Part m_rectTransLayout_V;
  Ref<platform::Text> m_textCount;
  Ref<platform::Text> m_textCountUp;
  Ref<platform::Text> m_textRealMonty;
  Ref<platform::Text> m_textFree;
  Ref<platform::Row> m_layout;
  Ref<platform::Column> m_layout_V;
  Part m_goImgDeleteLine_DFPT;
  Part m_goPriceNow_DFPT;
  Part m_goIcon_Gold_DFPT;
  Part m_goIcon_Ore_DFPT;
  Part m_goIcon_Diamond_DFPT;
  Part m_goIcon_Gold_Heroic_DFPT;
  Ref<platform::Text> m_textCount_DFPT;

  // The green, yellow and purple backgrounds, with the materials that they had when found.
  std::vector<Ref<platform::Image>> m_bgImages;
  std::vector<Ptr<platform::Material>> m_defaultMaterials;
  Ptr<platform::Material> m_matDisable;

  PayType m_lastSetPayType = {};
  float m_lastSetPrice_float = -1;
  float m_lastSetDisusePrice_float = -1;
  bool m_initialized = false;
  bool released = false;
};

}  // namespace fern
