/*
 * Turns the text of a check-in reply into the structs that the check-in store works with. Envelope
 * comes first, since it insists on an object; CodeOf and Handed then read that object, and the
 * other builders take a part of it. The builders share the readers for items and days, and each
 * read passes a default of the field's type.
 */
#include "checkin_mail/check_in_reply.h"

#include <stdexcept>

#include "core/util/json_member.h"

namespace fern::check_in_reply {
namespace {

CheckInItemMsgData ItemOf(const Json& json) {
  // The values fill the struct by position. All five are ints, so two in the wrong order would
  // still compile.
  return {JsonMember(json, "id_type", 0), JsonMember(json, "type", 0), JsonMember(json, "drop_id", 0),
          JsonMember(json, "num", 0), JsonMember(json, "send_location", 0)};
}

std::vector<CheckInItemMsgData> ItemsOf(const Json& json) {
  std::vector<CheckInItemMsgData> items;
  // Anything but an array gives no items rather than an error.
  if (json.is_array()) {
    for (const Json& item : json) items.push_back(ItemOf(item));
  }
  return items;
}

std::vector<CheckInRewardItemData> DaysOf(const Json& json) {
  std::vector<CheckInRewardItemData> days;
  if (!json.is_array()) return days;
  for (const Json& day : json) {
    days.emplace_back(JsonMember(day, "day_num", 0), JsonMember(day, "day_id", 0),
                      ItemsOf(JsonMember(day, "items", Json::array())), JsonMember(day, "can_pick_drop_num", 0));
  }
  return days;
}

}  // namespace

// Returns a reference into the reply, which must therefore outlive it; only the empty object is
// static. When "drops" stands in both places, the outer one wins.
const Json& Handed(const Json& reply) {
  static const Json kNothing = Json::object();
  if (reply.contains("drops")) return reply;
  const auto result = reply.find("result");
  if (result != reply.end() && result->is_object() && result->contains("drops")) return *result;
  return kNothing;
}

std::vector<CheckInItemMsgData> Items(const Json& list) { return ItemsOf(list); }
std::vector<CheckInRewardItemData> Days(const Json& list) { return DaysOf(list); }

Json Envelope(const std::string& text) {
  Json reply = ParseReply(text);
  // Valid JSON such as [] or 5 is refused here too, so that later code can look members up by
  // name.
  if (!reply.is_object()) throw std::runtime_error("the reply is no object");
  return reply;
}

int CodeOf(const Json& reply) { return JsonMember(reply, "code", 0); }

IsCanCheckInResultData CanCheckIn(const Json& result) {
  return {JsonMember(result, "normal", false), JsonMember(result, "paid", false)};
}

GetCheckInListResultData List(const Json& result) {
  GetCheckInListResultData list;
  list.version = JsonMember(result, "version", int64_t{0});
  list.today_day_num = JsonMember(result, "today_day_num", 0);
  list.is_paid = JsonMember(result, "is_paid", false);
  list.remain_seconds = JsonMember(result, "remain_seconds", 0);
  list.price = JsonMember(result, "price", 0);
  list.money_type = JsonMember(result, "money_type", 0);
  for (const Json& day : JsonMember(result, "list", Json::array())) {
    // Filled by position as well: day_id comes last here, but second in DaysOf.
    list.list.push_back({JsonMember(day, "day_num", 0), ItemsOf(JsonMember(day, "items", Json::array())),
                         JsonMember(day, "status", 0), JsonMember(day, "icon_id", 0),
                         JsonMember(day, "after_adv_double", 0), JsonMember(day, "can_pick_drop_num", 0),
                         JsonMember(day, "day_id", 0)});
  }
  return list;
}

ShowCheckInMissingItemResultData Missing(const Json& result) {
  return {DaysOf(JsonMember(result, "can_select_items", Json::array())),
          DaysOf(JsonMember(result, "cant_select_items", Json::array())), JsonMember(result, "money_type", 0),
          JsonMember(result, "price", 0)};
}

}  // namespace fern::check_in_reply
