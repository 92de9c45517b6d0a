/*
 * Asks the web service for the player's mail, caches the list and credits the goods taken from it.
 * Most replies pass through Handle, which reads them into a record before the method's own step
 * runs; the two receives go out through Claim and share their settling step with claims left from
 * an earlier run. An accepted receive ends in Credit, which lets the window show the goods, pays
 * them and saves. The cache's flags change only when the window calls the refresh methods, which
 * then tell the views by message. The red point's state starts from a pull and is afterwards
 * corrected from the cache.
 */
#include "checkin_mail/mail_system_control.h"

#include <nlohmann/json.hpp>

#include "ads_analytics/obtain_path.h"
#include "checkin_mail/mail_post_controller.h"
#include "checkin_mail/mail_reply.h"
#include "checkin_mail/messages.h"
#include "config/localization.h"
#include "config/localization/language_type.h"
#include "config/table_datas.h"
#include "core/bus/game_notifycation.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "net/net_work_helper.h"
#include "persistence/player/coin_helper.h"
#include "platform/app/log.h"
#include "shop/grant_save.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using Json = nlohmann::json;
using Stage = NetworkConnect::ConnectStage;

constexpr int kTimeout = 5000;
constexpr int kPullTimeout = 10000;
constexpr int kAccepted = 200;
constexpr int kRewardBubble = 3;

bool MailWindowOpen() { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIMailView); }

// Logs the reply, reads it and hands it on. A reply that cannot be read ends there, and so does a request that failed:
// only `unanswered` hears of it.
template <class Record>
NetWorkHelper::Callback Handle(Object* owner, const char* tag, Delegate<Record(const Json&)> read, Action<Record> then,
                               const Action<>& unanswered = {}) {
  // The reply comes after Handle has returned, so everything is captured by copy. The tag is
  // copied only as a pointer and must outlive the request, as a string literal does.
  return {owner, [tag, read, then, unanswered](Stage stage, const std::string& text, int64_t) {
            // Wait is no outcome yet; without this return it would count as a failure below and
            // run `unanswered` too early.
            if (stage == Stage::Wait) return;
            if (stage != Stage::Success) {
              if (unanswered) unanswered();
              return;
            }
            platform::Log::Info(std::string(tag) + text);
            Record record;
            try {
              record = read(mail_reply::Envelope(text));
            } catch (const std::exception& error) {
              Logger::LogError(tag, error.what());
              if (unanswered) unanswered();
              return;
            }
            // Outside the try on purpose: an exception from the handler must not be logged as an
            // unreadable reply, nor run `unanswered` after the handler has begun.
            then(record);
          }};
}

}  // namespace

MailSystemControl::MailSystemControl() {
  subscriptions.Add(MSG_MAIL_RECEIVE, {this, &MailSystemControl::MailNotify});
  // The claims that a restart left open are settled with no window to show them.
  if (const Ptr<MailPostController>& mailbox = GameServer::GetInstance().mailPost) {
    mailbox->Claims().SettleWith("email/receiveItem", SettleOne(nullptr, nullptr));
    mailbox->Claims().SettleWith("email/receiveAllItems", SettleAll(nullptr, nullptr));
  }
}

// Until the next pull is read, IsShowMailPoint answers false. The subscription is made only in the
// constructor, so after this call the object no longer hears MSG_MAIL_RECEIVE.
void MailSystemControl::ChangeUser() {
  redPointData.reset();
  Release();
  RemoveListener();
}

// Maps the game's language to the number that the service expects in its "language" field. A
// language without a case falls out of the switch and is sent as 1, the same as EN.
int MailSystemControl::GetLanguageType() {
  switch (Localization::GetInstance().GetLanguageType()) {
    using enum LanguageType;
    case EN: return 1;
    case CN: return 3;
    case TC: return 5;
    case JA: return 38;
    case KO: return 39;
    case FR: return 8;
    case DE: return 10;
    case IN: return 21;
    case THAI: return 19;
    case RU: return 40;
    case IT: return 12;
    case ES: return 17;
    case PT: return 16;
    case AR: return 22;
    case TR: return 18;
  }
  return 1;
}

// Requests.

void MailSystemControl::GetEmailList(const Action<GetEmailListData>& callback, const Action<>& unanswered) {
  NetWorkHelper::UserGetRequest(
      "email/getList", kTimeout, {{"language", std::to_string(GetLanguageType())}},
      Handle<GetEmailListData>(this, "GetEmailList::::", Delegate<GetEmailListData(const Json&)>([](const Json& reply) {
                                 return mail_reply::List(reply);
                               }),
                               {this,
                                [this, callback, unanswered](GetEmailListData list) {
                                  if (list.code != kAccepted) {
                                    if (unanswered) unanswered();
                                    return;
                                  }
                                  // The cache is filled before the callback, so a window that
                                  // draws from ItemDatas finds the new mails there. The red point
                                  // comes last, as it is worked out from the cache.
                                  AddDatas(list.data);
                                  if (callback) callback(list);
                                  NotifyMailPointChanged();
                                }},
                               unanswered));
}

