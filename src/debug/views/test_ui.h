#pragma once

#include <memory>

#include "ui/core/ui_base_view.h"

namespace fern {

namespace console {
class UITestConsole;
}

// The developer console's host: a small button in a corner that shows and hides the console's window. It is opened
// at start when the console is switched on, and nothing closes it.
class TestUI : public UIBaseView {
 public:
  TestUI();
  ~TestUI() override;

  void OnClickOpen();
  console::UITestConsole* Console() const { return console.get(); }

 protected:
  void OnLoaded() override;

 private:
  std::unique_ptr<console::UITestConsole> console;
};

}  // namespace fern
