#pragma once

#include <memory>

#include "ui/core/ui_base_view.h"

namespace fern {

namespace console {
class TestDrop;
class TestHarness;
class UITestConsole;
}  // namespace console

// The developer console's host: a small button in a corner that shows and hides the console's window. It is opened
// at start when the console is switched on, and nothing closes it. It also carries the tile inspector, and the harness
// chosen in the window, whose keys work while the window is put away.
class TestUI : public UIBaseView {
 public:
  TestUI();
  ~TestUI() override;

  void OnClickOpen();
  console::UITestConsole* Console() const { return console.get(); }
  console::TestDrop* Inspector() const { return inspector.get(); }
  console::TestHarness* Harness() const { return harness.get(); }

  // The harness of this place in the window's list; the first place is none.
  void OnHarnessChange(int position);

 protected:
  void OnLoaded() override;
  void Update(float deltaTime) override;

 private:
  std::unique_ptr<console::UITestConsole> console;
  std::unique_ptr<console::TestDrop> inspector;
  std::unique_ptr<console::TestHarness> harness;
};

}  // namespace fern
