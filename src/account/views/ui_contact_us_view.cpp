/*
 * Runs the contact form, the button that leads to the survey, and the survey itself. The form's
 * presenter reads the settings tables on opening, keeps the kinds of message in list order and
 * hands the chosen kind with the text to FeedbackSender. The survey opens its web address, then
 * swaps its answer button for a collect button that pays the reward. A flag in the player's saved
 * data links the last two: collecting sets it and sends a notification, on which the survey's
 * button hides.
 */
#include "account/views/ui_contact_us_view.h"

#include <algorithm>

#include "account/feedback_sender.h"
#include "account/messages.h"
#include "ads_analytics/obtain_path.h"
#include "base/parse.h"
#include "base/text.h"
#include "config/base_config.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/bus/game_notifycation.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_type.h"
#include "persistence/player/user_data_proxy.h"
#include "platform/draw/camera.h"
#include "platform/plugins/url_opener_plugin.h"
#include "platform/scene/node.h"
#include "platform/widgets/dropdown.h"
#include "platform/widgets/scroll_bar.h"
#include "platform/widgets/text.h"
#include "platform/widgets/text_field.h"
#include "progression/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int kMaxCountRow = 217;
constexpr int kRewardRow = 213;
constexpr int kSurveyRow = 214;
constexpr char kField[] = "input_Content";

// Gives the origin when the node or the UI camera is missing, so callers need no check of their
// own.
Vec3 ScreenOf(const Ref<platform::Node>& node) {
  const Ref<platform::Camera>& camera = UIManager::GetInstance().UICamera();
  return node && camera ? camera->WorldToScreenPoint(node->Position()) : Vec3(0);
}

std::string SurveyAddress() { return BaseConfig(kSurveyRow).Text("Parameter6"); }

// Null until both the player and its data proxy exist; each caller has to test it.
UserDataProxy* Profile() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->userDataProxy ? player->userDataProxy.Get() : nullptr;
}

}  // namespace

// The contact form.

void UIContactUsView::OnCtor() { m_presenter = MakePresenter<UIContactUsPresenter>(); }

void UIContactUsView::OnLoaded() {
  const Ref<platform::TextField> field = Get<platform::TextField>(kField);
  field->multiline = true;
  field->SetVerticalScrollbar(Get<platform::ScrollBar>("Scrollbar"));
  field->onValueChanged.Add({m_presenter.Get(), &UIContactUsPresenter::OnInputValueChanged});
  OnClick("btn_Send", {m_presenter.Get(), &UIContactUsPresenter::OnSend});
}

void UIContactUsView::OnOpen(const Ptr<IUIModel>&) { m_presenter->Open(); }

void UIContactUsView::RefreshLocalization() {
  SetLocalized("text_Title", "联系我们标题文字101");
  SetLocalized("btn_Send", "好评反馈按钮100");
  SetLocalized("text_CountLabel", "联系我们反馈字数统计100");
  const Ref<platform::Text>& placeholder = Get<platform::TextField>(kField)->Placeholder();
  if (placeholder) placeholder->SetText(Localize("好评反馈默认文字100"));
  if (!m_presenter) return;
  std::vector<std::string> names;
  for (const int kind : m_presenter->feedbacks) {
    names.push_back(Localization::GetInstance().Format(TableRow("table_contactus", kind).Text("Key")));
  }
  // The rebuilt list keeps the order of feedbacks, so the old index still means the same kind. It
  // is read before the options are replaced and put back afterwards, and a change of language
  // keeps the player's choice.
  const Ref<platform::Dropdown> kinds = Get<platform::Dropdown>("dd_Kind");
  const int chosen = kinds->Value();
  kinds->SetOptions(names);
  kinds->SetValueSilently(chosen);
}

void UIContactUsView::ShowCount(int length, int maximum) const {
  // The count and its limit read as one figure, "0/300", beside the label.
  SetText("text_Count", std::to_string(length) + "/" + std::to_string(maximum));
}

// Starts from an empty state, so that nothing from an earlier opening survives if the tables
// cannot be read this time. One unreadable number, the limit or any row's sort value, gives up the
// whole list rather than showing part of it.
void UIContactUsPresenter::Open() {
  feedbacks.clear();
  maxCount = 0;
  UIContactUsView& view = View();
  const std::optional<int> limit = TryParseInt(BaseConfig(kMaxCountRow).Get("Parameter1"));
  std::vector<std::pair<int, int>> kinds;  // sort, id
  bool readable = limit.has_value();
  for (const TableRow& row : TableRow::All("table_contactus")) {
    const std::optional<int> sort = TryParseInt(row.Get("Sort"));
    if (!sort) readable = false;
    // The 0 only fills the place of an unreadable sort value; such a list is dropped below before
    // it is sorted.
    kinds.emplace_back(sort.value_or(0), row.Id());
  }
  const Ref<platform::TextField> field = view.Get<platform::TextField>(kField);
  field->SetTextSilently("");
  // Without its settings the form opens with no kinds and no limit.
  if (!readable) {
    view.Get<platform::Dropdown>("dd_Kind")->ClearOptions();
    return;
  }
  // Pairs compare by their first member and then their second: (2, 5), (1, 9), (2, 3) become (1,
  // 9), (2, 3), (2, 5), and feedbacks holds 9, 3, 5.
  std::ranges::sort(kinds);  // by sort value, then id
  for (const auto& [sort, id] : kinds) feedbacks.push_back(id);
  maxCount = *limit;
  field->characterLimit = maxCount;
  view.ShowCount(0, maxCount);
  // The choice goes back to the first kind before RefreshLocalization, which reads the current
  // index and restores it over the names it builds from the new feedbacks.
  view.Get<platform::Dropdown>("dd_Kind")->SetValueSilently(0);
  view.RefreshLocalization();
}

