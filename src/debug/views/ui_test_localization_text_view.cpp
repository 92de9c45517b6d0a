/*
 * Shows localized texts by id range and collects the characters each language uses into a file per
 * language. The model reads the language table and each offered language's texts once; the
 * presenter holds the chosen language and output type and answers lookups from that model. The
 * view fills its dropdowns on opening, passes button presses to the presenter, and shows the
 * results either as pooled rows or as one output text. Rows are filled over several frames by a
 * routine, and a flag keeps a second refresh from starting meanwhile.
 */
#include "debug/views/ui_test_localization_text_view.h"

#include <algorithm>

#include "base/format.h"
#include "base/parse.h"
#include "config/table_row.h"
#include "core/logger.h"
#include "platform/app/files.h"
#include "platform/app/log.h"
#include "platform/app/settings.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/widgets/dropdown.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "platform/widgets/text_field.h"

namespace fern {

namespace {

constexpr const char* kContent = "Panel/Scroll View/Viewport/Content";
constexpr int kRowsAFrame = 10;

// The characters of a text, each as the bytes that spell it, and the code point that orders it.
struct Character {
  std::string bytes;
  char32_t code = 0;
};

std::vector<Character> Characters(std::string_view text) {
  std::vector<Character> characters;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    Character c{std::string(text.substr(at, length)), lead};
    if (length > 1) {
      // The mask strips the length bits from the lead byte, and each following byte adds six bits.
      // For 中 (E4 B8 AD) the lead gives 4, then 0x138, then 0x4E2D.
      c.code = lead & (0xFF >> (length + 1));
      for (size_t i = 1; i < length && at + i < text.size(); ++i) {
        c.code = (c.code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
      }
    }
    characters.push_back(std::move(c));
    at += length;
  }
  return characters;
}

std::string Lower(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values other
  // than EOF, which bytes above 0x7F would become where char is signed.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

// The model.

void UITestLocalizationTextModel::Init() {
  if (m_alredyInit) return;
  for (const TableRow& row : TableRow::All("table_text_settinglanguage")) {
    // Only rows whose Switch is 1 are offered; a row without the cell counts as 0 and is left out.
    if (row.Int("Switch", 0) != 1) continue;
    languages.push_back({row.Id(), row.Text("Language"), row.Text("Form"), row.Text("Abbreviation")});
  }
  // Sorting by id fixes the order of Languages(), which the dropdown shows and whose positions
  // OnDropdownValueChanged uses as indexes.
  std::ranges::sort(languages, {}, &UITestLanguageRow::id);
  for (const UITestLanguageRow& language : languages) {
    Texts texts;
    for (const TableRow& row : TableRow::All(language.form)) {
      UITestLocalizationTextTableData data{row.Id(), row.Text("TextKey"), row.Text("TextValue")};
      // A repeated id is reported but not skipped: the row still goes to Set below.
      if (texts.Find(data.id)) {
        Logger::LogError("@UITestLocalizationTextModel.ReadTableData() There are duplicate ids! id = ", data.id);
      }
      texts.Set(data.id, std::move(data));
    }
    Logger::Log(Format("@UITestLocalizationTextModel.ReadTableData() TableName = {0}, TableDatasDic Count = {1}",
                       language.form, texts.Count()));
    TableDatasDic_2.Set(language.id, std::move(texts));
  }
  m_alredyInit = true;
}

const UITestLanguageRow* UITestLocalizationTextModel::Language(std::string_view abbreviation) const {
  for (const UITestLanguageRow& row : languages) {
    if (row.abbreviation == abbreviation) return &row;
  }
  // An unknown abbreviation gets the first language, so the result is null only when no language
  // is offered. The pointer leads into the vector, which does not change once Init is done.
  return languages.empty() ? nullptr : &languages.front();
}

// The presenter.

UITestLocalizationTextModel& UITestLocalizationTextPresenter::Model() {
  // The tables are read on first use. Methods that go through this one can count on a loaded
  // model, while the const ones look at m_model themselves and find nothing before that.
  if (!m_model) {
    m_model = std::make_unique<UITestLocalizationTextModel>();
    m_model->Init();
  }
  return *m_model;
}

void UITestLocalizationTextPresenter::RequestData() { Model(); }

std::vector<std::string> UITestLocalizationTextPresenter::LanguageOpetionsList() {
  std::vector<std::string> names;
  // One name is added for each language in the model's order, so a dropdown position is also an
  // index into Languages().
  for (const UITestLanguageRow& row : Model().Languages()) names.push_back(row.language);
  return names;
}

void UITestLocalizationTextPresenter::OnDropdownValueChanged(int index) {
  const std::vector<UITestLanguageRow>& rows = Model().Languages();
  // A position outside the list leaves the current choice as it was.
  if (index >= 0 && index < static_cast<int>(rows.size())) CurrentAbbreviation = rows[index].abbreviation;
}

const UITestLanguageRow* UITestLocalizationTextPresenter::Current() const {
  return m_model ? m_model->Language(CurrentAbbreviation) : nullptr;
}

// Both lookups read the chosen language's texts; an id that is not a whole number finds nothing.
std::vector<UITestLocalizationTextTableData> UITestLocalizationTextPresenter::GetDatasDic(std::string_view from,
                                                                                          std::string_view to) {
  std::vector<UITestLocalizationTextTableData> found;
  const UITestLanguageRow* language = Model().Language(CurrentAbbreviation);
  const UITestLocalizationTextModel::Texts* texts = language ? Model().TextsOf(*language) : nullptr;
  const std::optional<int> first = TryParseInt(from);
  // An empty `to` makes the range a single id: "10" and "" find only text 10. "10" and "20"
  // include both ends, and "20" with "10" finds nothing.
  const std::optional<int> last = to.empty() ? first : TryParseInt(to);
  if (!texts || !first || !last) return found;
  for (const auto& [id, data] : *texts) {
    if (id >= *first && id <= *last) found.push_back(data);
  }
  return found;
}

std::vector<std::string> UITestLocalizationTextPresenter::GetAllUsedCharacters(const UITestLanguageRow& row) const {
  std::vector<std::string> used;
  OrderedSet<std::string> seen;
  const UITestLocalizationTextModel::Texts* texts = m_model ? m_model->TextsOf(row) : nullptr;
  if (!texts) return used;
  for (const auto& [id, data] : *texts) {
    for (Character& c : Characters(data.value)) {
      // Add does the filtering by reporting whether the character is new, so "a b a" yields "a"
      // and "b". It must run before the bytes are moved out on the next line. Only the plain space
      // is dropped; line breaks and wider spaces count as characters.
      if (c.bytes == " " || !seen.Add(c.bytes)) continue;
      used.push_back(std::move(c.bytes));
    }
  }
  return used;
}

std::filesystem::path UITestLocalizationTextPresenter::GetCharactersFilePath(const UITestLanguageRow& row) {
  const std::string folder = platform::Settings::Find("debug.characters_folder").value_or("");
  // The abbreviation is lowered for the file name: "CN" gives "cn_all_characters.txt".
  return std::filesystem::path(folder) / (Lower(row.abbreviation) + std::string(FileSuffix));
}

// New characters go after the old ones, by code point; the file is replaced in one step, and only when it grows.
std::string UITestLocalizationTextPresenter::IncrementalUpdateFile(const UITestLanguageRow& row) {
  const std::filesystem::path path = GetCharactersFilePath(row);
  // A missing file is logged as an error and created empty, so the first run for a language goes
  // on and fills it.
  if (!platform::Files::Exists(path)) {
    platform::Log::Error(path.string() + " 文件不存在");
    platform::Files::Write(path, "");
  }
  const std::string old = platform::Files::Read(path).value_or("");
  std::vector<Character> collected;
  // Each string from GetAllUsedCharacters holds exactly one character, so front() has an element
  // to return; decoding it again recovers the code point for the sort.
  for (const std::string& bytes : GetAllUsedCharacters(row)) collected.push_back(Characters(bytes).front());
  std::ranges::sort(collected, {}, &Character::code);
  std::string text = old;
  bool grown = false;
  for (const Character& c : collected) {
    // With "ba" in the file and a, b, c and d in use, only c and d are appended, giving "bacd".
    // Searching for the bytes is enough, because in well-formed UTF-8 a whole character cannot
    // match across the border of two others.
    if (text.find(c.bytes) != std::string::npos) continue;
    text += c.bytes;
    grown = true;
  }
  if (grown) platform::Files::Write(path, text);
  // The report carries the file's whole text, old characters included, with color tags for the
  // text widget.
  return "<Color=#FFCD36>" + row.abbreviation + "</Color>--->>>---<Color=#27B0BC>" + text + "</Color>";
}

// Each offered language updates its own file.
std::string UITestLocalizationTextPresenter::IncrementalUpdateAllFiles() {
  std::string report;
  for (const UITestLanguageRow& row : Model().Languages()) report += IncrementalUpdateFile(row) + "\n";
  return report;
}

std::string UITestLocalizationTextPresenter::HandData_Output() {
  const UITestLanguageRow* row = Model().Language(CurrentAbbreviation);
  // The numbers follow the order of OutputOpetionsList: 0 updates the current language, 1 all of
  // them. Type 0 without any language falls through to the error text.
  if (CurrentOutputType == 0 && row) return IncrementalUpdateFile(*row);
  if (CurrentOutputType == 1) return IncrementalUpdateAllFiles();
  return "出现异常！";
}

// A row.

void UITestLocalizationTextItemView::Fill(const UITestLocalizationTextTableData& data) {
  Root()->SetName(ToText(data.id));
  SetText("id", ToText(data.id));
  SetText("key", data.key);
  SetText("value", data.value);
  // A reused row may have been hidden by an earlier, shorter result, and so has to be switched on
  // again.
  Root()->SetActive(true);
}

void UITestLocalizationTextItemView::FitHeight() const {
  if (!Root()) return;
  platform::RectLayout* row = platform::RectLayout::Of(*Root());
  const platform::RectLayout* key = platform::RectLayout::Of(*Child("key"));
  const platform::RectLayout* value = platform::RectLayout::Of(*Child("value"));
  // With a key 40 high and a text 95 high the row becomes 95 high; its width stays.
  if (row && key && value) row->SetSize({row->Width(), std::max(key->Height(), value->Height())});
}

// The window.

void UITestLocalizationTextView::OnCtor() { m_presenter = MakePresenter<UITestLocalizationTextPresenter>(); }

void UITestLocalizationTextView::OnLoaded() {
  OnClick("Panel/CloseButton", {this, [this] { Close(); }});
  OnClick("Panel/FunctionContent/RefreshButton", {this, &UITestLocalizationTextView::OnRefreshButtonClick});
  OnClick("Panel/FunctionContent/OutPutButton", {this, &UITestLocalizationTextView::OutPutExceptionalCharacters});
  // The listeners bind the presenter, so OnCtor must have made it before this runs.
  Get<platform::Dropdown>("Panel/FunctionContent/Dropdown")
      ->onValueChanged.Add({m_presenter.Get(), &UITestLocalizationTextPresenter::OnDropdownValueChanged});
  Get<platform::Dropdown>("Panel/FunctionContent/Dropdown_1")
      ->onValueChanged.Add({m_presenter.Get(), &UITestLocalizationTextPresenter::OnDropdownValueChanged_output});
  // This row serves only as the pattern that Refresh clones, and stays hidden itself.
  Hide("Panel/Scroll View/Viewport/item");
}

void UITestLocalizationTextView::OnOpen(const Ptr<IUIModel>&) {
  m_presenter->RequestData();
  const Ref<platform::Dropdown> languages = Get<platform::Dropdown>("Panel/FunctionContent/Dropdown");
  languages->SetOptions(m_presenter->LanguageOpetionsList());
  languages->SetValueSilently(0);
  // The silent reset above does not tell the presenter, so it is told here; otherwise it could
  // keep a language chosen in an earlier opening while the dropdown shows the first.
  m_presenter->OnDropdownValueChanged(0);
  Get<platform::Dropdown>("Panel/FunctionContent/Dropdown_1")
      ->SetOptions(UITestLocalizationTextPresenter::OutputOpetionsList());
}

void UITestLocalizationTextView::OnRefreshButtonClick() {
  if (m_refreshing) return SetTips("正在刷新中，请稍后！");
  const std::string from = Get<platform::TextField>("Panel/FunctionContent/InputField_from")->GetText();
  const std::string to = Get<platform::TextField>("Panel/FunctionContent/InputField_to")->GetText();
  if (from.empty()) return SetTips("请输入 想要查看多语言文本的 开始ID 与 结束ID！");
  Show("Panel/Scroll View");
  Hide("Panel/Scroll View_0");
  // The flag is raised before the routine starts, because Refresh lowers it at its end, and a run
  // of fewer than ten rows gets there without waiting for a frame.
  m_refreshing = true;
  StartRoutine(this, Refresh(m_presenter->GetDatasDic(from, to)));
}

// The rows are taken by value: the routine waits between frames and needs its own copy after the
// caller has returned.
Routine UITestLocalizationTextView::Refresh(std::vector<UITestLocalizationTextTableData> rows) {
  SetTips("开始刷新！");
  const Ref<platform::Node> content = Child(kContent);
  const Ref<platform::Node> pattern = Child("Panel/Scroll View/Viewport/item");
  for (size_t i = 0; i < rows.size(); ++i) {
    // Row views are kept and reused, and new ones are cloned only when the result is longer than
    // any before it.
    if (i >= ItemViews.size()) {
      const Ref<platform::Node> made = pattern->Clone(content);
      ItemViews.push_back(std::make_unique<UITestLocalizationTextItemView>(made));
    }
    ItemViews[i]->Fill(rows[i]);
    // The routine gets a plain pointer to the view. It stays good while ItemViews grows, since the
    // vector moves its unique_ptrs and not the views they own.
    StartRoutine(this, FitNextFrame(ItemViews[i].get()));
    // The count is of rows filled, so 25 rows wait after the 10th and the 20th.
    if ((i + 1) % kRowsAFrame == 0) co_await NextFrame();
  }
  // Views left from a longer result are hidden, not destroyed: after 30 rows, a result of 12 hides
  // the last 18.
  for (size_t i = rows.size(); i < ItemViews.size(); ++i) ItemViews[i]->Root()->SetActive(false);
  m_refreshing = false;
  SetTips("刷新结束！");
}

Routine UITestLocalizationTextView::FitNextFrame(const UITestLocalizationTextItemView* row) {
  // The new texts are measured by the layout only after this frame, so the height is read one
  // frame later.
  co_await NextFrame();
  row->FitHeight();
}

int UITestLocalizationTextView::RowsShown() const {
  return static_cast<int>(std::ranges::count_if(
      ItemViews, [](const std::unique_ptr<UITestLocalizationTextItemView>& row) { return row->Root()->ActiveSelf(); }));
}

void UITestLocalizationTextView::OutPutExceptionalCharacters() {
  if (m_outputRefreshing) return SetTips("正在处理中，请稍后！");
  m_outputRefreshing = true;
  // The output text takes the place of the row list; OnRefreshButtonClick swaps them back.
  Hide("Panel/Scroll View");
  Show("Panel/Scroll View_0");
  SetTips("开始处理！");
  SetText("Panel/Scroll View_0/Viewport/OutputText", m_presenter->HandData_Output());
  SetTips("处理结束，输出结果！");
  m_outputRefreshing = false;
}

void UITestLocalizationTextView::SetTips(std::string text) {
  // The earlier tip's routine is stopped first, or its delayed reset would wipe the new tip too
  // soon.
  if (tipsRoutine) tipsRoutine->Stop();
  tipsRoutine = StartRoutine(this, ShowTips(std::move(text)));
}

Routine UITestLocalizationTextView::ShowTips(std::string text) {
  SetText("Panel/FunctionContent/Tips", text);
  size_t units = 0;
  // The length is counted in UTF-16 units, two for a code point above 0xFFFF, and each unit keeps
  // the tip up for 0.6 seconds. The five characters of "刷新结束！" stay for 3 seconds.
  for (const Character& c : Characters(text)) units += c.code > 0xFFFF ? 2 : 1;
  co_await Seconds(static_cast<float>(units) * 0.6f);
  SetText("Panel/FunctionContent/Tips", "提示...");
}

}  // namespace fern
