// Quoting outside text for Sift. Implemented with the scanner (sift_scanner.cpp),
// which reads the literal back.
#ifndef SIFT_QUOTE_H_
#define SIFT_QUOTE_H_

#include <string>

// A double-quoted Sift literal that the scanner reads back as exactly text: the
// double quote and the backslash are escaped with a backslash, the bytes below 0x20
// and from 0x7F up are written as \xHH, every other byte as itself. Every piece of
// outside text that goes into a Sift statement goes through this.
std::string siftQuoteString(const std::string& text);

#endif  // SIFT_QUOTE_H_
