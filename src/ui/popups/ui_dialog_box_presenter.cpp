/*
 * Plays a conversation by counting up through the story table's ids, one row for each accepted
 * tap, until an id has no row. Begin sets the first id, ShowNextLine draws and advances, and
 * Finish resets the state, closes the box and tells those who wait. A cast signal of the dialogue
 * kind opens the box as well.
 */
#include "ui/popups/ui_dialog_box_presenter.h"

#include <utility>

#include "base/parse.h"
#include "config/table_datas.h"
#include "homeland/messages.h"
#include "outpost/signal_type.h"
#include "platform/app/clock.h"
#include "tutorial/messages.h"
#include "ui/core/ui_manager.h"
#include "ui/popups/ui_dialog_box_model.h"
#include "ui/popups/ui_dialog_box_view.h"

namespace fern {
namespace {

constexpr std::string_view kStoryLines = "table_story_line";
constexpr double kSecondsBetweenTaps = 0.2;

UIDialogBoxView::DialogParam ReadLine(int id) {
  const auto cell = [id](std::string_view field) { return TableDatas::GetData(kStoryLines, id, field).value_or(""); };
  UIDialogBoxView::DialogParam line;
  line.portraitIndex = ParseInt(cell("PortraitIndex"));
  line.textKey = cell("TextKey");
  line.textKey2 = cell("MiddleTextKey");
  line.blackScreen = ParseFloat(cell("BlackScreen"));
  line.taskCard = ParseInt(cell("TaskCard"));
  for (int i = 0; i < UIDialogBoxView::kPortraitCount; ++i) {
    // The columns run from Portrait0 to Portrait3. Only an Aspect of 1 flips the picture; a
    // missing or unreadable one does not.
    line.portraits[i] = {.res = cell(Format("Portrait{0}", i)),
                         .nameKey = cell(Format("NameKey{0}", i)),
                         .flip = TryParseInt(cell(Format("Aspect{0}", i))) == 1};
  }
  return line;
}

void OnRenovationCastSignal(const std::string&, SignalType type, const std::string& firstLine, const std::string&,
                            const std::string&) {
  // The signal serves other kinds too, and those are passed over.
  if (type != SignalType::DialogBoxView) return;
  UIManager::GetInstance().Open(UIDefine::UIDialogBoxView, Make<UIDialogBoxModel>(firstLine, true));
}

}  // namespace

void UIDialogBoxPresenter::AttachView(UIBaseView& view) {
  UIPresenter::AttachView(view);
  subscriptions.Add(MSG_RENOVATION_CAST_SIGNAL, &OnRenovationCastSignal);
}

// Opening is a tap like any other: within the guard of the last line shown, the first line waits for the next tap.
void UIDialogBoxPresenter::Begin(int firstLine, const Action<>& listener) {
  index = firstLine;
  told = listener;
  OnBtnClickNext();
}

void UIDialogBoxPresenter::OnBtnClickNext() {
  // After a line shown at 10.0 seconds, a tap at 10.1 is dropped and one at 10.3 moves on.
  if (platform::Clock::RealTimeSinceStartup() - clickTime >= kSecondsBetweenTaps) ShowNextLine();
}

void UIDialogBoxPresenter::ShowNextLine() {
  if (!TableDatas::HasId(kStoryLines, index)) return Finish();
  clickTime = platform::Clock::RealTimeSinceStartup();
  // The row of the current id is read, then index moves to the next one.
  View().ShowContent(ReadLine(index++));
}

void UIDialogBoxPresenter::Finish() {
  const int lastLine = std::exchange(index, -1) - 1;
  clickTime = 0;
  // The state is cleared before anyone is told, so a listener may begin another script without
  // having it wiped here. The zeroed clickTime keeps the old guard from delaying that script.
  const Action<> listener = std::exchange(told, Action<>{});
  CloseView();
  if (listener) listener();
  Notify(MSG_RENOVATION_RESUME_STORY);
  Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::AFTER_STORY, lastLine, 0);
}

}  // namespace fern
