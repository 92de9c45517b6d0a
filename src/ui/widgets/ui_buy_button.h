#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"

namespace fern {

enum class PayType;

namespace platform {
class Image;
class Material;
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
  void Release() { released = true; }

 protected:
  void Start() override { Init(); }

 private:
  struct Background {
    Ref<platform::Image> image;
    Ptr<platform::Material> defaultMaterial;
  };

  void Init();
  void RefreshFreeText();
  void ShowPrice(PayType payType, float price, float disusePrice);
  void ShowReplacement(const DisuseData_DFPT& disuse);

  std::vector<Background> m_bgImages;
  PayType m_lastSetPayType = {};
  float m_lastSetPrice_float = -1;
  float m_lastSetDisusePrice_float = -1;
  bool m_initialized = false;
  bool released = false;
};

}  // namespace fern
