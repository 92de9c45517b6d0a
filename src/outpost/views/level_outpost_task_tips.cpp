/*
 * Writes an outpost task's progress onto the node handed over by Init and hides that node again
 * after a delay. Listen subscribes Refresh to the task message; each refresh fills the texts and
 * restarts the one hide routine, and Release drops the subscription, the routine and the note
 * together. Without a node Refresh returns at once, so Init comes first.
 */
#include "outpost/views/level_outpost_task_tips.h"

#include "base/format.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "outpost/messages.h"
#include "outpost/outpost_proxy.h"
#include "persistence/player.h"
#include "platform/scene/node.h"
#include "ui/core/ui_element.h"

namespace fern {

void LevelOutpostTaskTips::Init(const Ref<platform::Node>& tips) { m_go = tips; }

void LevelOutpostTaskTips::Listen() {
  listening.Clear();
  listening.Add(MSG_DAILYTASK_NOTIFY_OUTPOSTTASK_REFRESHOUTPOSTTASKITEMCONTROL,
                {this, [this](int index, std::string taskId, int stuta, int num) {
                   Refresh(index, taskId, static_cast<TaskStuta>(stuta), num);
                 }});
}

// The note is written, shown, and hidden again once the changes have stopped for its seconds.
void LevelOutpostTaskTips::Refresh(int index, const std::string& taskId, TaskStuta stuta, int num) {
  if (!m_go) return;
  const UIElement tips(m_go);
  const std::string prefix = Localize("弹框通关目标界面标题2");
  // The tasks counted are those of the camp the player was last in, wherever the level is played.
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  const int camp = outposts ? outposts->currOutpostId : 0;
  tips.SetText("text_Camp", camp > 0 ? Localize(TableRow("table_worldmap", camp).Text("NameKey")) : std::string());
  if (stuta == TaskStuta::Completed) {
    tips.SetText("text_TaskSchedule", Format(prefix + " [{0}]   " + Localize("按钮完成"), index + 1));
  } else if (stuta == TaskStuta::OnGoning) {
    // The message carries only the count reached, so the goal comes from the task's table row.
    // Index 1, num 3 and a goal of 5 read "[2]   3/5" after the prefix.
    const int target = TableRow("table_task", taskId).Int("TaskAimPara4", 0);
    tips.SetText("text_TaskSchedule", Format(prefix + " [{0}]   {1}/{2}", index + 1, num, target));
  }
  // The earlier routine has to stop first, or its remaining time would hide the note being shown
  // now.
  if (hideTimer) hideTimer->Stop();
  m_go->SetActive(true);
  isShow = true;
  hideTimer = StartRoutine(this, OnShow());
}

Routine LevelOutpostTaskTips::OnShow() {
  co_await Seconds(ShowSeconds);
  if (m_go) m_go->SetActive(false);
  isShow = false;
}

void LevelOutpostTaskTips::Release() {
  listening.Clear();
  if (hideTimer) hideTimer->Stop();
  if (m_go) m_go->SetActive(false);
  isShow = false;
}

}  // namespace fern
