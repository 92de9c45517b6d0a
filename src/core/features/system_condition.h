#pragma once

#include <string_view>

#include "base/object.h"
#include "core/features/system_event.h"

namespace fern {

// One thing that a feature waits for before it opens. Once reached it stays reached.
class SystemCondition : public Object {
 public:
  // Empty for an unknown type. Throws ParseError for a parameter of the wrong form.
  static Ptr<SystemCondition> Create(SystemConditionType type, std::string_view param);

  bool IsReach() const { return reached; }
  SystemConditionType Type() const { return conditionType; }

  // Looks at the game as it stands.
  void Check();
  // Answers whether this event is what reached the condition.
  bool OnMsg(SystemConditionType type, SMValue param);

 protected:
  explicit SystemCondition(SystemConditionType type) : conditionType(type) {}

  virtual bool HoldsNow() const = 0;
  virtual bool HoldsAfter(SMValue event) const = 0;

 private:
  SystemConditionType conditionType;
  bool reached = false;
};

}  // namespace fern