void UIContactUsPresenter::OnInputValueChanged(const std::string& text) {
  // Counted in UTF-16 units, not bytes: a Chinese character adds one although it takes three bytes
  // in UTF-8, and most emoji add two.
  View().ShowCount(Utf16Length(text), maxCount);
}

void UIContactUsPresenter::OnSend() {
  const std::string text = View().Get<platform::TextField>(kField)->GetText();
  const int index = View().Get<platform::Dropdown>("dd_Kind")->Value();
  // The dropdown's index is a position in feedbacks, not an id. With 9, 3, 5 in the list, index 1
  // sends "3". When the settings could not be read the list is empty, every index fails here and
  // nothing is sent.
  if (index < 0 || index >= static_cast<int>(feedbacks.size())) return;
  FeedbackSender::Send(std::to_string(feedbacks[index]), text,
                       {this, [](bool taken) {
                          // A message that was not taken leaves the form open with its text, so
                          // the player can try again.
                          if (taken) UIManager::GetInstance().Close(UIDefine::UIContactUsView);
                        }});
}

// The survey's button.

void UIQuestionnaireBtnView::OnLoaded() {
  OnClick("Panel/View/Btn", {this, [] { UIManager::GetInstance().Open(UIDefine::UIQuestionnaireView); }});
  Show("Panel/View/Btn");
}

void UIQuestionnaireBtnView::OnOpen(const Ptr<IUIModel>&) {
  Refresh();
  // The survey is answered on another screen while this button may still be showing, so it hides
  // on the notification instead of waiting for the next opening.
  whileOpen.Add(MSG_UI_NOTIFY_HAS_ANSWERED_QUESTIONNAIRE, {this, [this] { Hide("Panel/View/Btn"); }});
}

// Only while there is a survey that this player has not answered.
void UIQuestionnaireBtnView::Refresh() {
  const UserDataProxy* profile = Profile();
  // Without a profile the button stays hidden, since nothing could tell whether the survey was
  // already answered.
  Show("Panel/View/Btn", !SurveyAddress().empty() && profile && !profile->HasAnsweredQuestionnaire());
}

// The survey.

void UIQuestionnaireView::OnLoaded() {
  OnClick("btn_Answer", {this, &UIQuestionnaireView::OnAnswer});
  OnClick("btn_Collect", {this, &UIQuestionnaireView::OnCollect});
  Show("btn_Answer");
  Hide("btn_Collect");
}

void UIQuestionnaireView::RefreshLocalization() {
  SetLocalized("btn_Answer", "问卷调查按钮文字101");
  SetLocalized("btn_Collect", "按钮领取");
  SetLocalized("text_Title", "问卷调查标题");
  // The text names the same setting that OnCollect pays; an unreadable one reads as 0 here.
  SetLocalized("text_Desc", "问卷调查描述", TryParseInt(BaseConfig(kRewardRow).Get("Parameter1")).value_or(0));
}

void UIQuestionnaireView::OnAnswer() {
  platform::IUrlOpenerPlugin::Current().Open(SurveyAddress());
  Hide("btn_Answer");
  Show("btn_Collect");
}

// Once: an answered survey pays nothing again, and a reward that cannot be read pays nothing and marks nothing.
void UIQuestionnaireView::OnCollect() {
  UserDataProxy* profile = Profile();
  // With no profile, or with the survey already marked, the screen just closes.
  if (!profile || profile->HasAnsweredQuestionnaire())
    return UIManager::GetInstance().Close(UIDefine::UIQuestionnaireView);
  const std::optional<int> diamonds = TryParseInt(BaseConfig(kRewardRow).Get("Parameter1"));
  if (!diamonds) return;
  CoinHelper::OperationNumber(CoinTypeEnum::Diamond, *diamonds, MonitorOperation::Plus, BI::ObtainPath::调查问卷);
  // Marked before SaveData, so that the payment and the mark go into the same save.
  profile->SetHasAnsweredQuestionnaire(true);
  // Saved with the diamonds, so that a game killed now does not pay them again.
  profile->SaveData();
  // Sent while the survey is still open, as the position comes from its collect button.
  Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, static_cast<int64_t>(CoinTypeEnum::Diamond), *diamonds,
         ScreenOf(Child("btn_Collect")), Action<float>{});
  Notify(MSG_UI_NOTIFY_HAS_ANSWERED_QUESTIONNAIRE);
  UIManager::GetInstance().Close(UIDefine::UIQuestionnaireView);
}

}  // namespace fern
