#include "ranking/score_rank_server_data.h"

#include <nlohmann/json.hpp>

#include "core/logger.h"

namespace fern {
namespace {

using Json = nlohmann::json;

// A missing field keeps its default; one of the wrong kind makes the answer unreadable.
template <class T>
void Read(const Json& object, const char* name, T& into) {
  if (const auto found = object.find(name); found != object.end() && !found->is_null()) into = found->get<T>();
}

}  // namespace

std::optional<ScoreRankServerData> ScoreRankServerDataTool::GetData(std::string_view response) {
  try {
    const Json reply = Json::parse(response);
    ScoreRankServerData data;
    Read(reply, "code", data.code);
    Read(reply, "msg", data.msg);
    if (const auto result = reply.find("result"); result != reply.end() && result->is_object()) {
      ScoreRankServerEntityData entity;
      if (const auto info = result->find("info"); info != result->end() && info->is_object()) {
        ScoreRankCountInfo count;
        Read(*info, "ttl", count.ttl);
        entity.info = count;
      }
      if (const auto list = result->find("rankingList"); list != result->end() && list->is_array()) {
        std::vector<ScoreRank> rows;
        for (const Json& item : *list) {
          ScoreRank row;
          Read(item, "user_id", row.user_id);
          Read(item, "nick_name", row.nick_name);
          Read(item, "head_icon_id", row.head_icon_id);
          Read(item, "head_frame_id", row.head_frame_id);
          Read(item, "ranking", row.ranking);
          Read(item, "rank", row.rank);
          Read(item, "score", row.score);
          Read(item, "group_id", row.group_id);
          rows.push_back(std::move(row));
        }
        entity.rankingList = std::move(rows);
      }
      data.result = std::move(entity);
    }
    return data;
  } catch (const std::exception& failure) {
    Logger::LogError("ScoreRankServerDataTool.GetData: ", failure.what());
    return std::nullopt;
  }
}

}  // namespace fern
