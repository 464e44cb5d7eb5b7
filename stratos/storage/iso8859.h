// The characters of the ISO 8859 parts, for the writer, which converts text in one of
// them to UTF-8 where a document must be UTF-8 and knows which bytes a part leaves
// unassigned.
#ifndef ISO8859_H_
#define ISO8859_H_

#include <cstdint>

#include "stratos/storage/string_func.h"

// The Unicode code point of byte in the ISO 8859 part charset, or kISOUnassigned when
// the part assigns no character to it. Bytes below 0xA0 are the same in every part
// (ASCII and the C1 controls). For a charset that is no ISO 8859 part, the byte
// itself.
constexpr int32_t kISOUnassigned = -1;
int32_t isoCodePoint(eCharset charset, unsigned char byte);

#endif  // ISO8859_H_
