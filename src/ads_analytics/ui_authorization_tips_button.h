#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace fern {

// The hint under a window with an advert that leads to the phone's tracking setting: the kit's <consenthint>.
class UIAuthorizationTipsButton : public platform::Component {
 public:
  // Shows the hint only where the player still has to be asked. Its button closes the named view.
  void ShowOrNot(std::string_view owningViewName = {});
  void Hide();
  // The view that its button closes; empty for none.
  const std::string& OwningViewName() const { return m_owningViewName; }

 protected:
  void Start() override;

 private:
  void OnGoClick();

  std::string m_owningViewName;
};

}  // namespace fern
