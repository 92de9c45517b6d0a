#pragma once

#include <string>

#include "base/ordered_map.h"

namespace fern {

// How a head icon or frame is unlocked.
enum class eHeadIconUnlockType { DefaultUnlock = 1, Hero = 2, Pass = 3, Avatar = 4 };

// One row of "table_head_icon".
struct UIReplaceHeadIconTableData {
  int id = 0;
  int unlockType = 0;  // an eHeadIconUnlockType
  int unlockArg1 = 0;
  int unlockArg2 = 0;
  int uiShowID = 0;  // its picture in table_article_uishow
  std::string lockedTips;
};

// One row of "table_head_frame".
struct UIReplaceHeadFrameTableData {
  int id = 0;
  int unlockType = 0;
  int unlockArg1 = 0;
  int unlockArg2 = 0;
  bool showFlowingLight = false;
  int uiShowID = 0;
};

// The two tables, read once, in table order; the default of each is its last row that is always unlocked.
class UIReplaceHeadIconData {
 public:
  static constexpr char TableName_HeadIcon[] = "table_head_icon";
  static constexpr char TableName_HeadFrame[] = "table_head_frame";

  void Init();

  const UIReplaceHeadIconTableData* Icon(int id) const;
  const UIReplaceHeadFrameTableData* Frame(int id) const;
  // The first frame of that kind whose first argument is -1, or is `a` with a second argument of -1 or `b`; -1 for
  // none.
  int GetFrameID_ByUnlockType_AndParameters(eHeadIconUnlockType kind, int a, int b) const;
  int GetFrameID_ByPassID(int passId) const {
    return GetFrameID_ByUnlockType_AndParameters(eHeadIconUnlockType::Pass, passId, -1);
  }

  OrderedMap<int, UIReplaceHeadIconTableData> headIconTableDatasDic;
  OrderedMap<int, UIReplaceHeadFrameTableData> headFrameTableDatasDic;
  int HeadIcon_DefaultID = 0;
  int HeadFrame_DefaultID = 0;
  bool m_alreadyInit = false;
};

}  // namespace fern
