#pragma once

#include <map>

#include "base/delegate.h"
#include "platform/input/pointer_event.h"
#include "platform/widgets/widget.h"

namespace fern {

namespace platform {
class Text;
}

// Makes the links of a rich text tappable: the owner says what each link, by its index, does.
class SuperLinkPointer : public platform::Widget, public platform::IClickHandler {
 public:
  void OnPointerClick(platform::PointerEvent& pointer) override;
  bool CatchesHits() const override { return true; }

  const Ref<platform::Text>& text() const { return m_text; }
  std::map<int, Action<>> m_callbackDic;  // by the link's index in the text

 private:
  void Awake() override;

  Ref<platform::Text> m_text;
};

}  // namespace fern