// Leaves the cache alone: the mail counts as read there only once
// ReadMailAndRefreshCurrentMailItem is called.
void MailSystemControl::ReadMail(int emailId, const Action<ReadEmailData>& callback) {
  NetWorkHelper::UserGetRequest(
      "email/readEmail", kTimeout,
      {{"email_id", std::to_string(emailId)}, {"language", std::to_string(GetLanguageType())}},
      Handle<ReadEmailData>(this, "ReadMail::::", Delegate<ReadEmailData(const Json&)>([](const Json& reply) {
                              return mail_reply::Mail(reply);
                            }),
                            {this, [callback](ReadEmailData mail) {
                               if (callback) callback(mail);
                             }}));
}

void MailSystemControl::ReceiveItems(int emailId, const Action<EmailReceiveItemsData>& callback,
                                     const Action<>& unanswered) {
  Claim("email/receiveItem", {{"email_id", std::to_string(emailId)}}, SettleOne(callback, unanswered));
}

void MailSystemControl::Claim(std::string_view path, const RequestFields& fields,
                              const NetWorkHelper::Callback& settle) {
  if (const Ptr<MailPostController>& mailbox = GameServer::GetInstance().mailPost) {
    return mailbox->Claims().Claim(path, fields, settle);
  }
  // Without a mailbox no claim can be recorded, so the request goes out as a plain post; its
  // answer is settled by the same callback.
  NetWorkHelper::UserPostRequest(path, kTimeout, fields, settle);
}

// Builds the step that handles the answer to a single receive, both for a tap in the window and
// for a claim left open by a restart. In the second case both actions are empty, which is why each
// is tested before it is called.
NetWorkHelper::Callback MailSystemControl::SettleOne(const Action<EmailReceiveItemsData>& callback,
                                                     const Action<>& unanswered) {
  return Handle<EmailReceiveItemsData>(
      this, "ReceiveItems::::",
      Delegate<EmailReceiveItemsData(const Json&)>([](const Json& reply) { return mail_reply::Received(reply); }),
      {this,
       [this, callback, unanswered](EmailReceiveItemsData taken) {
         // Captures by reference, which holds because Credit calls it before returning and does
         // not keep it.
         const auto show = [&] {
           if (callback) callback(taken);
         };
         // Asked once, before the callback can open or close a panel, so that the choice below and
         // the pull at the end go by the same answer.
         const bool windowOpen = MailWindowOpen();
         // A refusal credits nothing; the callback still gets the record, so that the window can
         // react to the code.
         if (taken.code != kAccepted) {
           show();
         } else if (windowOpen) {
           Credit(taken.items, show);
         } else {
           // A window that has closed since the tap shows nothing: the goods go their own way.
           if (unanswered) unanswered();
           Credit(taken.items, [] {});
         }
         if (!windowOpen) PullRedPoint();
       }},
      unanswered);
}

// Follows the same steps as SettleOne. The callback receives the goods grouped by mail, while
// Credit gets them as one flat list.
NetWorkHelper::Callback MailSystemControl::SettleAll(const Action<EmailReceivedAllItemsData>& callback,
                                                     const Action<>& unanswered) {
  return Handle<EmailReceivedAllItemsData>(
      this, "ReceiveAllItems::::", Delegate<EmailReceivedAllItemsData(const Json&)>([](const Json& reply) {
        return mail_reply::ReceivedAll(reply);
      }),
      {this,
       [this, callback, unanswered](EmailReceivedAllItemsData all) {
         const auto show = [&] {
           if (callback) callback(all);
         };
         const bool windowOpen = MailWindowOpen();
         if (all.code != kAccepted) {
           show();
         } else if (windowOpen) {
           Credit(GetRewardDatas(all), show);
         } else {
           if (unanswered) unanswered();
           Credit(GetRewardDatas(all), [] {});
         }
         if (!windowOpen) PullRedPoint();
       }},
      unanswered);
}

