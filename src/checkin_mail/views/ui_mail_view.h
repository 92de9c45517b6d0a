#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "checkin_mail/mail_system_control.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_element.h"
#include "ui/core/ui_item_list.h"
#include "ui/core/ui_model.h"

namespace fern {

class UIMailPresenter;

// One good of a mail: its picture, count and whether it was taken.
class UIMailRewardItem : public UIElement {
 public:
  using UIElement::UIElement;
  void SetData(const ReadAndReceiveEmailResultItemData& good, bool received, bool quality);
};

// One letter of the list.
class UIMailItem : public UIElement {
 public:
  UIMailItem(const Ref<platform::Node>& node);

  void SetData(const GetEmailListResultItemData& mail);
  void RefreshData(const GetEmailListResultItemData& mail);
  void SetDefault();
  void Release();
  const std::optional<GetEmailListResultItemData>& Data() const { return m_data; }

  Action<int> action_refershMsgShow;  // the chosen mail's id
  Action<> action_checkCallBack;      // puts every entry back to unselected

 private:
  void OnButtonCheckClick();

  std::optional<GetEmailListResultItemData> m_data;
};

// The mailbox's window: the letters on the left, the chosen one on the right, and buttons for all of them.
class UIMailView : public UIBaseView {
 public:
  void RefreshLocalization() override;
  void SetbtnShow(bool shown);
  // What the right half says while no mail is shown: to pick one, that there is none, or that none can be fetched.
  void SetHint(std::string_view key);
  UIItemList<UIMailItem>& Entries() { return entries; }
  UIMailPresenter& Presenter() const { return *m_presenter; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  friend class UIMailPresenter;

  UIItemList<UIMailItem> entries;
  std::vector<Ptr<UIMailRewardItem>> rewardItems;
  Ptr<UIMailPresenter> m_presenter;
  std::string hintKey = "邮件信息文字103";
};

class UIMailPresenter : public UIPresenter<UIMailView> {
 public:
  void RequestData() override;
  void Release();

  // The left half.
  void SetLeftData(GetEmailListData list);
  void ListUnreachable();
  void RefreshItemData(const std::vector<GetEmailListResultItemData>& mails);
  void RefreshItems(MailSystemControl::Items mails);
  void SetListDefault();

  // The right half. Every reply answers for the mail it was asked about.
  void RefreshShowMsg(int emailId);
  void SetRightDefault();
  // The mail shown on the right; none in the empty state.
  std::optional<int> ShownId() const { return shownId; }

  // Buttons.
  void OnBtnDeleteClick();
  void OnBtnReceiveClick();
  void DelereAllRead();
  void TaskItAll();

 private:
  void ReadEMailCallBack(int emailId, ReadEmailData reply);
  void ShowMail(int emailId, const ReadEmailResultData& mail);
  void RefreshCurrentItemReceived();
  void DeleteEMailCallBack(int emailId, EmailCommonData reply);
  void ReceiveItemCallBack(int emailId, EmailReceiveItemsData reply);
  void DeleteAllReadCallBack(EmailCommonData reply);
  void ReceiveAllReadCallBack(EmailReceivedAllItemsData reply);
  void Gone(int emailId, const char* tip);
  MailSystemControl* Mail() const;

  std::optional<int> shownId;
  std::optional<ReadEmailResultData> m_data;
  int m_emailId = 0;  // the mail last asked for
};

// The goods just taken. Its articles go to the map as shop bubbles once it has opened.
class UIMailRewardModel : public UIModel {
 public:
  explicit UIMailRewardModel(std::vector<ReadAndReceiveEmailResultItemData> goods) : datas(std::move(goods)) {}
  std::vector<ReadAndReceiveEmailResultItemData> datas;
};

class UIMailRewardView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnOpenAnimationDone() override;
  void OnHide() override;
  void Update(float deltaTime) override;

 private:
  void FlyAndReceiveReward();
  void PlaceHint() const;
  void PlacePlate() const;

  UIItemList<UIMailRewardItem> items;
  Ref<platform::Node> hint;
  Vec2 hintRest{};
  std::optional<std::vector<ReadAndReceiveEmailResultItemData>> m_datas;
  bool flown = false;
};

// The text of a mail as it is shown: "<p>" becomes four spaces, "</p>" nothing and "&nbsp;" one space.
std::string StringTransition(std::string text);

}  // namespace fern
