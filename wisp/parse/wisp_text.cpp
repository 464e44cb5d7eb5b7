// Small helpers on UTF-8 byte strings.
#include "wisp/parse/wisp_text.h"

#include <cstdlib>
#include <limits>

// Reads numbers and checks UTF-8 for code that holds page text as bytes. The functions keep no
// state; a WispUTF8Checker carries a begun character from one Accept call to the next, so it must
// be given the bytes in order.
bool IsAllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

int32_t stringToLong(const std::string& text) {
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  // Text past 32 bits stops at the limit instead of wrapping: "3000000000" gives 2147483647.
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

wxString WispFromUTF8(const std::string& bytes) {
  const wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
  for (const wxUniChar c : text) {
    const wxUint32 value = c.GetValue();
    if ((value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) return wxString();
  }
  return text;
}

bool WispUTF8Checker::Accept(unsigned char byte) {
  if (m_pending > 0) {
    const bool continues = byte >= m_low && byte <= m_high;
    // A byte that breaks off a character is not tried again as a lead: after E2, 41 gives false
    // and the next byte starts afresh.
    m_pending = continues ? m_pending - 1 : 0;
    // Only a second byte can have a narrowed range, so the full one returns here: E0 A0 80 passes,
    // E0 80 fails.
    m_low = 0x80;
    m_high = 0xBF;
    return continues;
  }
  if (byte < 0x80) return true;
  if (byte >= 0xC2 && byte <= 0xDF) {
    m_pending = 1;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    m_pending = 2;
    if (byte == 0xE0) m_low = 0xA0;   // shorter forms are overlong
    if (byte == 0xED) m_high = 0x9F;  // surrogates
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    m_pending = 3;
    if (byte == 0xF0) m_low = 0x90;   // overlong
    if (byte == 0xF4) m_high = 0x8F;  // past U+10FFFF
  } else {
    return false;  // a continuation byte, an overlong lead (C0, C1) or past U+10FFFF
  }
  return true;
}
