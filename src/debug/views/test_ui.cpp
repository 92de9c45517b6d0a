#include "debug/views/test_ui.h"

#include "debug/views/ui_test_console.h"
#include "platform/scene/node.h"

namespace fern {

TestUI::TestUI() = default;
TestUI::~TestUI() = default;

void TestUI::OnLoaded() {
  console = std::make_unique<console::UITestConsole>(Child("Panel/Console"));
  OnClick("Panel/TestBtn", {this, &TestUI::OnClickOpen});
  console->Root()->SetActive(false);
}

void TestUI::OnClickOpen() {
  const Ref<Node>& window = console->Root();
  window->SetActive(!window->ActiveSelf());
}

}  // namespace fern
