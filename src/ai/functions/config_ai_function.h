#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "ai/functions/ai_function.h"

namespace fern {

// Which class each function bit makes, for each kind of sprite. Each folder lists its classes in one function, which
// app/ai_functions.cpp calls:  registry.Config<NACropFunction>(GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_FUNCTION_CROP);
// A bit means something else for each kind: 0x80000 is an article's perch for thunder and a monster's theft.
class ConfigAIFunction {
 public:
  struct Row {
    int64_t spriteKind = 0;
    int64_t bit = 0;
    Ptr<IAIFunction> (*create)() = nullptr;
  };

  template <class T>
  void Config(int64_t spriteKind, int64_t bit) {
    RowOf(spriteKind, bit).create = []() -> Ptr<IAIFunction> { return Make<T>(); };
  }

  // The rows of a mask's bits, in the order in which a sprite makes and ticks them. A negative mask has none.
  std::vector<Row> RowsFor(int64_t spriteKind, int64_t functionType) const;

 protected:
  // Fixes that order, whichever folder registers first.
  void Order(int64_t spriteKind, std::initializer_list<int64_t> bits);

 private:
  Row& RowOf(int64_t spriteKind, int64_t bit);

  std::vector<Row> rows;
};

// The registry of all map sprites.
class ConfigAIFunctionMerge final : public ConfigAIFunction {
 public:
  static ConfigAIFunctionMerge& Instance();

 private:
  ConfigAIFunctionMerge();
};

// The registry of the furnishings and characters of the decoration scene.
class ConfigAIFunctionRenovation final : public ConfigAIFunction {
 public:
  static ConfigAIFunctionRenovation& Instance();

 private:
  ConfigAIFunctionRenovation();
};

}  // namespace fern
