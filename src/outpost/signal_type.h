#pragma once

namespace fern {

// What a marker on a cutscene's or a story's time line does.
enum class SignalType {
  Unknown = -1,
  Tutorial = 0,
  Dialogue = 1,
  Completion = 2,
  Step = 3,
  Tap = 4,
  EnterHome = 5,
  DialogBoxView = 11,
  任务卡片 = 13,
  ReplaceAvatar = 14,
  换肤动画精灵 = 15,
  MarkOfClick = 91,
  MarkOfJump = 92,
  OpenMainView = 93,
  OpenBalckBarView = 94,
  MarkOfComplete = 99,
};

}  // namespace fern
