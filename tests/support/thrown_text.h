// Test helpers for the library's exception texts ("Class:source:line:message").
#ifndef THROWN_TEXT_H_
#define THROWN_TEXT_H_

#include <gmock/gmock.h>

#include <string>

#include "stratos/common/stratos_exception.h"

// The text of the StratosException (or derived) that f throws; a marker when none.
template <class F>
std::string thrownText(F f) {
  try {
    f();
  } catch (const StratosException& e) {
    return e.what();
  }
  return "(nothing thrown)";
}

// Matches "Class:source:<line>:message" with any decimal line number.
inline ::testing::Matcher<std::string> IsThrowText(const std::string& class_name,
                                                   const std::string& source,
                                                   const std::string& message) {
  return ::testing::ResultOf(
      [=](const std::string& text) {
        std::string prefix = class_name + ":" + source + ":";
        std::string suffix = ":" + message;
        if (text.size() <= prefix.size() + suffix.size() ||
            text.compare(0, prefix.size(), prefix) != 0 ||
            text.compare(text.size() - suffix.size(), suffix.size(), suffix) != 0) {
          return false;
        }
        std::string line = text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
        return line.find_first_not_of("0123456789") == std::string::npos;
      },
      ::testing::IsTrue());
}

#endif  // THROWN_TEXT_H_
