#pragma once

// The web service answers every ranking list in one frame: a code, a message, and a result holding the count's time
// to live and the list of rows. Each board reads the fields of its own rows.

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/parse.h"
#include "core/logger.h"
#include "core/util/json_member.h"

namespace fern::rank_reply {

using Json = nlohmann::json;

// A missing field keeps its default; one of the wrong kind makes the answer unreadable.
template <class T>
void Read(const Json& object, const char* name, T& into) {
  if (const auto found = object.find(name); found != object.end() && !found->is_null()) into = JsonGet<T>(*found);
}

// The fields that every board's row carries: who the player is, how they look and where they stand.
template <class Row>
void ReadPlayer(const Json& item, Row& row) {
  Read(item, "user_id", row.user_id);
  Read(item, "nick_name", row.nick_name);
  Read(item, "head_icon_id", row.head_icon_id);
  Read(item, "head_frame_id", row.head_frame_id);
  Read(item, "ranking", row.ranking);
  Read(item, "group_id", row.group_id);
}

// The ranking type that a row's group text "<ranking type>:<more>" begins with; -1 without one.
inline int RankingType(std::string_view groupIds) {
  const size_t colon = groupIds.find(':');
  if (colon == std::string_view::npos) return -1;
  return TryParseInt(groupIds.substr(0, colon)).value_or(-1);
}

// Nothing, with the failure logged under `who`, for a text that is not such an answer. `readRow` reads a row's own
// fields after the player's.
template <class Data, class ReadRow>
std::optional<Data> Parse(std::string_view response, const char* who, ReadRow readRow) {
  using Entity = typename decltype(Data::result)::value_type;
  using Count = typename decltype(Entity::info)::value_type;
  using Row = typename decltype(Entity::rankingList)::value_type::value_type;
  try {
    const Json reply = ParseReply(response);
    Data data;
    Read(reply, "code", data.code);
    Read(reply, "msg", data.msg);
    if (const auto result = reply.find("result"); result != reply.end() && result->is_object()) {
      Entity entity;
      if (const auto info = result->find("info"); info != result->end() && info->is_object()) {
        Count count;
        Read(*info, "ttl", count.ttl);
        entity.info = count;
      }
      if (const auto list = result->find("rankingList"); list != result->end() && list->is_array()) {
        std::vector<Row> rows;
        for (const Json& item : *list) {
          Row row;
          ReadPlayer(item, row);
          readRow(item, row);
          rows.push_back(std::move(row));
        }
        entity.rankingList = std::move(rows);
      }
      data.result = std::move(entity);
    }
    return data;
  } catch (const std::exception& failure) {
    Logger::LogError(who, failure.what());
    return std::nullopt;
  }
}

}  // namespace fern::rank_reply
