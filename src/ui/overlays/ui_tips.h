#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "platform/scene/component.h"

namespace fern {

// Toasts, copied from the child "Bg": each stays a while, then rises through the node's height and fades. While it
// stays, a toast stands clear of the words and buttons of the screens under it, as low as it can: it rises from there.
// A rising toast that would come over those words or buttons, or over a newer toast, is gone from then on: it is not
// drawn for the rest of its rise, which keeps its time.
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
    float stayLeft = 0;        // seconds
    float risen = 0;           // from 0 to 1
    float lift = 0;            // how far above the node's foot it stands clear, in the node's units
    bool clearAtRise = false;  // whether it stood clear when it began to rise
    bool gone = false;         // not drawn for the rest of its rise
  };

  void Update() override;
  void Show(const Tip& tip) const;
  void StandClear(Tip& tip) const;
  void RiseClear(Tip& tip, size_t index, bool began) const;
  void Recycle(const Tip& tip);

  std::deque<Tip> tips;         // oldest first
  std::deque<Made> unused;      // the oldest is used first
  std::optional<float> widest;  // the template's widest line of words
  bool widestRead = false;
};

}  // namespace fern
