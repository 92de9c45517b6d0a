/*
 * Turns rows of the step table into typed step objects. GetTutorialData picks the class from the
 * ContentType column and calls its virtual LoadData, which reads the shared columns through the
 * base class and then its own. The small readers at the top fetch one cell by row id and column
 * name and convert it, so a column name here has to match the table.
 */
#include "tutorial/tutorial_step.h"

#include "base/parse.h"
#include "config/table_datas.h"
#include "core/logger.h"
#include "tutorial/tutorial_help.h"

namespace fern {
namespace {

std::string Text(int id, std::string_view column) { return OrEmpty(TutorialHelp::GetTutorialStepCsv(id, column)); }
int Int(int id, std::string_view column) { return ParseInt(TutorialHelp::GetTutorialStepCsv(id, column)); }
float Float(int id, std::string_view column) { return ParseFloat(TutorialHelp::GetTutorialStepCsv(id, column)); }
bool Flag(int id, std::string_view column) { return Int(id, column) == TutorialHelp::On; }

}  // namespace

void TutorialStep::LoadData(int id) {
  Id = id;
  NextId = Int(id, "NextID");
  // An unreadable wait time is logged and replaced by 1, so one bad cell does not stop the step
  // from loading.
  if (const std::optional<float> wait = TryParseFloat(TutorialHelp::GetTutorialStepCsv(id, "WaitTime"))) {
    WaitTime = *wait;
  } else {
    WaitTime = 1;
    Logger::LogCrash(Logger::StrFormat("Parse WaitTime Failed at Id = {0}", id));
  }
  // The cast checks nothing; GetTutorialData has already limited the value to 1 through 8 for the
  // steps it builds.
  contentType = static_cast<ContentType>(Int(id, "ContentType"));
  EventGroupId = Int(id, "EventGroupId");
  IsPause = Flag(id, "IsPause");
  BIEvent = Flag(id, "BIEvent");
  MiniPortrait = Flag(id, "MiniPortrait");
  MiniLocation = Int(id, "MiniLocation");
  MiniTextKey = Text(id, "MiniTextKey");
  StoryLineId = Text(id, "StoryLineId");
}

void ClickArea::LoadData(int id) {
  TutorialStep::LoadData(id);
  const std::string control = Text(id, "ControlID");
  // The cell holds a row id of the control table, not a path: "12" gives the Path of control 12,
  // while "-1" means no control and leaves the path empty.
  ControlPath =
      control == "-1" ? std::string() : OrEmpty(TutorialHelp::GetTutorialControlCsv(ParseInt(control), "Path"));
  // Despite the column's name this is not a flag: 2, for example, selects TOGGLE. The row does not
  // set spriteId, which stays -1 after loading.
  clickType = static_cast<ClickType>(Int(id, "IsButton"));
  Focus = Flag(id, "Focus");
  MaskRes = Text(id, "MaskRes");
  MaskEffect = Text(id, "MaskEffect");
  uiLocation = static_cast<UILocation>(Int(id, "UILocation"));
  OffsetX = Int(id, "OffsetX");
  OffsetY = Int(id, "OffsetY");
  UITextKey = Text(id, "UITextKey");
  ScreenInfoKey = Text(id, "ScreenInfoKey");
  CustomFunction = Int(id, "CustomFunction");
  ForcePosition = Flag(id, "ForcePosition");
  PositionX = Float(id, "PositionX");
  PositionY = Float(id, "PositionY");
}

void ImageText::LoadData(int id) {
  TutorialStep::LoadData(id);
  displayType = static_cast<DisplayType>(Int(id, "DisplayType"));
  Portrait = Text(id, "Portrait");
  Flip = Flag(id, "Flip");
  ImageRes = Text(id, "ImageRes");
  MovieRes = Text(id, "MovieRes");
  PageTextKey = Text(id, "PageTextKey");
}

// Kinds 3 and 8 both load through here and read the same columns, so contentType is what tells
// them apart afterwards.
void ArrowItem::LoadData(int id) {
  TutorialStep::LoadData(id);
  RenovationTableId = Int(id, "RenovationTableId");
  CameraTo = Flag(id, "CameraTo");
  ArrowTo = Flag(id, "ArrowTo");
  ArrowImage = Text(id, "ArrowImage");
  ShowTime = Float(id, "ShowTime");
  HideTime = Float(id, "HideTime");
  KillTime = Float(id, "KillTime");
}

void ChangeLayer::LoadData(int id) {
  TutorialStep::LoadData(id);
  LayerId = Int(id, "SceneLayer");
  operSceneType = static_cast<OperSceneType>(Int(id, "OperSceneType"));
}

// Only the hand flag and the sprite come from the row; the two drag positions keep their zero
// defaults here.
void WaitMerge::LoadData(int id) {
  TutorialStep::LoadData(id);
  HasHand = Flag(id, "HasHand");
  SpriteRes = Text(id, "SpriteRes");
}

void LightItem::LoadData(int id) {
  TutorialStep::LoadData(id);
  operSceneType = static_cast<OperSceneType>(Int(id, "OperSceneType"));
}

namespace TutorialHelp {

MaybeText GetTutorialStepCsv(int id, std::string_view field) { return TableDatas::GetData(kStepTable, id, field); }
MaybeText GetTutorialControlCsv(int id, std::string_view field) {
  return TableDatas::GetData(kControlTable, id, field);
}
MaybeText GetTutorialTriggerCsv(std::string_view id, std::string_view field) {
  return TableDatas::GetData(kTriggerTable, id, field);
}
bool HasCsvId(std::string_view table, int id) { return TableDatas::HasId(table, id); }

// Each call builds a new object from the table, so changes made to one step do not show up in the
// next one fetched. Callers have to handle a null result.
Ptr<TutorialStep> GetTutorialData(int stepId) {
  if (!HasCsvId(kStepTable, stepId)) return nullptr;
  const std::optional<int> kind = TryParseInt(GetTutorialStepCsv(stepId, "ContentType"));
  Ptr<TutorialStep> step;
  // A kind that does not parse becomes 0, which matches no case, so it is logged and refused like
  // an unknown number.
  switch (kind.value_or(0)) {
    case 1: step = Make<ClickArea>(); break;
    case 2: step = Make<ImageText>(); break;
    case 3:
    case 8: step = Make<ArrowItem>(); break;
    case 4: step = Make<ChangeLayer>(); break;
    case 5: step = Make<WaitMerge>(); break;
    case 6: step = Make<LightItem>(); break;
    case 7: step = Make<WaitClick>(); break;
    default: Logger::LogError("Error ContentType"); return nullptr;
  }
  // Virtual dispatch runs the loader of the class made above; WaitClick has none of its own and
  // gets just the shared columns.
  step->LoadData(stepId);
  return step;
}

}  // namespace TutorialHelp

}  // namespace fern
