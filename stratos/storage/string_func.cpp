// String functions of the library; see string_func.h.
#include "stratos/storage/string_func.h"

#include <type_traits>

#include "stratos/storage/bigstring.h"

namespace {

// Writes value in decimal. Negative values produce negative remainders, which the
// digit table maps around its centre, so the most negative value needs no special case.
template <class Int>
std::string decimal(Int value) {
  static const char kDigits[] = "9876543210123456789";
  // zero points at the middle '0', so an index from -9 to 9 finds its digit on either side. For
  // -42 the remainders are -2 and then -4, which give '2' and '4', and the sign goes in front
  // last.
  const char* zero = kDigits + 9;
  // The longest 64-bit results take 20 characters, either 20 unsigned digits or 19 digits and a
  // sign. The text is built backwards from the end of the buffer.
  char buffer[30];
  char* end = buffer + sizeof(buffer);
  char* p = end;
  Int rest = value;
  // The body runs once before the test, so that 0 gives "0" and not an empty string.
  do {
    *--p = zero[rest % 10];
    rest /= 10;
  } while (rest != 0);
  if constexpr (std::is_signed<Int>::value) {
    if (value < 0) {
      *--p = '-';
    }
  }
  return std::string(p, end);
}

bool isAsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
// Only A to Z change. Bytes from 0x80 up pass through untouched, so UTF-8 sequences survive the
// case functions.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

int sign(int difference) { return difference < 0 ? -1 : (difference > 0 ? 1 : 0); }

// Decimal digits after an optional sign, wrapping in 64 bits.
int64_t readSignedDecimal(const char* p) {
  bool negative = false;
  // At most one sign is taken. Without a digit after it the loop below does not run and the result
  // is 0, as it is for empty text.
  if (*p == '-' || *p == '+') {
    negative = *p == '-';
    ++p;
  }
  // The sum is kept unsigned because overflow there wraps by definition, while signed overflow
  // would be undefined.
  uint64_t value = 0;
  while (isDigit(static_cast<unsigned char>(*p))) {
    value = value * 10 + static_cast<uint64_t>(*p - '0');
    ++p;
  }
  if (negative) {
    // Negating in unsigned arithmetic also covers the most negative value: 9223372036854775808
    // negated in 64 bits is the same bit pattern, which the cast below returns as the int64_t
    // minimum.
    value = 0 - value;
  }
  return static_cast<int64_t>(value);
}

}  // namespace

std::string long2string(int32_t value) { return decimal(value); }

std::string longlong2string(int64_t value) { return decimal(value); }

std::string id_d2number_string(uint32_t value) { return decimal(value); }

std::string id_d2string(id_d value) { return value == NIL ? std::string("nil") : decimal(value); }

std::string bool2string(bool value) { return value ? "true" : "false"; }

std::string bool2string01(bool value) { return value ? "1" : "0"; }

// Exactly "1" is true. All other text, "true" and " 1" included, is false.
bool string2bool01(const std::string& text) { return text == "1"; }

int64_t string2longlong(const char* text) {
  const char* p = text;
  // This set of blanks lacks '\v' and '\f', which string2id_d does skip. Here such a character
  // stops the reading before any digit and the result is 0.
  while (*p == ' ' || *p == '\n' || *p == '\t' || *p == '\r') {
    ++p;
  }
  return readSignedDecimal(p);
}

int32_t string2long(const std::string& text) {
  // The value is read in 64 bits and cut to its low 32, so "4294967295" gives -1 instead of being
  // clamped or refused.
  return static_cast<int32_t>(static_cast<uint32_t>(string2longlong(text.c_str())));
}

id_d string2id_d(const std::string& text) {
  // The word that id_d2string writes for NIL is matched exactly, before blanks are skipped. Other
  // text is read as a number, and is 0 if no digits lead it.
  if (text == "nil") {
    return NIL;
  }
  const char* p = text.c_str();
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r') {
    ++p;
  }
  return static_cast<id_d>(static_cast<uint32_t>(readSignedDecimal(p)));
}

int32_t hex2long(const std::string& text) {
  uint32_t value = 0;
  for (char c : text) {
    uint32_t digit = 0;
    if (c >= '0' && c <= '9') {
      digit = static_cast<uint32_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<uint32_t>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<uint32_t>(c - 'A' + 10);
    }
    // A character that is no hex digit still shifts the value and counts as 0, so "0x1F" gives 31
    // and "1g" gives 16. Beyond eight digits the unsigned value wraps and just the last eight
    // count; "FFFFFFFF" comes back as -1.
    value = value * 16 + digit;
  }
  return static_cast<int32_t>(value);
}

