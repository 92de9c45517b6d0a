#pragma once

#include <map>

#include "base/object.h"

namespace fern {

// One step of a chain of events that is played through without waiting.
class IQuickProcess {
 public:
  virtual ~IQuickProcess() = default;

  virtual float TriggeringTime() const = 0;
  // Runs the step and gives the one that follows from it, if any.
  virtual Ptr<IQuickProcess> ExecudeAndNext() = 0;
};

// Runs such steps in the order of their times.
class QuickProcessManager {
 public:
  // A process whose time is already taken is not added.
  void Add(const Ptr<IQuickProcess>& process) {
    if (process) entries.emplace(process->TriggeringTime(), process);
  }
  void Execude() {
    while (!entries.empty()) Add(entries.extract(entries.begin()).mapped()->ExecudeAndNext());
  }

 private:
  std::map<float, Ptr<IQuickProcess>> entries;
};

}  // namespace fern