// The window's reward popup takes the articles as it opens; those that no popup took wait in the mailbox for their
// map. The currencies, the parcels and the settled claim are written in one save.
void MailSystemControl::Credit(const std::vector<ReadAndReceiveEmailResultItemData>& goods,
                               const std::function<void()>& show) {
  // Filled before `show`, because the popup asks TakeOwedArticles while it opens. A good whose
  // type is no row of table_token is an article. Say the goods are one currency and one article of
  // num 2: the list then holds one entry.
  owedArticles.clear();
  for (const ReadAndReceiveEmailResultItemData& good : goods) {
    if (!TableDatas::HasId("table_token", good.type)) owedArticles.push_back(good);
  }
  show();
  DropBubble(goods);
  // Empty if a popup took the articles during `show`, otherwise all of them. In the example above
  // with the window closed, the article goes to the mailbox as one parcel entry with num 2.
  // Emptying the list also keeps a later popup from claiming goods that are already parcelled.
  const std::vector<ReadAndReceiveEmailResultItemData> unshown = std::exchange(owedArticles, {});
  if (const Ptr<MailPostController>& mailbox = GameServer::GetInstance().mailPost) {
    for (const ReadAndReceiveEmailResultItemData& article : unshown) {
      mailbox->Claims().Parcel(article.item_send_location, article.id, 0, article.num, kRewardBubble);
    }
  }
  // Has to stay last: a save made earlier would leave out whatever is credited or parcelled after
  // it.
  SaveGrantNow();
}

// Reads the reply by itself instead of through Handle, so the text is logged at every stage,
// failures included. The callback gets the code, whatever it is, and the mail stays cached until
// DeleteOneItemAndRefreshAllMailItem is called.
void MailSystemControl::DeleteEmail(int emailId, const Action<EmailCommonData>& callback) {
  NetWorkHelper::UserPostRequest("email/delete", kTimeout, {{"email_id", std::to_string(emailId)}},
                                 {this, [callback](Stage stage, const std::string& text, int64_t) {
                                    platform::Log::Info("DeleteEmail::::" + text);
                                    if (stage != Stage::Success) return;
                                    int code = 0;
                                    try {
                                      code = mail_reply::CodeOf(mail_reply::Envelope(text));
                                    } catch (const std::exception& error) {
                                      return Logger::LogError("DeleteEmail::::", error.what());
                                    }
                                    if (callback) callback({code});
                                  }});
}

// Asks only the service to delete; DeletewAllReadAndRefreshAllMailItem applies the same to the
// cache.
void MailSystemControl::DeleteReadEmail(const Action<EmailCommonData>& callback) {
  NetWorkHelper::UserPostRequest("email/deleteRead", kTimeout, {},
                                 Handle<EmailCommonData>(this, "DeleteReadEmail::::",
                                                         Delegate<EmailCommonData(const Json&)>([](const Json& reply) {
                                                           return EmailCommonData{mail_reply::CodeOf(reply)};
                                                         }),
                                                         {this, [callback](EmailCommonData answer) {
                                                            if (callback) callback(answer);
                                                          }}));
}

void MailSystemControl::ReceiveAllItems(const Action<EmailReceivedAllItemsData>& callback, const Action<>& unanswered) {
  Claim("email/receiveAllItems", {}, SettleAll(callback, unanswered));
}

// The cache.

void MailSystemControl::AddDatas(const std::vector<GetEmailListResultItemData>& list) {
  // Keyed by email_id, not by id, as the refresh methods look mails up by it. Nothing is removed
  // here, so a mail that is absent from a newer list stays until it is deleted or the cache is
  // released.
  for (const GetEmailListResultItemData& mail : list) itemDatas.Set(mail.email_id, mail);
}

void MailSystemControl::DeleteOneItemAndRefreshAllMailItem(int emailId) {
  // An unknown id changes nothing, so no message goes out.
  if (!itemDatas.Remove(emailId)) return;
  Notify(MSG_MAIL_REFRESHALLMAILITEMS, itemDatas);
  NotifyMailPointChanged();
}

void MailSystemControl::DeletewAllReadAndRefreshAllMailItem() {
  Items kept;
  for (const auto& [id, mail] : itemDatas) {
    // A read mail whose goods are still untaken stays: is_read 1, is_have_items 1 and
    // is_receive_items 0 gives false here. An unread mail stays in any case.
    const bool gone = mail.is_read == 1 && (mail.is_have_items == 0 || mail.is_receive_items == 1);
    if (!gone) kept.Add(id, mail);
  }
  itemDatas = std::move(kept);
  // No red point update is needed: the mails dropped were read and had nothing left to take, so
  // NotifyMailPointChanged would not have counted them as waiting.
  Notify(MSG_MAIL_REFRESHALLMAILITEMS, itemDatas);
}

