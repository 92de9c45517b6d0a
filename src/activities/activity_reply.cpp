/*
 * Reads the service's answers in two steps: Envelope turns the text into a JSON object or nothing,
 * and the other functions then pick typed members out of it. List expects the inner "result"
 * value, whereas Record takes the whole envelope. Members that are absent fall back to the default
 * given at each read.
 */
#include "activities/activity_reply.h"

#include "core/util/json_member.h"

namespace fern::activity_reply {

std::optional<Json> Envelope(const std::string& text) {
  Json reply = ParseReply(text, false);
  if (!reply.is_object()) return std::nullopt;
  return reply;
}

int CodeOf(const Json& reply) { return JsonMember(reply, "code", -1); }

std::string MessageOf(const Json& reply) { return JsonMember(reply, "msg", std::string()); }

std::optional<ServerActivityDatas> List(const Json& result) {
  if (!result.is_object()) return std::nullopt;
  ServerActivityDatas datas;
  for (const Json& open : JsonMember(result, "open", Json::array())) {
    datas.open.push_back({.act_id = JsonMember(open, "act_id", 0),
                          .line_id = JsonMember(open, "line_id", 0),
                          .play_number = JsonMember(open, "play_number", 0),
                          .preview_time = JsonMember(open, "preview_time", 0),
                          .start_time = JsonMember(open, "start_time", 0),
                          .reward_time = JsonMember(open, "reward_time", 0),
                          .close_time = JsonMember(open, "close_time", 0),
                          .is_restart = JsonMember(open, "is_restart", 0)});
  }
  // The entries of "close" are bare integer ids, unlike those of "open", which are objects.
  for (const Json& closed : JsonMember(result, "close", Json::array())) datas.close.push_back(JsonGet<int>(closed));
  datas.server_timestamp = JsonMember(result, "server_timestamp", int64_t{0});
  return datas;
}

ServerRecordActivityResult Record(const Json& reply) {
  ServerRecordActivityResult result;
  result.code = CodeOf(reply);
  const Json value = JsonMember(reply, "result", Json());
  // A string is taken as it is, without quotes; any other value is kept as its JSON text, so
  // {"a":1} stays {"a":1} and an absent result becomes the text null.
  result.result = value.is_string() ? value.get<std::string>() : value.dump();
  result.msg = MessageOf(reply);
  return result;
}

}  // namespace fern::activity_reply
