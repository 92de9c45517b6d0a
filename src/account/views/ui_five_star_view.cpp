/*
 * Shows the rating prompt and the short feedback form that the prompt can lead to. Each view binds
 * its buttons to its presenter, which closes the view and, where the choice asks for it, opens the
 * form or sends the notification for the store. The prompt may be opened with a model that says a
 * queue of popups is waiting on it; hiding the prompt then reports the end. The form passes its
 * text to FeedbackSender and closes only when the message is taken.
 */
#include "account/views/ui_five_star_view.h"

#include "account/feedback_sender.h"
#include "account/views/ui_appraise_pop_up_model.h"
#include "base/text.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/bus/game_notifycation.h"
#include "core/messages.h"
#include "platform/input/input_module.h"
#include "platform/widgets/text.h"
#include "platform/widgets/text_field.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

namespace fern {
namespace {

constexpr int kFeedbackTypeRow = 219;
constexpr char kField[] = "input_Feedback";

void Close(std::string_view view) { UIManager::GetInstance().Close(view); }

}  // namespace

// The rating prompt.

void UIFiveStarView::OnCtor() { m_presenter = MakePresenter<UIFiveStarPresenter>(); }

void UIFiveStarView::OnLoaded() {
  OnClick("btn_Cancle", {m_presenter.Get(), &UIFiveStarPresenter::OnClickCancleBtn});
  OnClick("btn_Feedback", {m_presenter.Get(), &UIFiveStarPresenter::OnClickFeedbackBtn});
  OnClick("btn_Appraise", {m_presenter.Get(), &UIFiveStarPresenter::OnClickAppraiseBtn});
}

void UIFiveStarView::RefreshLocalization() {
  SetLocalized("text_Title", "好评标题100");
  SetLocalized("text_Desc", "好评描述文字100");
  SetLocalized("btn_Cancle", "好评按钮100");
  SetLocalized("btn_Feedback", "好评按钮101");
  SetLocalized("btn_Appraise", "好评按钮102");
}

// It comes up on its own, perhaps amid the player's quick taps on the map, and takes none of them until they stop.
void UIFiveStarView::OnOpen(const Ptr<IUIModel>& args) {
  platform::InputModule::TakeNoTapsYet(Root());
  m_presenter->Open(args);
}

void UIFiveStarView::OnHide() { m_presenter->Hide(); }

void UIFiveStarPresenter::Open(const Ptr<IUIModel>& args) {
  // Arguments of another type, or none, leave the model as it was; Hide has cleared it after the
  // previous showing, so the prompt then runs without one.
  if (const Ptr<UIAppraisePopUpModel> appraise = args.As<UIAppraisePopUpModel>()) model = appraise;
}

// Reached through the view's OnHide rather than through a button, so the end is reported whichever
// of the three choices closed the prompt. The model is dropped afterwards, so one showing reports
// its end once and a second call does nothing.
void UIFiveStarPresenter::Hide() {
  if (model && model->inProcess) Notify(MSG_POPUP_PROCESSING_END);
  model = nullptr;
}

void UIFiveStarPresenter::OnClickCancleBtn() { Close(UIDefine::UIFiveStarView); }

void UIFiveStarPresenter::OnClickFeedbackBtn() {
  // The prompt closes first, so the form does not open on top of it.
  Close(UIDefine::UIFiveStarView);
  UIManager::GetInstance().Open(UIDefine::UIFeedbackView);
}

void UIFiveStarPresenter::OnClickAppraiseBtn() {
  Close(UIDefine::UIFiveStarView);
  Notify(MSG_GAME_JUMP_TO_APPSTORE);
}

// The feedback form.

void UIFeedbackView::OnCtor() { m_presenter = MakePresenter<UIFeedbackPresenter>(); }

void UIFeedbackView::OnLoaded() {
  const Ref<platform::TextField> field = Get<platform::TextField>(kField);
  // The same constant is the limit shown by ShowCount, so the field and the figure agree.
  field->characterLimit = kMaxLength;
  field->onValueChanged.Add({m_presenter.Get(), &UIFeedbackPresenter::OnInputValueChanged});
  OnClick("btn_Send", {m_presenter.Get(), &UIFeedbackPresenter::OnClickFeedbackBtn});
  OnClick("btn_Close", {m_presenter.Get(), &UIFeedbackPresenter::OnClickCloseBtn});
}

void UIFeedbackView::RefreshLocalization() {
  SetLocalized("text_Title", "好评反馈标题100");
  SetLocalized("btn_Send", "好评反馈按钮100");
  const Ref<platform::Text>& placeholder = Get<platform::TextField>(kField)->Placeholder();
  if (placeholder) placeholder->SetText(Localize("好评反馈默认文字100"));
  ShowCount(0);
}

void UIFeedbackView::ShowCount(int length) const {
  SetLocalized("text_Count", "好评反馈字数统计100", length, kMaxLength);
}

// Clears the text however the form goes away, so a message abandoned with the close button does
// not return at the next opening.
void UIFeedbackView::OnHide() { Get<platform::TextField>(kField)->SetTextSilently(""); }

// UTF-16 units, as in the contact form: "ab" and one emoji outside the basic plane count as 4.
void UIFeedbackPresenter::OnInputValueChanged(const std::string& text) { View().ShowCount(Utf16Length(text)); }

void UIFeedbackPresenter::OnClickFeedbackBtn() {
  const std::string text = View().Get<platform::TextField>(kField)->GetText();
  // This form offers no choice of kind; the one it sends under comes from the settings.
  const std::string type = TableRow("table_baseconfig", kFeedbackTypeRow).Text("Parameter1");
  FeedbackSender::Send(type, text, {this, [this](bool taken) {
                                      // On a refusal the text and the form stay as they are, ready
                                      // for another try.
                                      if (!taken) return;
                                      View().Get<platform::TextField>(kField)->SetTextSilently("");
                                      Close(UIDefine::UIFeedbackView);
                                    }});
}

void UIFeedbackPresenter::OnClickCloseBtn() { Close(UIDefine::UIFeedbackView); }

}  // namespace fern
