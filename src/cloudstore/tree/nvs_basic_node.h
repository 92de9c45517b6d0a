#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "base/text.h"
#include "cloudstore/tree/nvs_node.h"

namespace fern {

enum class NVS_BASIC_VALUE_TYPE {
  NVS_BASIC_VALUE_NULL = 0,
  NVS_BASIC_VALUE_INT = 1,
  NVS_BASIC_VALUE_LONG = 2,
  NVS_BASIC_VALUE_DOUBLE = 3,
  NVS_BASIC_VALUE_FLOAT = 4,
  NVS_BASIC_VALUE_STRING = 5,
  NVS_BASIC_VALUE_BOOL = 6,
};

// What a basic node can hold, in the order of the kinds above. `NVSValue()` is null.
using NVSValue = std::variant<std::monostate, int, int64_t, double, float, std::string, bool>;

// A leaf with one value. Numbers are masked in memory, so that a memory editor cannot search for them.
class NVSBasicNode final : public NVSNode {
 public:
  NVSBasicNode(std::string_view name, NVSValue initial);
  ~NVSBasicNode() override;
  NVSBasicNode(const NVSBasicNode&) = delete;
  NVSBasicNode& operator=(const NVSBasicNode&) = delete;
  static Ptr<NVSBasicNode> Create(std::string_view name, NVSValue value);

  static NVS_BASIC_VALUE_TYPE BasicValueType(const NVSValue& value);
  NVS_BASIC_VALUE_TYPE getBasicType() const { return static_cast<NVS_BASIC_VALUE_TYPE>(heldKind); }

  // Integers equal integers and, within a millionth, floating values equal floating values.
  bool BasicValueEquals(const NVSValue& input) const;

  // A value equal to the held one changes nothing, not even the kind; any other is stored and reported.
  void SetValue(NVSValue value);
  // An absent text leaves a null node alone and makes any other an empty text.
  template <std::same_as<OptionalText> Text>
  void SetValue(const Text& text) {
    if (text || !BasicValueEquals({})) SetValue(NVSValue(text.value_or("")));
  }
  void SetNull() { SetValue(NVSValue()); }
  // Holds exactly this value and its kind, as a new node made from it would. Only what SetValue would see as a change
  // is reported.
  void Store(NVSValue value);
  // Where the node is written as one made from this value would be (the same value of the same kind, or the same text,
  // as integers of either width are, and floating values of another kind may be), it takes the value and its kind as
  // Store would, but reports nothing, since what is stored stays as it was; and answers true.
  bool Adopt(NVSValue value);

  // The value, converted where it is of another kind. They throw ParseError for a text that does not read and
  // CastError for a number out of range. Null reads as zero, false or the empty text.
  int IntValue() const;
  int64_t LongValue() const;
  double DoubleValue() const;
  float FloatValue() const;
  std::string StringValue() const;
  bool BoolValue() const;
  NVSValue objectValue() const;

  // The read above that gives a T.
  template <class T>
  T GetValue() const {
    if constexpr (std::same_as<T, int>) {
      return IntValue();
    } else if constexpr (std::same_as<T, int64_t>) {
      return LongValue();
    } else if constexpr (std::same_as<T, double>) {
      return DoubleValue();
    } else if constexpr (std::same_as<T, float>) {
      return FloatValue();
    } else if constexpr (std::same_as<T, bool>) {
      return BoolValue();
    } else {
      return StringValue();
    }
  }

 private:
  bool WritesAs(const NVSValue& value) const;
  bool HoldsInteger() const;
  bool HoldsFloating() const;
  // The text held, or null for any other kind.
  const std::string* HeldText() const;
  // The value as it is held, masked.
  NVSValue Masked() const;
  void Hold(NVSValue masked);

  // A large map's tree holds over a hundred thousand basic nodes, nearly all of numbers and flags: the masked value's
  // bits are held in place, a text in a block of its own, and the kind in the node's spare byte.
  union {
    uint64_t bits = 0;
    std::string* text;
  };
};

}  // namespace fern
