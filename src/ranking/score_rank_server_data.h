#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fern {

// One row of a score ranking as the web service lists it.
struct ScoreRank {
  ScoreRank Clone() const { return *this; }

  std::string user_id;
  std::string nick_name;
  int head_icon_id = 0;
  int head_frame_id = 0;
  int ranking = 0;  // the place in the group, from 1
  int rank = 0;     // that player's grading
  int score = 0;
  std::string group_id;  // "<ranking type>:<more>"
};

struct ScoreRankCountInfo {
  int ttl = 0;  // seconds to the next refresh
};

struct ScoreRankServerEntityData {
  std::optional<ScoreRankCountInfo> info;
  std::optional<std::vector<ScoreRank>> rankingList;
};

// The web service's answer to a ranking list request.
struct ScoreRankServerData {
  int code = 0;
  std::optional<ScoreRankServerEntityData> result;
  std::string msg;
};

class ScoreRankServerDataTool {
 public:
  // Nothing, with the failure logged, for a text that is not such an answer.
  static std::optional<ScoreRankServerData> GetData(std::string_view response);
};

}  // namespace fern