void MailSystemControl::ReadMailAndRefreshCurrentMailItem(int emailId) {
  GetEmailListResultItemData* mail = itemDatas.Find(emailId);
  if (!mail) return;
  // Changed in place through the pointer into the cache, before the messages, so that listeners
  // and the red point see the new flag.
  mail->is_read = 1;
  Notify(MSG_MAIL_REFRESHCURRENTMAILITEMS, *mail);
  NotifyMailPointChanged();
}

void MailSystemControl::ReceiveItemsAndRefreshCurrentMailItem(int emailId) {
  GetEmailListResultItemData* mail = itemDatas.Find(emailId);
  if (!mail) return;
  // is_read is left as it was, so a mail whose goods were taken unread still counts as waiting for
  // the red point.
  mail->is_receive_items = 1;
  Notify(MSG_MAIL_REFRESHCURRENTMAILITEMS, *mail);
  NotifyMailPointChanged();
}

void MailSystemControl::ReceiveAllItemsAndRefreshCurrentMailItem() {
  for (auto& [id, mail] : itemDatas) {
    // Mails without goods, or with goods already taken, are skipped and keep their is_read; an
    // unread one among them keeps the red point on.
    if (mail.is_have_items != 1 || mail.is_receive_items != 0) continue;
    mail.is_receive_items = 1;
    mail.is_read = 1;
  }
  Notify(MSG_MAIL_REFRESHALLMAILITEMS, itemDatas);
  NotifyMailPointChanged();
}

// Joins the goods of all mails in the reply's order without merging equal ones: mails with 2 and 1
// goods give 3 entries.
std::vector<ReadAndReceiveEmailResultItemData> MailSystemControl::GetRewardDatas(
    const EmailReceivedAllItemsData& reply) {
  std::vector<ReadAndReceiveEmailResultItemData> goods;
  for (const EmailReceivedAllItemsResultItemData& mail : reply.items) {
    goods.insert(goods.end(), mail.data.begin(), mail.data.end());
  }
  return goods;
}

// The currencies go to the currency grant; an article, which has no currency kind, comes as a shop bubble from the
// reward popup.
void MailSystemControl::DropBubble(const std::vector<ReadAndReceiveEmailResultItemData>& goods) {
  for (const ReadAndReceiveEmailResultItemData& good : goods) {
    // The opposite of the test in Credit, so a good is either paid here or owed as an article, not
    // both. The two tests must change together.
    if (!TableDatas::HasId("table_token", good.type)) continue;
    CoinHelper::OperationNumber(static_cast<int64_t>(good.type), good.num, MonitorOperation::Plus,
                                BI::ObtainPath::每日任务);
  }
}

// The red point.

// A claim settled with no window open, as one that a restart left open is, has changed the mailbox on the service's
// side since the last pull, which may have shown its goods still waiting; no cache is there to say otherwise, so the
// service is asked again, as a home map's pull asks it.
void MailSystemControl::PullRedPoint() {
  NetWorkHelper::UserGetRequest("email/pullEmail", kPullTimeout, {},
                                {this, [](Stage stage, const std::string& text, int64_t) {
                                   // Published as raw text rather than read here, so it reaches
                                   // MailNotify by the same message as other pulls. A failed
                                   // request leaves the red point as it was.
                                   if (stage == Stage::Success) Notify(MSG_MAIL_RECEIVE, text);
                                 }});
}

void MailSystemControl::MailNotify(std::string text) {
  try {
    // The old state is replaced only once the new text has been read, so an unreadable reply keeps
    // it and sends no message. A refusal that can be read does replace it, and IsShowMailPoint
    // then answers false.
    redPointData = mail_reply::Pulled(mail_reply::Envelope(text));
  } catch (const std::exception&) {
    return Logger::LogError("PullEmailErrorJson::::", text);
  }
  Notify(MSG_MAIL_REFRESHICONREDPOINT);
}

void MailSystemControl::NotifyMailPointChanged() {
  bool waiting = false;
  for (const auto& [id, mail] : itemDatas) {
    // A mail waits if it is unread or still has goods to take; a single one is enough.
    waiting = waiting || mail.is_read == 0 || (mail.is_have_items == 1 && mail.is_receive_items == 0);
  }
  // Corrects only a value that a pull has given; without one there is nothing to set, but the
  // views are told all the same. An empty cache gives 0.
  if (redPointData && redPointData->have_redpoint) redPointData->have_redpoint = waiting ? 1 : 0;
  Notify(MSG_MAIL_REFRESHICONREDPOINT);
}

// Needs a pull with an accepted code and a value of exactly 1; no pull, no result or a refusal
// hides the point.
bool MailSystemControl::IsShowMailPoint() const {
  return redPointData && redPointData->have_redpoint && redPointData->code == kAccepted &&
         *redPointData->have_redpoint == 1;
}

}  // namespace fern
