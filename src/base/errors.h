#pragma once

#include <stdexcept>

namespace fern {

// The base of everything that the game throws. An exception ends the current frame step and is logged at its boundary.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An empty handle or an absent text was used.
class NullError : public Error {
 public:
  using Error::Error;
};

// A key or index is missing, or a key was added twice.
class KeyError : public Error {
 public:
  using Error::Error;
};

// A text does not have the form that its reader needs.
class ParseError : public Error {
 public:
  using Error::Error;
};

// An object is not of the class that it was taken for.
class CastError : public Error {
 public:
  using Error::Error;
};

// A caller passed a value that the callee cannot work with.
class ArgumentError : public Error {
 public:
  using Error::Error;
};

}  // namespace fern
