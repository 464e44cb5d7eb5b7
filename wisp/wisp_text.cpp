// Small helpers on UTF-8 byte strings.
#include "wisp_text.h"

#include <cstdlib>
#include <limits>

bool IsAllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (const char c : text) {
    // A sign or a space fails too, so "-5" gives false.
    if (c < '0' || c > '9') return false;
  }
  return true;
}

int32_t stringToLong(const std::string& text) {
  // Reading into 64 bits keeps "3000000000" whole, so the checks below can cut it to 2147483647;
  // strtoll stops longer numbers at its own limits.
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

wxString WispFromUTF8(const std::string& bytes) {
  const wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
  // Text the converter rejected is already empty and skips this loop; one refused character drops
  // the whole text.
  for (const wxUniChar c : text) {
    const wxUint32 value = c.GetValue();
    if ((value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) return wxString();
  }
  return text;
}
