/*
 * Runs debug commands picked from a dropdown and appends their results to a text area. Choosing an
 * entry stamps it with the current time, restores its last argument line and sorts the list again,
 * which brings recent commands to the top. Search and clear rebuild the list from the config
 * through the same ShowEntries step, while run and help act on the entry that Selected finds.
 * Times and argument lines live in the preferences, keyed by command.
 */
#include "debug/views/ui_test_console.h"

#include <algorithm>

#include "platform/app/clock.h"
#include "platform/app/preferences.h"
#include "platform/widgets/dropdown.h"
#include "platform/widgets/text.h"
#include "platform/widgets/text_field.h"

namespace fern::console {

namespace {

using platform::Preferences;

std::string TimeKey(std::string_view label) {
  return std::string(UITestConsole::PLAYER_PREFS_PREFIX) + std::string(label);
}
std::string ParamsKey(std::string_view label) {
  return std::string(UITestConsole::PLAYER_PREFS_PARAMS) + std::string(label);
}

// The characters of a text, each as the bytes that spell it.
std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> characters;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte of a UTF-8 sequence gives its length: 0xE4, which opens 中, lies below 0xF0 and
    // so means three bytes. At the end of the text substr clips a sequence that is cut short.
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    characters.emplace_back(text.substr(at, length));
    at += length;
  }
  return characters;
}

}  // namespace

UITestConsole::UITestConsole(const Ref<Node>& root) : UIElement(root) {
  searchKey = Get<platform::TextField>("SearchInput");
  command = Get<platform::Dropdown>("Dropdown");
  parameters = Get<platform::TextField>("ConsoleInput");
  description = Get<platform::Text>("Scroll View/Viewport/Description");
  OnClick("ClearButton_Search", {this, &UITestConsole::OnClickSearchClear});
  OnClick("SearchButton", {this, &UITestConsole::OnClickSearch});
  OnClick("Button", {this, &UITestConsole::OnClickRun});
  OnClick("Clear", {this, &UITestConsole::OnClickClear});
  OnClick("Close", {this, &UITestConsole::OnClickClose});
  OnClick("Help", {this, &UITestConsole::OnClickHelp});
  // The list is filled before the listener is added, so this first sort stamps no entry. The
  // direct call to OnCommandChange below then loads the arguments of the entry selected.
  ShowEntries(config.GetOptionData());
  command->onValueChanged.Add({this, &UITestConsole::OnCommandChange});
  OnCommandChange(command->Value());
}

int UITestConsole::time() { return static_cast<int>(platform::Clock::UnixMilliseconds() / 1000); }

const std::vector<std::string>& UITestConsole::Entries() const { return command->Options(); }

bool UITestConsole::Comparision(const std::string& first, const std::string& second) const {
  const int firstTime = Preferences::GetInt(TimeKey(first));
  const int secondTime = Preferences::GetInt(TimeKey(second));
  // The larger stamp sorts first: 200 goes ahead of 100. Equal stamps fall to the type number, 0
  // for a label without a row, and then to the label, so different labels never tie.
  if (firstTime != secondTime) return firstTime > secondTime;
  const auto type = [this](const std::string& label) {
    const std::optional<ConsoleCommand> row = config.GetCommand(label);
    return row ? static_cast<int>(row->type) : 0;
  };
  if (type(first) != type(second)) return type(first) < type(second);
  return first < second;
}

void UITestConsole::ShowEntries(std::vector<std::string> labels) {
  std::ranges::sort(labels, [this](const std::string& a, const std::string& b) { return Comparision(a, b); });
  command->SetOptions(std::move(labels));
  // As a tap on the first entry would: a change of position runs the selection step again.
  command->SetValue(0);
}

std::optional<ConsoleCommand> UITestConsole::Selected() const {
  const std::vector<std::string>& entries = command->Options();
  // A search without a match leaves the list empty, and then there is no entry to index.
  if (entries.empty()) return std::nullopt;
  return config.GetCommand(entries[command->Value()]);
}

void UITestConsole::OnCommandChange(int position) {
  parameters->SetText("");
  const std::vector<std::string>& entries = command->Options();
  if (position < 0 || position >= static_cast<int>(entries.size())) return;
  const std::optional<ConsoleCommand> row = config.GetCommand(entries[position]);
  if (!row) return;
  if (parameters->Placeholder()) parameters->Placeholder()->SetText(row->paramDesc);
  // The stamp is written before ShowEntries sorts, since Comparision reads it back from the
  // preferences.
  Preferences::SetInt(TimeKey(row->name), time());
  parameters->SetText(Preferences::GetString(ParamsKey(row->name)));
  // The labels are copied because `entries` refers to the dropdown's own options, which
  // ShowEntries replaces.
  ShowEntries(std::vector<std::string>(entries));
}

void UITestConsole::OnClickRun() {
  const std::optional<ConsoleCommand> row = Selected();
  if (!row) return;
  const std::string line = parameters->GetText();
  const std::optional<std::string> result = dispther.Dispatch(*row, line);
  // Without a result nothing is printed, the argument line is not stored and the window stays
  // open.
  if (!result) return;
  Print(*result);
  Preferences::SetString(ParamsKey(row->name), line);
  // This type of command puts the window away after it has run. The line is stored first, so the
  // save in OnClickClose includes it.
  if (row->type == CommandType::合成与掉落测试) OnClickClose();
}

void UITestConsole::Print(std::string_view text) {
  description->SetText(std::string(description->GetText()) + std::string(text) + "\n");
}

void UITestConsole::OnClickHelp() {
  const std::optional<ConsoleCommand> row = Selected();
  if (!row) return;
  const auto help = config.helps.find(row->type);
  // A type without a help text falls back to the command's name and its parameter description.
  Print(help != config.helps.end() ? help->second : row->name + " : " + row->paramDesc);
}

void UITestConsole::OnClickClear() { description->SetText(""); }

void UITestConsole::OnClickClose() {
  Root()->SetActive(false);
  Preferences::Save();
}

void UITestConsole::OnClickSearch() {
  const std::string key = searchKey->GetText();
  if (key.empty()) return;
  const std::vector<std::string> wanted = Characters(key);
  std::vector<std::string> kept;
  for (const std::string& label : config.GetOptionData()) {
    // One shared character is enough: the key "ab" keeps labels that hold an "a" or a "b", in
    // matching case. The scan starts from the config's full list, so a second search does not
    // narrow the first.
    if (std::ranges::any_of(wanted, [&](const std::string& c) { return label.find(c) != std::string::npos; })) {
      kept.push_back(label);
    }
  }
  ShowEntries(std::move(kept));
}

void UITestConsole::OnClickSearchClear() {
  searchKey->SetText("");
  ShowEntries(config.GetOptionData());
}

}  // namespace fern::console
