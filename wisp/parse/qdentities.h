// Character-level rules of the page parser: the encoding names an XML declaration
// may give, and the escaping of the five markup characters when markup is written
// back. Reference decoding itself is WispQDParser::decodeEntity (qdentities.cpp).
#ifndef WISP_QDENTITIES_H
#define WISP_QDENTITIES_H

#include <string>

// Encoding codes. Only kEncodingUtf8 changes anything: under every other code a
// numeric reference above 255 is an error.
enum WispEncoding : int {
  kEncodingAscii = 0,
  kEncodingIso8859_1 = 1,
  kEncodingIso8859_8 = 2,
  kEncodingUtf8 = 3,
  kEncodingIso8859_2 = 4,
  kEncodingIso8859_3 = 5,
  kEncodingIso8859_4 = 6,
  kEncodingIso8859_5 = 7,
  kEncodingIso8859_6 = 8,
  kEncodingIso8859_7 = 9,
  kEncodingIso8859_9 = 10,
  kEncodingIso8859_10 = 11,
  kEncodingIso8859_13 = 12,
  kEncodingIso8859_14 = 13,
  kEncodingIso8859_15 = 14,
  kEncodingIso8859_16 = 15,
};

// Three-way comparison of two byte strings with each byte lower-cased by tolower;
// 0 when equal, and a text that is a prefix of the other sorts first.
int equalsNoCase(const std::string& a, const std::string& b);

// The text with "&", "<", ">" and the double quote written as references; every
// other byte, the apostrophe included, is copied.
std::string escapeXML(const std::string& text);

#endif  // WISP_QDENTITIES_H
