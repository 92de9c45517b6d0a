#pragma once

#include "platform/scene/component.h"

namespace fern {

namespace platform {
class Text;
}

// The tip that some pack windows carry under their goods, in the current language each time it shows.
class UIPackTipsPart : public platform::Component {
 public:
  static constexpr char TipsKey[] = "礼包部落之力提示文字";

  void Describe(platform::Fields& fields) override;
  void Start() override;
  void OnEnable() override;
  void SetTips();

  Ref<platform::Text> m_text;
};

}  // namespace fern
