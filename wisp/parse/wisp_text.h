// Small helpers on UTF-8 byte strings, shared by the parser, the tag readers and the
// handler: reading numbers, the strict conversion of page text to wide text, and the
// check of UTF-8 byte by byte.
#ifndef WISP_TEXT_H
#define WISP_TEXT_H

#include <wx/string.h>

#include <cstdint>
#include <string>

// True when text is not empty and holds only the digits 0 to 9.
bool IsAllDigits(const std::string& text);

// The decimal number at the start of text as strtol reads it (leading whitespace and
// a sign accepted, reading stops at the first non-digit, 0 when none), kept within a
// signed 32-bit number.
int32_t stringToLong(const std::string& text);

// The wide text of UTF-8 bytes; empty when the bytes are not valid UTF-8. Stricter
// than the toolkit's converter on platforms with 32-bit wide characters, which lets
// encoded surrogates and values past U+10FFFF through: those are refused here too.
wxString WispFromUTF8(const std::string& bytes);

// Checks UTF-8 one byte at a time. Accepts exactly the encodings of U+0000 to U+10FFFF
// in their shortest form, without surrogates: what WispFromUTF8 accepts.
class WispUTF8Checker {
 public:
  // False when byte cannot stand where it stands: it begins no character and
  // continues none, or it breaks off the character begun before it.
  bool Accept(unsigned char byte);
  // True while a character is begun and not complete.
  bool InCharacter() const { return m_pending > 0; }

 private:
  int m_pending = 0;            // continuation bytes still to come
  unsigned char m_low = 0x80;   // the range of the next continuation byte
  unsigned char m_high = 0xBF;
};

#endif  // WISP_TEXT_H