std::string long2hex(uint32_t value) {
  static const char kHex[] = "0123456789abcdef";
  std::string text(8, '0');
  // Filling from the right over a string of eight zeros keeps the width fixed: 255 gives
  // "000000ff".
  for (int i = 7; i >= 0; --i) {
    text[static_cast<size_t>(i)] = kHex[value & 0xF];
    value >>= 4;
  }
  return text;
}

std::string string2hexescaped(const std::string& text) {
  static const char kHex[] = "0123456789abcdef";
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    // Without the unsigned copy, a byte such as 0xE9 could be negative where char is signed, and
    // both the range test and the index into kHex would go wrong. A newline becomes \x0a and 0xE9
    // becomes \xe9.
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x80) {
      result += "\\x";
      result += kHex[byte >> 4];
      result += kHex[byte & 0xF];
    } else if (c == '"') {
      result += "\\\"";
    } else if (c == '\\') {
      result += "\\\\";
    } else {
      result += c;
    }
  }
  return result;
}

void charToUTF8(uint32_t c, std::string& out) {
  // The old content of out is replaced, not extended.
  out.clear();
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | ((c >> 6) & 0x1F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // Three bytes carry 4, 6 and 6 bits. For 0x20AC these are 0x2, 0x02 and 0x2C, giving the bytes
    // E2 82 AC.
    out += static_cast<char>(0xE0 | ((c >> 12) & 0x0F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | ((c >> 18) & 0x07));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool is_identifier(const std::string& text) {
  if (text.empty()) {
    return false;
  }
  unsigned char first = static_cast<unsigned char>(text[0]);
  if (first != '_' && !isAsciiLetter(first)) {
    return false;
  }
  for (char c : text) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte != '_' && !isAsciiLetter(byte) && !isDigit(byte)) {
      return false;
    }
  }
  return true;
}

std::string strip(const std::string& text) {
  static const char kBlanks[] = "\t\n\v\r ";
  size_t begin = text.find_first_not_of(kBlanks);
  if (begin == std::string::npos) {
    return std::string();
  }
  size_t end = text.find_last_not_of(kBlanks);
  // Both positions are inclusive, hence the + 1. For " ab " they are 1 and 2, and two characters
  // are kept.
  return text.substr(begin, end - begin + 1);
}

void str_tolower(std::string& text) {
  for (char& c : text) {
    c = lower(c);
  }
}

std::string str_tolower(const std::string& text) {
  std::string copy(text);
  str_tolower(copy);
  return copy;
}

void str_tolower_copy(const std::string& in, std::string& out) {
  // in and out may be the same string. The copy is then skipped and the text is changed in place.
  if (&out != &in) {
    out = in;
  }
  str_tolower(out);
}

void str_append_lower(const std::string& text, std::string& out) {
  // The old length marks where the appended part starts, so what out held before keeps its case:
  // "Ab" followed by "CD" becomes "Abcd".
  const size_t start = out.size();
  out += text;
  for (size_t i = start; i < out.size(); ++i) {
    out[i] = lower(out[i]);
  }
}

void str_toupper_copy(const std::string& in, std::string& out) {
  if (&out != &in) {
    out = in;
  }
  for (char& c : out) {
    c = upper(c);
  }
}

int strcmp_nocase(const std::string& a, const std::string& b) {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    // Bytes are compared as signed, so those from 0x80 up sort before all ASCII characters.
    // strcmp3 compares unsigned and puts them after, so the two orders must not be mixed in one
    // sorted structure.
    signed char x = static_cast<signed char>(lower(a[i]));
    signed char y = static_cast<signed char>(lower(b[i]));
    if (x != y) {
      return sign(static_cast<int>(x) - static_cast<int>(y));
    }
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Only text is lowered. lower_word must already be in lower case, as a capital in it can never
// match.
bool equals_lower(const std::string& text, std::string_view lower_word) {
  if (text.size() != lower_word.size()) {
    return false;
  }
  for (size_t i = 0; i < text.size(); ++i) {
    if (lower(text[i]) != lower_word[i]) {
      return false;
    }
  }
  return true;
}

int strcmp3(const std::string& a, const std::string& b) {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x != y) {
      return x < y ? -1 : 1;
    }
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::vector<std::string_view> split_string_views(std::string_view text,
                                                 std::string_view delimiters) {
  size_t begin = text.find_first_not_of(delimiters);
  // Text that is empty or made up of delimiters alone comes back whole as the single piece, so the
  // result is never empty: ",," split at "," gives ",,".
  if (begin == std::string_view::npos) {
    return {text};
  }
  std::vector<std::string_view> pieces;
  while (begin != std::string_view::npos) {
    const size_t end = text.find_first_of(delimiters, begin);
    // For the last piece end may be npos. substr then cuts the oversized count to the end of text,
    // and the next search from npos finds nothing, which ends the loop. Runs of delimiters give no
    // empty pieces: "a,,b" gives "a" and "b". The pieces are views into text, which must outlive
    // them.
    pieces.push_back(text.substr(begin, end - begin));
    begin = text.find_first_not_of(delimiters, end);
  }
  return pieces;
}

void split_string(const std::string& text, const std::string& delimiters,
                  std::list<std::string>& out) {
  // Pieces are added after what out already holds, whereas the vector form below replaces its
  // content.
  for (const std::string_view piece : split_string_views(text, delimiters)) {
    out.emplace_back(piece);
  }
}

void split_string(const std::string& text, const std::string& delimiters,
                  std::vector<std::string>& out) {
  const std::vector<std::string_view> pieces = split_string_views(text, delimiters);
  out.assign(pieces.begin(), pieces.end());
}

void joinList(const std::string& separator, const std::list<std::string>& items,
              Bigstring* out) {
  bool first = true;
  for (const std::string& item : items) {
    if (!first) {
      out->addChars(separator.data(), static_cast<int32_t>(separator.size()));
    }
    out->addChars(item.data(), static_cast<int32_t>(item.size()));
    first = false;
  }
}

std::string joinList(const std::string& separator, const std::list<std::string>& items,
                     int32_t chunk_size) {
  Bigstring collected(chunk_size);
  joinList(separator, items, &collected);
  return collected.toString();
}

std::string replace_substring(const std::string& text, const std::string& what,
                              const std::string& with) {
  // An empty what would be found at from each time without moving it forward, and the loop below
  // would not end.
  if (what.empty()) {
    return text;
  }
  std::string result;
  size_t from = 0;
  size_t found;
  while ((found = text.find(what, from)) != std::string::npos) {
    result.append(text, from, found - from);
    result += with;
    // The search goes on behind the match in the original text, so inserted text is not searched
    // again. Replacing "aa" by "b" in "aaa" gives "ba".
    from = found + what.size();
  }
  result.append(text, from, std::string::npos);
  return result;
}

namespace {

struct CharsetPart {
  const char* number;
  eCharset code;
};

// The ISO 8859 parts, in the order names are tried.
const CharsetPart kIsoParts[] = {
    {"1", kCSISO_8859_1},   {"2", kCSISO_8859_2},   {"3", kCSISO_8859_3},
    {"4", kCSISO_8859_4},   {"5", kCSISO_8859_5},   {"6", kCSISO_8859_6},
    {"7", kCSISO_8859_7},   {"8", kCSISO_8859_8},   {"9", kCSISO_8859_9},
    {"10", kCSISO_8859_10}, {"13", kCSISO_8859_13}, {"14", kCSISO_8859_14},
    {"15", kCSISO_8859_15}, {"16", kCSISO_8859_16},
};

}  // namespace

// code is written only when the name is known; on false it keeps its old value.
bool encodingName2Charset(const std::string& name, eCharset& code) {
  if (strcmp_nocase(name, "ascii") == 0) {
    code = kCSASCII;
    return true;
  }
  if (strcmp_nocase(name, "utf8") == 0 || strcmp_nocase(name, "utf-8") == 0) {
    code = kCSUTF8;
    return true;
  }
  static const char* const kForms[] = {"iso_8859-", "iso_8859_", "iso-8859_", "iso-8859-"};
  for (const CharsetPart& part : kIsoParts) {
    for (const char* form : kForms) {
      // The whole name is compared, so "iso-8859-15" is not taken for part 1 although it begins
      // the same way.
      if (strcmp_nocase(name, std::string(form) + part.number) == 0) {
        code = part.code;
        return true;
      }
    }
  }
  return false;
}

std::string charset2XMLName(eCharset code) {
  // ASCII text is also valid UTF-8, so both go by the one name. A code that is not in kIsoParts
  // falls back to it as well.
  if (code == kCSASCII || code == kCSUTF8) {
    return "UTF-8";
  }
  for (const CharsetPart& part : kIsoParts) {
    if (part.code == code) {
      return std::string("ISO-8859-") + part.number;
    }
  }
  return "UTF-8";
}

uint32_t hash_string(const std::string& text, uint32_t bucket_count) {
  uint32_t h = 5381;
  for (char c : text) {
    // Going through signed char fixes the sign extension whatever the platform's char is: 0xE9
    // always becomes 0xFFFFFFE9. A change here would move strings with such bytes to other
    // buckets.
    uint32_t widened = static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
    h = (h * 33) ^ widened;
  }
  // bucket_count must not be 0. The result lies between 0 and bucket_count - 1.
  return h % bucket_count;
}
