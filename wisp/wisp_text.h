// Small helpers on UTF-8 byte strings, shared by the parser, the tag readers and the
// handler: reading numbers, and the strict conversion of page text to wide text.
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

#endif  // WISP_TEXT_H
