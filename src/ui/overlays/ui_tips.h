#pragma once

#include <deque>
#include <string_view>

#include "platform/scene/component.h"

namespace fern {

// Toasts, copied from the child "Bg": each stays a while, then rises through the node's height and fades.
class UITips : public platform::Component {
 public:
  // Sends the toast that is staying on its way.
  void AddTips(std::string_view text);
  void CleanTips();

  float StayTime = 1;

 private:
  // A toast's object, with the stay that it was made with; it keeps that when it is used again.
  struct Made {
    Ref<platform::Node> go;
    float stayTime = 1;  // seconds
  };
  struct Tip {
    Made made;
    float stayLeft = 0;  // seconds
    float risen = 0;     // from 0 to 1
  };

  void Update() override;
  void Show(const Tip& tip) const;
  void Recycle(const Tip& tip);

  std::deque<Tip> tips;     // oldest first
  std::deque<Made> unused;  // the oldest is used first
};

}  // namespace fern
