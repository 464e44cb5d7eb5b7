// Reading integers that the storage layer writes into SQL: a value text that
// reaches a statement as a number is written from the integer read here, never
// pasted as given, so that no text from outside changes what the statement does.
#ifndef SQL_INTEGER_H_
#define SQL_INTEGER_H_

#include <cstdint>
#include <string>

// Reads text as a signed 32-bit decimal integer: an optional '-' and at least one
// digit, nothing else. False, with value untouched, for any other text and for
// numbers outside 32 bits.
inline bool parseSQLInteger(const std::string& text, int32_t& value) {
  size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) {
    ++i;
  }
  if (i == text.size()) {
    return false;
  }
  int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') {
      return false;
    }
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > static_cast<int64_t>(INT32_MAX) + 1) {
      return false;
    }
  }
  const int64_t result = negative ? -magnitude : magnitude;
  if (result > INT32_MAX) {
    return false;
  }
  value = static_cast<int32_t>(result);
  return true;
}

#endif  // SQL_INTEGER_H_
