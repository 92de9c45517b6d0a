/*
 * Loads the head icon and head frame tables into ordered maps and answers lookups on them. Init
 * must run before the lookups, which otherwise find empty maps and default ids of 0. Unlock kinds
 * stay plain integers as read, and are compared with the enumeration's numbers when a default is
 * picked or a frame is searched for.
 */
#include "account/ui_replace_head_icon_data.h"

#include "base/parse.h"
#include "config/table_row.h"

namespace fern {
namespace {

// A cell that does not parse as an integer becomes 0, which is none of the unlock kinds.
int Number(const TableRow& row, const char* column) { return TryParseInt(row.Get(column)).value_or(0); }

}  // namespace

void UIReplaceHeadIconData::Init() {
  if (m_alreadyInit) return;
  m_alreadyInit = true;
  const int defaultKind = static_cast<int>(eHeadIconUnlockType::DefaultUnlock);
  for (const TableRow& row : TableRow::All(TableName_HeadIcon)) {
    UIReplaceHeadIconTableData icon{.id = row.Id(),
                                    .unlockType = Number(row, "HeadType"),
                                    .unlockArg1 = Number(row, "Parameter1"),
                                    .unlockArg2 = Number(row, "Parameter2"),
                                    .uiShowID = Number(row, "UIShowID"),
                                    .lockedTips = row.Text("UnlockTips")};
    // Later rows overwrite earlier ones: if rows 3 and 8 are both of the default kind, 8 is kept.
    if (icon.unlockType == defaultKind) HeadIcon_DefaultID = icon.id;
    headIconTableDatasDic.Set(icon.id, icon);
  }
  for (const TableRow& row : TableRow::All(TableName_HeadFrame)) {
    UIReplaceHeadFrameTableData frame{.id = row.Id(),
                                      .unlockType = Number(row, "HeadType"),
                                      .unlockArg1 = Number(row, "Parameter1"),
                                      .unlockArg2 = Number(row, "Parameter2"),
                                      .showFlowingLight = Number(row, "ShowFlowingLight") == 1,
                                      .uiShowID = Number(row, "UIShowID")};
    if (frame.unlockType == defaultKind) HeadFrame_DefaultID = frame.id;
    headFrameTableDatasDic.Set(frame.id, frame);
  }
}

const UIReplaceHeadIconTableData* UIReplaceHeadIconData::Icon(int id) const { return headIconTableDatasDic.Find(id); }

const UIReplaceHeadFrameTableData* UIReplaceHeadIconData::Frame(int id) const {
  return headFrameTableDatasDic.Find(id);
}

int UIReplaceHeadIconData::GetFrameID_ByUnlockType_AndParameters(eHeadIconUnlockType kind, int a, int b) const {
  for (const auto& [id, frame] : headFrameTableDatasDic) {
    if (frame.unlockType != static_cast<int>(kind)) continue;
    // With a = 7 and b = -1, as a pass lookup gives, a row (7, -1) matches and a row (7, 2) does
    // not. A row whose first argument is -1 matches any pass, so it hides the rows of its kind
    // that follow it.
    if (frame.unlockArg1 == -1 || (frame.unlockArg1 == a && (frame.unlockArg2 == -1 || frame.unlockArg2 == b))) {
      return id;
    }
  }
  return -1;
}

}  // namespace fern
