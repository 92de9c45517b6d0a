/*
 * Parses a ranking list answer with the shared rank_reply parser; the callback adds the score
 * list's own row fields, grading and score.
 */
#include "ranking/score_rank_server_data.h"

#include "ranking/rank_reply.h"

namespace fern {

std::optional<ScoreRankServerData> ScoreRankServerDataTool::GetData(std::string_view response) {
  return rank_reply::Parse<ScoreRankServerData>(
      response, "ScoreRankServerDataTool.GetData: ", [](const rank_reply::Json& item, ScoreRank& row) {
        rank_reply::Read(item, "rank", row.rank);
        rank_reply::Read(item, "score", row.score);
      });
}

}  // namespace fern
