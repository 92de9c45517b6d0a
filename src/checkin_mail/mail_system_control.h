#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/delegate.h"
#include "base/ordered_map.h"
#include "core/bus/subscriptions.h"
#include "core/change_user.h"
#include "net/net_work_helper.h"

namespace fern {

// One entry of the mail list.
struct GetEmailListResultItemData {
  int id = 0;
  std::string receiver_id;
  int email_id = 0;
  int is_read = 0;
  int is_have_items = 0;
  int is_receive_items = 0;
  int is_delete = 0;
  int sender_id = 0;
  std::string sender_name;
  std::string title;
  int created_at = 0;
  int expire_at = 0;
  std::string content;
};

// One attached good: a currency (a row of table_token in `type`) or an article (its sprite id in `id`).
struct ReadAndReceiveEmailResultItemData {
  int id = 0;
  int type = 0;
  int num = 0;
  int item_send_location = 0;
};

struct ReadEmailResultData {
  std::string title;
  std::string sender_name;
  std::string content;
  int is_have_items = 0;
  std::vector<ReadAndReceiveEmailResultItemData> items;
  int term_of_validity = 0;
  int receiver_at = 0;  // Unix seconds
  int is_receive_items = 0;
  int is_read = 0;
};

struct EmailReceivedAllItemsResultItemData {
  int email_id = 0;
  std::vector<ReadAndReceiveEmailResultItemData> data;
};

// The replies: the envelope's code and, where it has one, its result.
struct GetEmailListData {
  int code = 0;
  std::vector<GetEmailListResultItemData> data;
};
struct ReadEmailData {
  int code = 0;
  ReadEmailResultData result;
};
struct EmailReceiveItemsData {
  int code = 0;
  std::vector<ReadAndReceiveEmailResultItemData> items;
};
struct EmailReceivedAllItemsData {
  int code = 0;
  std::vector<EmailReceivedAllItemsResultItemData> items;
};
struct EmailCommonData {
  int code = 0;
};
struct ReceiveMailData {
  int code = 0;
  std::optional<int> have_redpoint;  // none without a result
};

// The mailbox that the web service fills, for the signed-in player. Nothing of it is saved: the list lives while the
// mail window is open, and the red point follows the pulls of the home maps.
class MailSystemControl : public Object, public IServiceHandler {
 public:
  using Items = OrderedMap<int, GetEmailListResultItemData>;

  MailSystemControl();

  // Each calls back on an answer of the web service, whatever its code, and only then changes the cache or credits.
  // A request that fails or whose answer cannot be read calls nothing back; the receives tell `unanswered` instead, so
  // that a button held while the request was out takes taps again.
  // The list alone tells `unanswered` also of a refusal, after which no list comes.
  void GetEmailList(const Action<GetEmailListData>& callback, const Action<>& unanswered = {});
  void ReadMail(int emailId, const Action<ReadEmailData>& callback);
  void ReceiveItems(int emailId, const Action<EmailReceiveItemsData>& callback, const Action<>& unanswered = {});
  void DeleteEmail(int emailId, const Action<EmailCommonData>& callback);
  void DeleteReadEmail(const Action<EmailCommonData>& callback);
  void ReceiveAllItems(const Action<EmailReceivedAllItemsData>& callback, const Action<>& unanswered = {});

  // The cache, after a reply that the window accepted.
  void DeleteOneItemAndRefreshAllMailItem(int emailId);
  void DeletewAllReadAndRefreshAllMailItem();
  void ReadMailAndRefreshCurrentMailItem(int emailId);
  void ReceiveItemsAndRefreshCurrentMailItem(int emailId);
  void ReceiveAllItemsAndRefreshCurrentMailItem();

  static std::vector<ReadAndReceiveEmailResultItemData> GetRewardDatas(const EmailReceivedAllItemsData& reply);
  // Whether articles of the goods just received wait for the reward popup, which hands them to the open map's shop
  // bubble as it opens. True once: those that no popup took go to the mailbox, in the save that credits the rest.
  bool TakeOwedArticles() { return !std::exchange(owedArticles, {}).empty(); }
  // Credits the currencies among the goods.
  static void DropBubble(const std::vector<ReadAndReceiveEmailResultItemData>& goods);
  void MailNotify(std::string text);
  void NotifyMailPointChanged();
  // Whether the last pull said that there is mail to read.
  bool IsShowMailPoint() const;
  static int GetLanguageType();

  const Items& ItemDatas() const { return itemDatas; }
  void Release() { itemDatas.Clear(); }
  void RemoveListener() { subscriptions.Clear(); }
  void ChangeUser() override;

 private:
  void AddDatas(const std::vector<GetEmailListResultItemData>& list);
  // The goods of a mail or of all, asked for under a claim that is safe to repeat.
  void Claim(std::string_view path, const RequestFields& fields, const NetWorkHelper::Callback& settle);
  NetWorkHelper::Callback SettleOne(const Action<EmailReceiveItemsData>& callback, const Action<>& unanswered);
  NetWorkHelper::Callback SettleAll(const Action<EmailReceivedAllItemsData>& callback, const Action<>& unanswered);
  // Asks the service again whether mail waits, and hands its answer on as a home map's pull does.
  void PullRedPoint();
  // Credits the goods of an accepted answer once `show` has let the window show them.
  void Credit(const std::vector<ReadAndReceiveEmailResultItemData>& goods, const std::function<void()>& show);

  Items itemDatas;
  std::optional<ReceiveMailData> redPointData;
  std::vector<ReadAndReceiveEmailResultItemData> owedArticles;
  Subscriptions subscriptions;
};

}  // namespace fern
