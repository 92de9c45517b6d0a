/*
 * Runs the mailbox window and the popup that shows the goods taken from it. The window passes
 * button taps to its presenter, which asks the mail store and gets each reply in a callback, often
 * after the player has moved on. So the presenter keeps two ids: m_emailId, the letter last
 * chosen, and shownId, the letter on the right with its copy in m_data, which the buttons act on.
 * Accepted changes go back to the store through its refresh methods, while the rows are redrawn by
 * messages the presenter subscribes to once a list has arrived. The popup takes its goods from its
 * model, sends the articles off once per opening, and fits its hint and plate to the gifts each
 * frame.
 */
#include "checkin_mail/views/ui_mail_view.h"

#include <algorithm>

#include "base/parse.h"
#include "checkin_mail/messages.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "core/bus/game_notifycation.h"
#include "core/game_server.h"
#include "core/time/time_helper.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text.h"
#include "shop/messages.h"
#include "shop/shop_bubble_data.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/clear_of_views.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/widgets/quality_system.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

// Reply codes that the callbacks below tell apart. A code that a callback has no branch for
// changes neither the list nor the right half.
constexpr int kAccepted = 200;
constexpr int kGone = 200004;
constexpr int kNothingToTake = 200005;
constexpr int kHoldsGoods = 200007;
constexpr int kExpired = 200008;
// Slots in the letter's own panel, made once as the window loads; a letter draws at most its first
// five goods there.
constexpr int kSlots = 5;
// The popup's list scrolls only above this number: 20 goods stay still, 21 can be scrolled.
constexpr int kScrollingGoods = 20;
// Between the gifts and "Tap anywhere to close" under them.
constexpr float kHintGap = 24;
// Round the gifts and their hint, on the plate behind them.
constexpr float kPlateMargin = 28;
constexpr int kTopFrame = 5;                    // the slot frames run from ui_slot_0 to ui_slot_5
constexpr char kPickOne[] = "邮件信息文字103";  // the hint while mail waits to be picked
constexpr char kRight[] = "Panel/BG/ShowMsgPanel/Right/Bg/";
const Color kTitleChecked{173 / 255.f, 89 / 255.f, 57 / 255.f, 1};
const Color kNameChecked{143 / 255.f, 104 / 255.f, 90 / 255.f, 1};
const Color kUnchecked{113 / 255.f, 58 / 255.f, 31 / 255.f, 1};

std::string R(std::string_view path) { return kRight + std::string(path); }

