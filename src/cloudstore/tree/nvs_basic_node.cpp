/*
 * Holds one value of a leaf and converts it on reading. Every value comes in through doSecurite,
 * which masks numbers, and then Hold, which packs it into eight bytes or a text block; Masked and
 * a second doSecurite bring it back out as objectValue. The kind decides which member of the union
 * is live, so the two must change together. SetValue, Store and Adopt differ in what they count as
 * a change and whether they report it.
 */
#include "cloudstore/tree/nvs_basic_node.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <limits>
#include <utility>

#include "base/errors.h"
#include "base/parse.h"
#include "cloudstore/tree/nvs_json.h"

namespace fern {
namespace {

using enum NVS_BASIC_VALUE_TYPE;

// A large map's tree holds over a hundred thousand of these.
static_assert(sizeof(NVSBasicNode) <= 56);

// The floating masks spare the exponent, so that no masked value is a NaN that the processor might alter.
constexpr int BasicIntValue = 0x5A3C'96E1;
// Serves doubles as well as long integers, so its top twelve bits must stay zero: they lie over a
// double's sign and exponent. The float mask leaves its top nine bits zero for the same reason.
constexpr int64_t BasicLongValue = 0x000B'7E15'1628'AED2;
constexpr int kFloatMask = 0x003C'3C3C;
constexpr double kTolerance = 0.000001;

// Masks a value, and unmasks it again.
// The same kind and the same bits: a negative zero is not a zero, since the two are written differently.
bool Identical(const NVSValue& a, const NVSValue& b) {
  if (a.index() != b.index()) return false;
  if (const double* value = std::get_if<double>(&a)) {
    // Comparing bits also lets a NaN match itself, which == would deny, so WritesAs can accept an
    // unchanged NaN.
    return std::bit_cast<uint64_t>(*value) == std::bit_cast<uint64_t>(std::get<double>(b));
  }
  if (const float* value = std::get_if<float>(&a)) {
    return std::bit_cast<uint32_t>(*value) == std::bit_cast<uint32_t>(std::get<float>(b));
  }
  return a == b;
}

// Applying the same XOR twice gives the first value back, so one function serves both directions.
// Texts, flags and null pass through as they are.
NVSValue doSecurite(NVSValue value) {
  if (int* number = std::get_if<int>(&value)) {
    *number ^= BasicIntValue;
  } else if (int64_t* wide = std::get_if<int64_t>(&value)) {
    *wide ^= BasicLongValue;
  } else if (double* real = std::get_if<double>(&value)) {
    *real = std::bit_cast<double>(std::bit_cast<int64_t>(*real) ^ BasicLongValue);
  } else if (float* single = std::get_if<float>(&value)) {
    *single = std::bit_cast<float>(std::bit_cast<int>(*single) ^ kFloatMask);
  }
  return value;
}

// Any kind but a text as a Number.
template <class Number>
Number Convert(const NVSValue& value) {
  // Null falls to the default and reads as zero. A text would too, so callers parse texts first;
  // LongValue also keeps floating values away from the integer form, where a cast out of range is
  // undefined.
  switch (NVSBasicNode::BasicValueType(value)) {
    case NVS_BASIC_VALUE_INT: return static_cast<Number>(std::get<int>(value));
    case NVS_BASIC_VALUE_LONG: return static_cast<Number>(std::get<int64_t>(value));
    case NVS_BASIC_VALUE_DOUBLE: return static_cast<Number>(std::get<double>(value));
    case NVS_BASIC_VALUE_FLOAT: return static_cast<Number>(std::get<float>(value));
    case NVS_BASIC_VALUE_BOOL: return std::get<bool>(value);
    default: return 0;
  }
}

bool IsInteger(const NVSValue& value) {
  return std::holds_alternative<int>(value) || std::holds_alternative<int64_t>(value);
}

bool IsFloating(const NVSValue& value) {
  return std::holds_alternative<double>(value) || std::holds_alternative<float>(value);
}

double ParseNumber(std::string_view text) {
  if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (text == "Infinity") return std::numeric_limits<double>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
  // Commas are taken as digit grouping: 1,234.5 reads as 1234.5. The three names above are spelled
  // as GeneralText writes them, so they can be read back.
  return ParseDouble(ReplaceAll(text, ",", ""));
}

std::string GeneralText(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return fmt::format("{:.{}G}", value, digits);
}

}  // namespace

NVSBasicNode::NVSBasicNode(std::string_view name, NVSValue initial) : NVSNode(name) {
  Hold(doSecurite(std::move(initial)));
}

NVSBasicNode::~NVSBasicNode() {
  // The union frees nothing by itself, and the pointer is only meaningful while the kind is text.
  if (HeldText()) delete text;
}

const std::string* NVSBasicNode::HeldText() const { return getBasicType() == NVS_BASIC_VALUE_STRING ? text : nullptr; }

bool NVSBasicNode::HoldsInteger() const {
  return getBasicType() == NVS_BASIC_VALUE_INT || getBasicType() == NVS_BASIC_VALUE_LONG;
}

bool NVSBasicNode::HoldsFloating() const {
  return getBasicType() == NVS_BASIC_VALUE_DOUBLE || getBasicType() == NVS_BASIC_VALUE_FLOAT;
}

NVSValue NVSBasicNode::Masked() const {
  switch (getBasicType()) {
    // An int lies in the low 32 bits with zeros above, so -1 is held as 0xFFFFFFFF and has to be
    // narrowed before it is read as signed.
    case NVS_BASIC_VALUE_INT: return static_cast<int>(static_cast<uint32_t>(bits));
    case NVS_BASIC_VALUE_LONG: return static_cast<int64_t>(bits);
    case NVS_BASIC_VALUE_DOUBLE: return std::bit_cast<double>(bits);
    case NVS_BASIC_VALUE_FLOAT: return std::bit_cast<float>(static_cast<uint32_t>(bits));
    case NVS_BASIC_VALUE_STRING: return *text;
    case NVS_BASIC_VALUE_BOOL: return bits != 0;
    default: return {};
  }
}

void NVSBasicNode::Hold(NVSValue masked) {
  // A text that replaces a text reuses the block already there.
  if (std::string* held = std::get_if<std::string>(&masked); held && HeldText()) {
    *text = std::move(*held);
    return;
  }
  if (HeldText()) {
    delete text;
    // Set at once, so that if making a new block throws below, the destructor does not delete the
    // old one again.
    heldKind = static_cast<uint8_t>(NVS_BASIC_VALUE_NULL);
  }
  bits = 0;
  if (const int* number = std::get_if<int>(&masked)) {
    bits = static_cast<uint32_t>(*number);
  } else if (const int64_t* wide = std::get_if<int64_t>(&masked)) {
    bits = static_cast<uint64_t>(*wide);
  } else if (const double* real = std::get_if<double>(&masked)) {
    bits = std::bit_cast<uint64_t>(*real);
  } else if (const float* single = std::get_if<float>(&masked)) {
    bits = std::bit_cast<uint32_t>(*single);
  } else if (const bool* flag = std::get_if<bool>(&masked)) {
    bits = *flag ? 1 : 0;
  }
  // A text's block is made last, so that nothing can throw once the node holds it.
  if (std::string* held = std::get_if<std::string>(&masked)) text = new std::string(std::move(*held));
  // The variant's index is the kind's number, which holds only while NVSValue and the enum list
  // the kinds in the same order.
  heldKind = static_cast<uint8_t>(masked.index());
}

Ptr<NVSBasicNode> NVSBasicNode::Create(std::string_view name, NVSValue value) {
  return Make<NVSBasicNode>(name, std::move(value));
}

NVS_BASIC_VALUE_TYPE NVSBasicNode::BasicValueType(const NVSValue& value) {
  return static_cast<NVS_BASIC_VALUE_TYPE>(value.index());
}

NVSValue NVSBasicNode::objectValue() const { return doSecurite(Masked()); }

bool NVSBasicNode::BasicValueEquals(const NVSValue& input) const {
  // Width does not matter, but kind does: an int 7 equals a 64-bit 7 and not a double 7. Asking
  // the kind first also keeps LongValue from parsing a text and throwing.
  if (IsInteger(input)) return HoldsInteger() && LongValue() == Convert<int64_t>(input);
  if (const std::string* inputText = std::get_if<std::string>(&input)) {
    return HeldText() && *HeldText() == *inputText;
  }
  // What is left is null or a flag, neither of which is masked, so the held form can be compared
  // directly.
  if (!IsFloating(input)) return Masked() == input;
  if (!HoldsFloating()) return false;
  // The input's width decides: a held double 16777217 equals the float 16777216, since it rounds
  // to that as a float. NaN and the infinities equal nothing here, not even themselves, so setting
  // one always counts as a change.
  if (const float* single = std::get_if<float>(&input)) return std::abs(FloatValue() - *single) < kTolerance;
  return std::abs(DoubleValue() - std::get<double>(input)) < kTolerance;
}

void NVSBasicNode::SetValue(NVSValue value) {
  // The comparison is with the held value, so small steps add up: from 1.0, setting 1.0000005 is
  // ignored, but 1.0000015 is then stored.
  if (BasicValueEquals(value)) return;
  Hold(doSecurite(std::move(value)));
  // The value is in place and the stale texts are dropped before the report, so that whoever hears
  // it can read or save the new state.
  ForgetKeptTextAbove();
  OnNodeUpdate();
}

void NVSBasicNode::Store(NVSValue value) {
  const bool changed = !BasicValueEquals(value);
  // An equal value that is not identical goes on to be stored without a report, such as a 64-bit 5
  // over an int 5, or 1.0000005 over 1.0.
  if (!changed && Identical(objectValue(), value)) return;
  Hold(doSecurite(std::move(value)));
  ForgetKeptTextAbove();
  if (changed) OnNodeUpdate();
}

bool NVSBasicNode::WritesAs(const NVSValue& value) const {
  if (IsInteger(value)) return HoldsInteger() && LongValue() == Convert<int64_t>(value);
  // The archive reads a floating value back as a double, or as an integer where it has no fraction, which a float
  // written again may or may not match.
  if (IsFloating(value) && value.index() != heldKind && (HoldsInteger() || HoldsFloating())) {
    // The temporary node takes this one's name, so only the values can make the two texts differ.
    return NVSJSON::Serialize(*this) == NVSJSON::Serialize(NVSBasicNode(Name(), value));
  }
  return Identical(objectValue(), value);
}

bool NVSBasicNode::Adopt(NVSValue value) {
  if (!WritesAs(value)) return false;
  // The texts kept above stay valid, because the node is still written the same way, so they are
  // not forgotten.
  Hold(doSecurite(std::move(value)));
  return true;
}

int NVSBasicNode::IntValue() const {
  const int64_t value = LongValue();
  if (!std::in_range<int>(value)) throw CastError(Path() + " is too large for a 32-bit integer");
  return static_cast<int>(value);
}

int64_t NVSBasicNode::LongValue() const {
  if (const std::string* held = HeldText()) return ParseLong(*held);
  if (!HoldsFloating()) return Convert<int64_t>(objectValue());
  // Rounds halves to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
  const double rounded = std::nearbyint(DoubleValue());
  // The upper bound is excluded because 2^63 is one more than the largest 64-bit integer. The test
  // is negated so that a NaN, which fails both comparisons, throws as well.
  if (!(rounded >= -0x1p63 && rounded < 0x1p63)) throw CastError(Path() + " is too large for a 64-bit integer");
  return static_cast<int64_t>(rounded);
}

double NVSBasicNode::DoubleValue() const {
  const std::string* held = HeldText();
  return held ? ParseNumber(*held) : Convert<double>(objectValue());
}

float NVSBasicNode::FloatValue() const {
  const std::string* held = HeldText();
  return held ? static_cast<float>(ParseNumber(*held)) : Convert<float>(objectValue());
}

std::string NVSBasicNode::StringValue() const {
  switch (getBasicType()) {
    case NVS_BASIC_VALUE_NULL: return "";
    case NVS_BASIC_VALUE_DOUBLE: return GeneralText(DoubleValue(), 15);
    // Seven digits hide what widening adds: the float 0.1 becomes 0.10000000149 as a double and is
    // still written 0.1.
    case NVS_BASIC_VALUE_FLOAT: return GeneralText(DoubleValue(), 7);
    case NVS_BASIC_VALUE_STRING: return *text;
    case NVS_BASIC_VALUE_BOOL: return BoolValue() ? "True" : "False";
    default: return std::to_string(LongValue());
  }
}

bool NVSBasicNode::BoolValue() const {
  const std::string* held = HeldText();
  // Any number but zero is true, NaN included; null reads as zero and so is false.
  return held ? ParseBool(*held) : DoubleValue() != 0;
}

}  // namespace fern
