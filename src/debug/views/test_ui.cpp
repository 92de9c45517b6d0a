/*
 * Builds the console window and the tile inspector when the view loads, and runs at most one test
 * harness picked from a dropdown. OnLoaded wires the buttons and fills the list, OnHarnessChange
 * swaps the harness, and Update passes on to it only while the window is hidden.
 */
#include "debug/views/test_ui.h"

#include <string>
#include <vector>

#include "debug/harnesses/test_harness.h"
#include "debug/test_drop.h"
#include "debug/views/ui_test_console.h"
#include "platform/scene/node.h"
#include "platform/widgets/dropdown.h"
#include "platform/widgets/text.h"
#include "platform/widgets/text_field.h"

namespace fern {

namespace {

constexpr char kNoHarness[] = "(no harness)";
constexpr char kTools[] = "Panel/Console/Tools/";
constexpr char kHarnesses[] = "Panel/Console/SearchRow/Harness";

}  // namespace

TestUI::TestUI() = default;
TestUI::~TestUI() = default;

void TestUI::OnLoaded() {
  console = std::make_unique<console::UITestConsole>(Child("Panel/Console"));
  OnClick("Panel/TestBtn", {this, &TestUI::OnClickOpen});
  console->Root()->SetActive(false);

  const std::string tools = kTools;
  inspector = std::make_unique<console::TestDrop>(Get<platform::Text>("Panel/TileInfo"),
                                                  Get<platform::TextField>(tools + "IdInput"));
  OnClick(tools + "DropButton", {inspector.get(), &console::TestDrop::OnClick});
  OnClick(tools + "ArticleButton", {inspector.get(), &console::TestDrop::OnArticle});

  const Ref<platform::Dropdown> harnesses = Get<platform::Dropdown>(kHarnesses);
  // The "none" entry takes position 0, so the first harness name sits at position 1 and a list
  // position indexes the options directly.
  std::vector<std::string> names{kNoHarness};
  for (const std::string& name : console::TestHarnesses::Names()) names.push_back(name);
  harnesses->SetOptions(std::move(names));
  // The value is set before the listener is added, so loading the view starts no harness.
  harnesses->SetValueSilently(0);
  harnesses->onValueChanged.Add({this, &TestUI::OnHarnessChange});
}

void TestUI::OnClickOpen() {
  const Ref<Node>& window = console->Root();
  window->SetActive(!window->ActiveSelf());
}

void TestUI::OnHarnessChange(int position) {
  const Ref<platform::Text> label = Get<platform::Text>("Panel/HarnessLabel");
  label->SetText("");
  // The old harness goes before the range check, so position 0 or one past the end leaves none
  // running.
  harness.reset();
  const std::vector<std::string>& names = Get<platform::Dropdown>(kHarnesses)->Options();
  if (position <= 0 || position >= static_cast<int>(names.size())) return;
  harness = console::TestHarnesses::Make(names[position]);
  if (!harness) return;
  // The label is handed over before Start, so it is already in place when the harness begins.
  harness->label = label;
  harness->Start();
}

void TestUI::Update(float /*deltaTime*/) {
  // Typing into the window's fields is no key for the harness.
  if (harness && !console->Root()->ActiveSelf()) harness->Update();
}

}  // namespace fern