// The smallest rect that holds both.
Rect Around(const Rect& a, const Rect& b) {
  // Takes the lower of the two minimum corners and the higher of the two maximum ones: 0..10 and
  // 20..30 on an axis give 0..30, the space between included.
  return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

// Holds a copy of onOK, since the popup can answer after this function has returned. The cancel
// button has no callback, so a refusal runs nothing here.
void Confirm(std::string_view text, const Action<>& onOK) {
  const Ptr<UIPureTextPopUpModel> confirm = Make<UIPureTextPopUpModel>(UIPureTextPopUpModel::SubType::SHOW_TIP);
  confirm->title = Localize("邮件弹窗标题文字100");
  confirm->desc = Localize(text);
  confirm->AddButtonCB(PopUpButtonType::OK, Action<bool>::Unowned([onOK](bool) { onOK(); }));
  confirm->AddButtonCB(PopUpButtonType::CANCLE, nullptr);
  Notify(MSG_UI_OPEN_POPUPPANEL, confirm);
}

void Toast(const char* key) { UICommonTools::GetInstance().ShowCommonTips(Localize(key)); }

// Goes left to right and resumes after the text it put in, so a replacement is not searched again.
// `from` must not be empty: an empty pattern is found at every position and the loop would not
// end.
void Replace(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

// Turns the few marks it knows into plain text: "<p>Hi&nbsp;you</p>" becomes "Hi you" behind four
// spaces. Other markup passes through unchanged, and so does a "<p" that carries attributes.
std::string StringTransition(std::string text) {
  Replace(text, "<p>", "    ");
  Replace(text, "</p>", "");
  Replace(text, "&nbsp;", " ");
  return text;
}

// A good.

// Where asked, the slot takes the frame of the good's quality; elsewhere it keeps the frame it has. A currency has
// a quality only through its picture's row.
void UIMailRewardItem::SetData(const ReadAndReceiveEmailResultItemData& good, bool received, bool quality) {
  Show("img_Receive", received);
  SetText("text_Count", Format("x{0}", good.num));
  // A type with a row in table_token makes the good a currency, and the type then stands in for
  // the id when the picture is set. Other goods go by their own id.
  const bool currency = TableDatas::HasId("table_token", good.type);
  SetItem("", currency ? good.type : good.id, currency ? int64_t{good.type} : int64_t{1});
  if (!quality) return;
  QualitySystem& qualities = QualitySystem::GetInstance();
  // A currency's TokenIcon that is missing or not a number is looked up as 0 instead of failing.
  const int level =
      currency ? qualities.GetUIShowQualityLevel(
                     TryParseInt(TableDatas::GetData("table_token", good.type, "TokenIcon").value_or("")).value_or(0))
               : qualities.GetQualityLevelByTableID(good.id);
  // Levels above the last frame share it: 7 gives ui_slot_5. A level below 1 leaves the frame
  // alone.
  if (level >= 1) SetSprite("", Format("ui_slot_{0}", std::min(level, kTopFrame)));
}

// A letter of the list.

UIMailItem::UIMailItem(const Ref<platform::Node>& node) : UIElement(node) {
  OnClick("", {this, &UIMailItem::OnButtonCheckClick});
}

void UIMailItem::SetData(const GetEmailListResultItemData& mail) {
  m_data = mail;
  SetText("Texts/text_Title", mail.title);
  SetText("Texts/text_Name", mail.sender_name);
  // The icons exclude each other: unread with goods, unread without, and read, whatever the read
  // letter holds.
  Show("Icon/img_0", mail.is_read == 0 && mail.is_have_items == 1);
  Show("Icon/img_1", mail.is_read == 0 && mail.is_have_items == 0);
  Show("Icon/img_2", mail.is_read == 1);
  // The red point outlasts reading while goods wait: is_read 1, is_have_items 1 and
  // is_receive_items 0 show img_2 with the point still on.
  Show("img_RedPoint", mail.is_read == 0 || (mail.is_have_items == 1 && mail.is_receive_items == 0));
}

// The refresh message reaches each row in turn, and the row compares ids to find out whether it is
// meant. A released row has no data and ignores it.
void UIMailItem::RefreshData(const GetEmailListResultItemData& mail) {
  if (m_data && m_data->email_id == mail.email_id) SetData(mail);
}

void UIMailItem::SetDefault() {
  Show("Bg/img_Unchecked");
  Hide("Bg/img_Checked");
  Get<platform::Text>("Texts/text_Title")->SetColor(kUnchecked);
  Get<platform::Text>("Texts/text_Name")->SetColor(kUnchecked);
}

// Drops the letter as well as hiding the row, so that a later refresh of the same id cannot match
// it.
void UIMailItem::Release() {
  m_data.reset();
  root->SetActive(false);
  SetDefault();
}

void UIMailItem::OnButtonCheckClick() {
  // Must run before the highlight: it is bound to SetListDefault, which unchecks the whole list,
  // this row included. Called afterwards, it would wipe out the row's own mark.
  if (action_checkCallBack) action_checkCallBack();
  Show("Bg/img_Checked");
  Get<platform::Text>("Texts/text_Title")->SetColor(kTitleChecked);
  Get<platform::Text>("Texts/text_Name")->SetColor(kNameChecked);
  if (m_data && action_refershMsgShow) action_refershMsgShow(m_data->email_id);
}

// The window.

void UIMailView::OnCtor() { m_presenter = MakePresenter<UIMailPresenter>(); }

void UIMailView::OnLoaded() {
  const Ref<platform::Node> slot = Child(R("MailDescPanel/TextAndRewardPanel/RewardItemPanel/RewardItem"));
  rewardItems.push_back(Make<UIMailRewardItem>(slot));
  // Starts at 1 because the template itself serves as slot 0; four clones beside it make up the
  // five.
  for (int i = 1; i < kSlots; ++i) rewardItems.push_back(Make<UIMailRewardItem>(slot->Clone(slot->Parent())));
  OnClick(R("ButtonPanel/btn_Delete"), {m_presenter.Get(), &UIMailPresenter::OnBtnDeleteClick});
  OnClick(R("ButtonPanel/btn_Receive"), {m_presenter.Get(), &UIMailPresenter::OnBtnReceiveClick});
  entries.Bind(Child("Panel/BG/ShowMsgPanel/Left/ItemScrollView/Content/Item"));
  OnClick("Panel/BG/ButtonPanel/btn_DeleteRead", {m_presenter.Get(), &UIMailPresenter::DelereAllRead});
  OnClick("Panel/BG/ButtonPanel/btn_TakeItAll", {m_presenter.Get(), &UIMailPresenter::TaskItAll});
  OnClick("Panel/BG/btn_Close", {this, [] { UIManager::GetInstance().Close(UIDefine::UIMailView); }});
}

void UIMailView::RefreshLocalization() {
  SetLocalized("Panel/BG/ButtonPanel/btn_DeleteRead/Text", "邮件按钮文字100");
  SetLocalized("Panel/BG/ButtonPanel/btn_TakeItAll/Text", "邮件按钮文字101");
  SetLocalized(R("MailTitlePanel/Text"), "邮件信息文字100");
  SetLocalized(R("MailAddresserNamePanel/Text"), "邮件信息文字101");
  SetLocalized(R("ButtonPanel/btn_Delete/Text"), "邮件按钮文字102");
  SetLocalized(R("ButtonPanel/btn_Receive/Text"), "邮件按钮文字103");
  // Puts the current hint up again, be it the pick-one text, the empty list or the unreachable
  // service.
  SetHint(hintKey);
}

// Keeps the key and not the translated text, so that a change of language can translate the same
// hint anew.
void UIMailView::SetHint(std::string_view key) {
  hintKey = key;
  SetLocalized(R("MailDescPanel/NonePanel/text_Hint"), hintKey);
}

void UIMailView::OnOpen(const Ptr<IUIModel>&) {
  // The two buttons for the whole list stay hidden until a reply shows that there are letters to
  // act on.
  SetbtnShow(false);
  SetHint(kPickOne);
  m_presenter->RequestData();
}

void UIMailView::OnHide() {
  m_presenter->Release();
  // Closing the mailbox is what ends the bubble that the reward popup fills through
  // MSG_SHOP_BUBBLE.
  Notify(MSG_SHOP_BUBBLE_END);
}

void UIMailView::SetbtnShow(bool shown) {
  Show("Panel/BG/ButtonPanel/btn_DeleteRead", shown);
  Show("Panel/BG/ButtonPanel/btn_TakeItAll", shown);
}

// The presenter.

MailSystemControl* UIMailPresenter::Mail() const { return GameServer::GetInstance().mailSystemControl.Get(); }

// Empties both halves before asking, so that nothing of an earlier opening shows while the list is
// on its way.
void UIMailPresenter::RequestData() {
  for (const Ptr<UIMailItem>& entry : View().Entries()) entry->Release();
  View().Entries().Resize(0);
  SetRightDefault();
  if (MailSystemControl* mail = Mail()) {
    mail->GetEmailList({this, &UIMailPresenter::SetLeftData}, {this, &UIMailPresenter::ListUnreachable});
  }
}

// Can come after the window has closed, hence the check. The list's panel is hidden here and comes
// back when RefreshItemData gets letters.
void UIMailPresenter::ListUnreachable() {
  if (!View().IsOpen()) return;
  View().SetHint("邮件服务无法连接");
  View().Show("Panel/BG/ShowMsgPanel/Left", false);
}

void UIMailPresenter::Release() {
  // Without the subscriptions, a refresh message can no longer fill the rows of a closed window.
  subscriptions.Clear();
  shownId.reset();
  m_data.reset();
  if (MailSystemControl* mail = Mail()) mail->Release();
  for (const Ptr<UIMailItem>& entry : View().Entries()) entry->Release();
  View().Entries().Resize(0);
}

void UIMailPresenter::SetLeftData(GetEmailListData list) {
  // A refused list leaves the window as RequestData cleared it, and a late one must not fill a
  // closed window.
  if (list.code != kAccepted || !View().IsOpen()) return;
  View().SetbtnShow(!list.data.empty());
  if (const Ref<platform::ScrollView> scroll =
          View().Child("Panel/BG/ShowMsgPanel/Left/ItemScrollView")->GetComponent<platform::ScrollView>()) {
    // The scroll position is reset here and not in RefreshItemData, so a refresh that comes by
    // message does not send the player back to the start.
    scroll->SetNormalizedPosition(Vec2(0, 1));
  }
  RefreshItemData(list.data);
  // Cleared before adding, so that a second list within one opening does not leave two handlers
  // for each message.
  subscriptions.Clear();
  subscriptions.Add(MSG_MAIL_REFRESHALLMAILITEMS, {this, &UIMailPresenter::RefreshItems});
  subscriptions.Add(MSG_MAIL_REFRESHCURRENTMAILITEMS, {this, [this](GetEmailListResultItemData mail) {
                                                         for (const Ptr<UIMailItem>& entry : View().Entries()) {
                                                           entry->RefreshData(mail);
                                                         }
                                                       }});
}

// Shared by the first list and the later refresh messages. The callbacks are set on each fill,
// because a row may be new or may have stood for another letter.
void UIMailPresenter::RefreshItemData(const std::vector<GetEmailListResultItemData>& mails) {
  View().Entries().Fill(mails, [this](UIMailItem& entry, const GetEmailListResultItemData& mail) {
    entry.action_refershMsgShow = {this, &UIMailPresenter::RefreshShowMsg};
    entry.action_checkCallBack = {this, &UIMailPresenter::SetListDefault};
    entry.SetData(mail);
  });
  // Which row holds which letter may have changed, as after a deletion, so no highlight is carried
  // over from before the fill.
  SetListDefault();
  View().SetbtnShow(!mails.empty());
  View().SetHint(mails.empty() ? "邮件列表为空" : kPickOne);
  // With no letters the list would stand empty beside the hint; the hint alone says so.
  View().Show("Panel/BG/ShowMsgPanel/Left", !mails.empty());
}

void UIMailPresenter::RefreshItems(MailSystemControl::Items mails) { RefreshItemData(mails.Values()); }

void UIMailPresenter::SetListDefault() {
  for (const Ptr<UIMailItem>& entry : View().Entries()) entry->SetDefault();
}

// The right half.

void UIMailPresenter::RefreshShowMsg(int emailId) {
  // Noted before asking, so the reply can be compared with the latest choice. Until it comes the
  // two ids differ: with letter 7 on show and 9 just tapped, m_emailId is 9 while shownId is still
  // 7, and the delete and receive buttons act on 7.
  m_emailId = emailId;
  if (MailSystemControl* mail = Mail()) {
    mail->ReadMail(emailId, {this, [this, emailId](ReadEmailData reply) { ReadEMailCallBack(emailId, reply); }});
  }
}

void UIMailPresenter::ReadEMailCallBack(int emailId, ReadEmailData reply) {
  MailSystemControl* mail = Mail();
  if (!mail || !View().IsOpen()) return;
  if (reply.code == kAccepted) {
    mail->ReadMailAndRefreshCurrentMailItem(emailId);
    // A reply that comes after another mail was chosen marks its own mail read, and shows nothing.
    if (emailId == m_emailId) ShowMail(emailId, reply.result);
    return;
  }
  if (reply.code == kGone) {
    // The letter is deleted at the service first and leaves the list once that is accepted,
    // without a tip. An expired letter leaves at once, with one.
    mail->DeleteEmail(emailId, {this, [this, emailId](EmailCommonData deleted) {
                                  if (deleted.code == kAccepted) Gone(emailId, nullptr);
                                }});
  } else if (reply.code == kExpired) {
    Gone(emailId, "邮件系统飘字106");
  }
}

void UIMailPresenter::Gone(int emailId, const char* tip) {
  // Another letter on show stays: if 9 is gone while 7 is displayed, the right half keeps 7. It is
  // cleared when the lost letter is the one shown, or when none is.
  if (shownId == emailId || !shownId) SetRightDefault();
  if (MailSystemControl* mail = Mail()) mail->DeleteOneItemAndRefreshAllMailItem(emailId);
  if (tip) Toast(tip);
}

void UIMailPresenter::ShowMail(int emailId, const ReadEmailResultData& mail) {
  // Both are set before the drawing below, since RefreshCurrentItemReceived reads m_data and the
  // buttons read shownId.
  shownId = emailId;
  m_data = mail;
  UIMailView& view = View();
  const bool goods = mail.is_have_items == 1;
  for (const char* part :
       {"MailTitlePanel", "MailAddresserNamePanel", "ButtonPanel", "Dates/text_Date", "Dates/ExpirationDatePanel"}) {
    view.Show(R(part));
  }
  view.Hide(R("MailDescPanel/NonePanel"));
  view.Show(R("MailDescPanel/TextAndRewardPanel"), goods);
  view.Show(R("MailDescPanel/TextPanel"), !goods);
  RefreshCurrentItemReceived();
  view.SetLocalized(R("Dates/ExpirationDatePanel/text_Title"), "邮件信息文字102", mail.term_of_validity);
  const std::string date = TimeHelper::ConvertTimeStamp2Str(mail.receiver_at, false);
  // Keeps the part before the first space, the day without the time. Where there is no space, find
  // gives npos and substr keeps the whole text.
  view.SetText(R("Dates/text_Date"), date.substr(0, date.find(' ')));
  view.SetText(R("MailTitlePanel/text_Title"), mail.title);
  view.SetText(R("MailAddresserNamePanel/text_Title"), mail.sender_name);
  const std::string text = StringTransition(mail.content);
  view.SetText(R("MailDescPanel/TextAndRewardPanel/DescScrollViewPanel/Content/text_Desc"), text);
  // Both panels get the text; the goods flag above has decided which of them shows.
  view.SetText(R("MailDescPanel/TextPanel/DescScrollViewPanel/Content/text_Desc"), text);
}

// The receive button and the slots, as the shown mail stands.
void UIMailPresenter::RefreshCurrentItemReceived() {
  if (!m_data) return;
  // Goods that are there and not yet taken. The receive button and its red point follow this,
  // while the delete button shows either way: a letter that holds goods is refused by the service
  // with kHoldsGoods.
  const bool waiting = m_data->is_have_items == 1 && m_data->is_receive_items == 0;
  View().Show(R("ButtonPanel/btn_Receive"), waiting);
  View().Show(R("ButtonPanel/btn_Receive/img_RedPoint"), waiting);
  View().Show(R("ButtonPanel/btn_Delete"));
  for (int i = 0; i < kSlots; ++i) {
    UIMailRewardItem& slot = *View().rewardItems[i];
    // Tested before the item is read, so a letter with two goods fills slots 0 and 1 and switches
    // off the other three without reading past the end.
    const bool shown = i < static_cast<int>(m_data->items.size());
    slot.Root()->SetActive(shown);
    if (shown) slot.SetData(m_data->items[i], m_data->is_receive_items == 1, false);
  }
}

void UIMailPresenter::SetRightDefault() {
  // With no id the delete and receive buttons do nothing. m_emailId is left alone, so a read still
  // under way can fill this half again when its reply comes.
  shownId.reset();
  m_data.reset();
  UIMailView& view = View();
  for (const char* part : {"MailDescPanel/TextAndRewardPanel", "MailDescPanel/TextPanel", "MailTitlePanel",
                           "MailAddresserNamePanel", "ButtonPanel", "Dates/text_Date", "Dates/ExpirationDatePanel"}) {
    view.Hide(R(part));
  }
  view.Show(R("MailDescPanel/NonePanel"));
}

// The buttons act on the mail that is shown, whatever was chosen since.

void UIMailPresenter::OnBtnDeleteClick() {
  if (!shownId) return;
  // Copied at the tap, because the player may have another letter on show by the time the question
  // is confirmed or the reply arrives.
  const int emailId = *shownId;
  Confirm("邮件弹窗文字102", {this, [this, emailId] {
                                if (MailSystemControl* mail = Mail()) {
                                  mail->DeleteEmail(emailId, {this, [this, emailId](EmailCommonData reply) {
                                                                DeleteEMailCallBack(emailId, reply);
                                                              }});
                                }
                              }});
}

void UIMailPresenter::DeleteEMailCallBack(int emailId, EmailCommonData reply) {
  if (!View().IsOpen()) return;
  if (reply.code == kAccepted) return Gone(emailId, "邮件系统飘字100");
  // A letter the service no longer has leaves the list just as a deleted one does, under a
  // different tip. One that holds goods stays.
  if (reply.code == kGone) return Gone(emailId, "邮件系统飘字106");
  if (reply.code == kHoldsGoods) Toast("邮件系统飘字101");
}

void UIMailPresenter::OnBtnReceiveClick() {
  if (!shownId) return;
  const int emailId = *shownId;
  // Off while the claim is under way, so that a second tap cannot send it again. The reply and the
  // failure callback each turn it back on.
  View().SetInteractable(R("ButtonPanel/btn_Receive"), false);
  if (MailSystemControl* mail = Mail()) {
    mail->ReceiveItems(emailId,
                       {this, [this, emailId](EmailReceiveItemsData reply) { ReceiveItemCallBack(emailId, reply); }},
                       {this, [this] { View().SetInteractable(R("ButtonPanel/btn_Receive"), true); }});
  }
}

void UIMailPresenter::ReceiveItemCallBack(int emailId, EmailReceiveItemsData reply) {
  // Comes before the checks so that the button works again whatever the code. Unlike the delete
  // reply, this one does not ask whether the window is open: goods that were accepted still reach
  // the store and the popup.
  View().SetInteractable(R("ButtonPanel/btn_Receive"), true);
  MailSystemControl* mail = Mail();
  if (!mail) return;
  if (reply.code == kAccepted) {
    // The player may have chosen another letter meanwhile, or closed the window, which empties
    // both fields; then only the store is told.
    if (m_data && shownId == emailId) {
      m_data->is_receive_items = 1;
      RefreshCurrentItemReceived();
    }
    mail->ReceiveItemsAndRefreshCurrentMailItem(emailId);
    UIManager::GetInstance().Open(UIDefine::UIMailRewardView, Make<UIMailRewardModel>(reply.items));
    return;
  }
  if (reply.code == kGone) Gone(emailId, "邮件系统飘字106");
}

void UIMailPresenter::DelereAllRead() {
  Confirm("邮件弹窗文字100", {this, [this] {
                                if (MailSystemControl* mail = Mail()) {
                                  mail->DeleteReadEmail({this, &UIMailPresenter::DeleteAllReadCallBack});
                                }
                              }});
}

void UIMailPresenter::DeleteAllReadCallBack(EmailCommonData reply) {
  MailSystemControl* mail = Mail();
  if (!mail || !View().IsOpen()) return;
  // kHoldsGoods still refreshes the list, as an accepted reply does; the two differ in the tip.
  if (reply.code == kAccepted || reply.code == kHoldsGoods) {
    // A letter gets on show by being read, so the one displayed may be among those just deleted.
    SetRightDefault();
    mail->DeletewAllReadAndRefreshAllMailItem();
    Toast(reply.code == kAccepted ? "邮件系统飘字102" : "邮件系统飘字101");
  } else if (reply.code == kGone) {
    Toast("邮件系统飘字103");
  }
}

void UIMailPresenter::TaskItAll() {
  View().SetInteractable("Panel/BG/ButtonPanel/btn_TakeItAll", false);
  if (MailSystemControl* mail = Mail()) {
    mail->ReceiveAllItems({this, &UIMailPresenter::ReceiveAllReadCallBack},
                          {this, [this] { View().SetInteractable("Panel/BG/ButtonPanel/btn_TakeItAll", true); }});
  }
}

void UIMailPresenter::ReceiveAllReadCallBack(EmailReceivedAllItemsData reply) {
  View().SetInteractable("Panel/BG/ButtonPanel/btn_TakeItAll", true);
  MailSystemControl* mail = Mail();
  if (!mail) return;
  if (reply.code == kAccepted) {
    mail->ReceiveAllItemsAndRefreshCurrentMailItem();
    if (m_data) {
      for (const EmailReceivedAllItemsResultItemData& taken : reply.items) {
        // Marks the displayed letter if it is among those taken. An empty shownId equals no id, so
        // nothing is marked by chance.
        if (shownId == taken.email_id) m_data->is_receive_items = 1;
      }
      RefreshCurrentItemReceived();
    }
    UIManager::GetInstance().Open(UIDefine::UIMailRewardView,
                                  Make<UIMailRewardModel>(MailSystemControl::GetRewardDatas(reply)));
  } else if (reply.code == kNothingToTake) {
    Toast("邮件系统飘字105");
  }
}

// The reward popup.

void UIMailRewardView::OnLoaded() {
  // "Tap anywhere to close" takes a tap on the gifts too, which would otherwise stop at their list.
  Get<platform::Button>("Panel/RewardPanel")->onClick.Add({this, &UIBaseView::Close});
  items.Bind(Child("Panel/RewardPanel/Scroll View/Content/RewardItem"));
  hint = Child("Panel/text_Hint");
  // The template's place, read before PlaceHint first moves the hint; each later placement starts
  // from it.
  hintRest = platform::RectLayout::Of(*hint)->AnchoredPosition();
}

void UIMailRewardView::Update(float) {
  // The hint goes first because the plate is measured around it; the other way round, the plate
  // would trail a frame behind. Both run each frame, since scrolling moves the gifts.
  PlaceHint();
  PlacePlate();
}

// The plate behind the gifts and "Tap anywhere to close" spans just what shows, so that the letter of the mailbox
// behind never reads between the gifts, whether they make one short row or several.
void UIMailRewardView::PlacePlate() const {
  const Ref<platform::Node> root = TryChild("Panel");
  const Ref<platform::Node> plate = TryChild("Panel/Plate");
  const Ref<platform::Node> panel = TryChild("Panel/RewardPanel");
  const Ref<platform::Node> content = TryChild("Panel/RewardPanel/Scroll View/Content");
  if (!root || !plate || !panel || !content) return;
  const Rect shown = ClearOfViews::OnScreen(*panel);
  std::optional<Rect> covered;
  for (const Ptr<platform::Node>& gift : content->Children()) {
    if (!gift->ActiveSelf()) continue;
    Rect each = ClearOfViews::OnScreen(*gift);
    // Rows beyond the panel's foot are scrolled to, not shown.
    const float bottom = std::max(each.y, shown.y);
    // Cuts the gift to the panel's height, y being the lower edge. With the panel at 100..400, a
    // gift at 60..140 counts as 100..140, and one at 20..90 gives a top of 90 under a bottom of
    // 100 and is skipped.
    const float top = std::min(each.y + each.height, shown.y + shown.height);
    if (top <= bottom) continue;
    each = {each.x, bottom, each.width, top - bottom};
    covered = covered ? Around(*covered, each) : each;
  }
  // With no gift in sight the plate is hidden instead of shrinking around the hint alone.
  plate->SetActive(covered.has_value());
  if (!covered) return;
  if (hint && hint->ActiveSelf()) covered = Around(*covered, ClearOfViews::OnScreen(*hint));
  const Rect whole = ClearOfViews::OnScreen(*root);
  platform::RectLayout& place = *platform::RectLayout::Of(*plate);
  // Screen units per layout unit. The floor of 1 keeps a root of no height from dividing by zero.
  const float perUnit = whole.height / std::max(1.0f, platform::RectLayout::Of(*root)->Height());
  if (perUnit <= 0) return;
  // The screen size is turned into layout units before the margin, which is in those already. At
  // 0.5 per unit, 300 on screen becomes 600, and 28 on either side makes 656.
  place.SetSize(covered->Size() / perUnit + Vec2(2 * kPlateMargin));
  place.SetAnchoredPosition((covered->Center() - whole.Center()) / perUnit);
}

// "Tap anywhere to close" stands just under the gifts that show, so that it reads with them, rather than low on the
// screen across the buttons of the mailbox behind. It never goes lower than its place in the template.
void UIMailRewardView::PlaceHint() const {
  if (!hint) return;
  platform::RectLayout& place = *platform::RectLayout::Of(*hint);
  // Back to rest before measuring, or each frame's lift would be added to the last one's.
  place.SetAnchoredPosition(hintRest);
  const Ref<platform::Node> panel = TryChild("Panel/RewardPanel");
  const Ref<platform::Node> content = TryChild("Panel/RewardPanel/Scroll View/Content");
  if (!panel || !content) return;
  // The gifts may have just been filled in, so the layout is settled now; otherwise their old
  // places would be measured.
  platform::LayOutNow(*panel);
  const Rect shown = ClearOfViews::OnScreen(*panel);
  std::optional<float> low;
  for (const Ptr<platform::Node>& gift : content->Children()) {
    if (!gift->ActiveSelf()) continue;
    const float bottom = ClearOfViews::OnScreen(*gift).y;
    low = low ? std::min(*low, bottom) : bottom;
  }
  // With no gifts the hint keeps its place in the template.
  if (!low) return;
  // Rows beyond the panel's foot are scrolled to, not shown.
  const float under = std::max(*low, shown.y);
  const float perUnit = shown.height / std::max(1.0f, platform::RectLayout::Of(*panel)->Height());
  if (perUnit <= 0) return;
  const Rect words = ClearOfViews::OnScreen(*hint);
  // How far the hint's top edge must rise to stand the gap below the gifts. With perUnit 0.5,
  // gifts ending at 400 and the hint's top at 340, the lift is 400 - 12 - 340 = 48 on screen, or
  // 96 layout units. A result of zero or less leaves the hint at rest.
  const float lift = under - kHintGap * perUnit - (words.y + words.height);
  if (lift > 0) place.SetAnchoredPosition(hintRest + Vec2(0, lift / perUnit));
}

void UIMailRewardView::RefreshLocalization() {
  SetLocalized("Panel/TitlePanel/TitleBg/text_Title", "邮件获得奖励文字100");
  SetLocalized("Panel/text_Hint", "邮件获得奖励文字101");
}

void UIMailRewardView::OnOpen(const Ptr<IUIModel>& args) {
  const Ptr<UIMailRewardModel> model = args.As<UIMailRewardModel>();
  // A missing model, or one of another type, gives no goods: the list is emptied and nothing is
  // sent off.
  m_datas = model ? std::optional(model->datas) : std::nullopt;
  flown = false;
  const std::vector<ReadAndReceiveEmailResultItemData> goods =
      m_datas.value_or(std::vector<ReadAndReceiveEmailResultItemData>{});
  items.Fill(goods, [](UIMailRewardItem& item, const ReadAndReceiveEmailResultItemData& good) {
    item.SetData(good, false, true);
  });
  if (const Ref<platform::ScrollView> scroll =
          Child("Panel/RewardPanel/Scroll View")->GetComponent<platform::ScrollView>()) {
    scroll->vertical = goods.size() > kScrollingGoods;
  }
  FlyAndReceiveReward();
}

void UIMailRewardView::OnOpenAnimationDone() { FlyAndReceiveReward(); }

// Once for each opening, as it opens, so that they are the player's in the save of the goods that brought them: the
// articles go to the open map's shop bubble. A popup that opens late finds them in the mailbox already.
void UIMailRewardView::FlyAndReceiveReward() {
  // The flag is set before the store is asked, so an opening that the store turns down is not
  // tried again when the animation ends. Without goods the flag is not touched.
  if (!m_datas || std::exchange(flown, true)) return;
  MailSystemControl* mail = GameServer::GetInstance().mailSystemControl.Get();
  if (!mail || !mail->TakeOwedArticles()) return;
  const Vec3 end = Child("Panel/endPos")->Position();
  // Bounded by the cells as well as the goods, because each bubble starts from the position of the
  // cell with the same index.
  for (int i = 0; i < static_cast<int>(m_datas->size()) && i < items.Count(); ++i) {
    const ReadAndReceiveEmailResultItemData& good = (*m_datas)[i];
    if (TableDatas::HasId("table_token", good.type)) continue;
    Notify(MSG_SHOP_BUBBLE, UIShopBubbleType::SPRITE, good.id, int64_t{-1}, good.num, good.item_send_location, end,
           items[i].Root()->Position());
  }
}

// The currencies are counted at once; the articles gather in a bubble over the mailbox that lands on the map only when
// the mailbox closes, so the player is told where to look for them.
void UIMailRewardView::OnHide() {
  // Worked out before m_datas is reset. One article among the currencies is enough for the bubble
  // tip; currencies alone, or no goods, give the plain one.
  const bool bubbled = m_datas && std::ranges::any_of(*m_datas, [](const ReadAndReceiveEmailResultItemData& good) {
                         return !TableDatas::HasId("table_token", good.type);
                       });
  m_datas.reset();
  Toast(bubbled ? "邮件奖励泡泡飘字" : "邮件系统飘字104");
}

}  // namespace fern
