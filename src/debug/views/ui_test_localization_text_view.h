#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "base/ordered_set.h"
#include "base/routine.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_element.h"

namespace fern {

class UITestLocalizationTextView;

// One text of a language: its row id, its key and what it reads.
struct UITestLocalizationTextTableData {
  int id = 0;
  std::string key;
  std::string value;
};

// One offered language of the settings table, with the table that holds its texts.
struct UITestLanguageRow {
  int id = 0;
  std::string language;
  std::string form;
  std::string abbreviation;
};

// Every offered language's texts, read once.
class UITestLocalizationTextModel {
 public:
  using Texts = OrderedMap<int, UITestLocalizationTextTableData>;

  void Init();
  const std::vector<UITestLanguageRow>& Languages() const { return languages; }
  // The row of the language with this abbreviation, or the first row.
  const UITestLanguageRow* Language(std::string_view abbreviation) const;
  const Texts* TextsOf(const UITestLanguageRow& row) const { return TableDatasDic_2.Find(row.id); }

 private:
  bool m_alredyInit = false;
  std::vector<UITestLanguageRow> languages;
  OrderedMap<int, Texts> TableDatasDic_2;
};

// Looks texts up by their ids and keeps each language's file of the characters its texts use, beside the fonts.
class UITestLocalizationTextPresenter : public UIPresenter<UITestLocalizationTextView> {
 public:
  static constexpr std::string_view FileSuffix = "_all_characters.txt";

  void RequestData() override;
  std::vector<std::string> LanguageOpetionsList();
  static std::vector<std::string> OutputOpetionsList() { return {"更新当前语言", "更新全部语言"}; }
  void OnDropdownValueChanged(int index);
  void OnDropdownValueChanged_output(int index) { CurrentOutputType = index; }

  // The texts of the chosen language with ids from `from` to `to`; with `to` empty, the one text of id `from`.
  std::vector<UITestLocalizationTextTableData> GetDatasDic(std::string_view from, std::string_view to = {});
  std::string HandData_Output();
  std::string IncrementalUpdateFile(const UITestLanguageRow& row);
  std::string IncrementalUpdateAllFiles();
  // The distinct characters of a language's texts, spaces left out, in the order of first use.
  std::vector<std::string> GetAllUsedCharacters(const UITestLanguageRow& row) const;
  static std::filesystem::path GetCharactersFilePath(const UITestLanguageRow& row);
  const UITestLanguageRow* Current() const;

  std::string CurrentAbbreviation = "CN";
  int CurrentOutputType = 0;

 private:
  UITestLocalizationTextModel& Model();

  std::unique_ptr<UITestLocalizationTextModel> m_model;
};

// One row of the list: the id, the key and the text.
class UITestLocalizationTextItemView : public UIElement {
 public:
  using UIElement::UIElement;
  void Fill(const UITestLocalizationTextTableData& data);
  // As tall as the taller of its key and its text, once those have been laid out.
  void FitHeight() const;
};

// The developer's window on the texts: a range of ids to look at, and the export of the languages' characters.
class UITestLocalizationTextView : public UIBaseView {
 public:
  void OnRefreshButtonClick();
  void OutPutExceptionalCharacters();
  void SetTips(std::string text);
  int RowsShown() const;
  UITestLocalizationTextPresenter& Presenter() const { return *m_presenter; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  Routine Refresh(std::vector<UITestLocalizationTextTableData> rows);
  Routine ShowTips(std::string text);
  Routine FitNextFrame(const UITestLocalizationTextItemView* row);

  Ptr<UITestLocalizationTextPresenter> m_presenter;
  std::vector<std::unique_ptr<UITestLocalizationTextItemView>> ItemViews;
  Ref<RunningRoutine> tipsRoutine;
  bool m_refreshing = false;
  bool m_outputRefreshing = false;
};

}  // namespace fern
