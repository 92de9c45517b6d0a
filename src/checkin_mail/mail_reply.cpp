/*
 * Turns the text of a mail service reply into the records that the mail control works with.
 * Envelope parses the text and insists on an object; the other functions take that object and pick
 * out members by key, so an absent member becomes 0, empty text or an empty list. The code comes
 * from the envelope itself, the rest from its result object. A code that means refusal is no error
 * here: the caller has to test it.
 */
#include "checkin_mail/mail_reply.h"

#include <stdexcept>
#include <vector>

#include "core/util/json_member.h"

namespace fern::mail_reply {
namespace {

// A member of another kind reads as nothing; a number out of range makes the reply unreadable.
int Int(const Json& json, const char* key) {
  // find gives end() on a value that is no object, so a list entry of that sort reads as zeros. A
  // flag sent as true or as the text "1" is no number and reads as 0 too.
  const auto value = json.find(key);
  return value != json.end() && value->is_number() ? JsonGet<int>(*value) : 0;
}

std::string Text(const Json& json, const char* key) {
  const auto value = json.find(key);
  return value != json.end() && value->is_string() ? value->get<std::string>() : "";
}

std::vector<ReadAndReceiveEmailResultItemData> GoodsOf(const Json& json) {
  std::vector<ReadAndReceiveEmailResultItemData> goods;
  if (!json.is_array()) return goods;
  for (const Json& good : json) {
    goods.push_back({Int(good, "id"), Int(good, "type"), Int(good, "num"), Int(good, "item_send_location")});
  }
  return goods;
}

const Json& Result(const Json& reply) {
  // Callers use value() on what they get, which throws on anything but an object, hence the empty
  // one. Otherwise the reference lies inside the reply and must not outlive it.
  static const Json none = Json::object();
  const auto result = reply.find("result");
  return result != reply.end() && result->is_object() ? *result : none;
}

}  // namespace

Json Envelope(const std::string& text) {
  Json reply = ParseReply(text);
  if (!reply.is_object()) throw std::runtime_error("the reply is no object");
  return reply;
}

int CodeOf(const Json& reply) { return Int(reply, "code"); }

GetEmailListData List(const Json& reply) {
  GetEmailListData list{Int(reply, "code"), {}};
  for (const Json& mail : Result(reply).value("data", Json::array())) {
    list.data.push_back({Int(mail, "id"), Text(mail, "receiver_id"), Int(mail, "email_id"), Int(mail, "is_read"),
                         Int(mail, "is_have_items"), Int(mail, "is_receive_items"), Int(mail, "is_delete"),
                         Int(mail, "sender_id"), Text(mail, "sender_name"), Text(mail, "title"),
                         Int(mail, "created_at"), Int(mail, "expire_at"), Text(mail, "content")});
  }
  return list;
}

ReadEmailData Mail(const Json& reply) {
  const Json& mail = Result(reply);
  return {Int(reply, "code"),
          {Text(mail, "title"), Text(mail, "sender_name"), Text(mail, "content"), Int(mail, "is_have_items"),
           GoodsOf(mail.value("items", Json::array())), Int(mail, "term_of_validity"), Int(mail, "receiver_at"),
           Int(mail, "is_receive_items"), Int(mail, "is_read")}};
}

EmailReceiveItemsData Received(const Json& reply) {
  return {Int(reply, "code"), GoodsOf(Result(reply).value("items", Json::array()))};
}

EmailReceivedAllItemsData ReceivedAll(const Json& reply) {
  EmailReceivedAllItemsData all{Int(reply, "code"), {}};
  // An entry that is no object makes value() throw, and the whole reply is then unreadable.
  for (const Json& mail : Result(reply).value("items", Json::array())) {
    all.items.push_back({Int(mail, "email_id"), GoodsOf(mail.value("data", Json::array()))});
  }
  return all;
}

ReceiveMailData Pulled(const Json& reply) {
  ReceiveMailData pulled{Int(reply, "code"), std::nullopt};
  const auto result = reply.find("result");
  // A result without the member gives 0, while no result leaves nullopt; going through Result
  // would blur the two.
  if (result != reply.end() && result->is_object()) pulled.have_redpoint = Int(*result, "have_redpoint");
  return pulled;
}

}  // namespace fern::mail_reply
