// String functions shared by the whole library and the application: numbers to
// text and back, case folding and comparison, splitting, joining and replacing,
// escaped forms, UTF-8 and the names of character sets.
//
// All work on byte strings and keep no state; none throws.
#ifndef STRING_FUNC_H_
#define STRING_FUNC_H_

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "stratos/common/stratos_types.h"

class Bigstring;

// Character-set codes.
enum eCharset : int32_t {
  kCSASCII = 0,
  kCSISO_8859_1 = 1,
  kCSISO_8859_8 = 2,
  kCSUTF8 = 3,
  kCSISO_8859_2 = 4,
  kCSISO_8859_3 = 5,
  kCSISO_8859_4 = 6,
  kCSISO_8859_5 = 7,
  kCSISO_8859_6 = 8,
  kCSISO_8859_7 = 9,
  kCSISO_8859_9 = 10,
  kCSISO_8859_10 = 11,
  kCSISO_8859_13 = 12,
  kCSISO_8859_14 = 13,
  kCSISO_8859_15 = 14,
  kCSISO_8859_16 = 15
};

// Numbers and text.
std::string long2string(int32_t value);
std::string longlong2string(int64_t value);
std::string id_d2number_string(uint32_t value);
std::string id_d2string(id_d value);  // "nil" for 0
std::string bool2string(bool value);    // "true" / "false"
std::string bool2string01(bool value);  // "1" / "0"
bool string2bool01(const std::string& text);
int64_t string2longlong(const char* text);
int32_t string2long(const std::string& text);
id_d string2id_d(const std::string& text);
int32_t hex2long(const std::string& text);
std::string long2hex(uint32_t value);

// Text forms.
std::string string2hexescaped(const std::string& text);
void charToUTF8(uint32_t code_point, std::string& out);
bool is_identifier(const std::string& text);
std::string strip(const std::string& text);

// Case.
void str_tolower(std::string& text);
std::string str_tolower(const std::string& text);
void str_tolower_copy(const std::string& in, std::string& out);
// Appends text lower-cased to out.
void str_append_lower(const std::string& text, std::string& out);
void str_toupper_copy(const std::string& in, std::string& out);
int strcmp_nocase(const std::string& a, const std::string& b);  // -1, 0, 1
// Whether text is lower_word (written in lower case) without regard to case.
bool equals_lower(const std::string& text, std::string_view lower_word);
int strcmp3(const std::string& a, const std::string& b);        // -1, 0, 1

// Lists of texts. A text is split into the maximal runs of characters that are not
// delimiters; a text that holds nothing else gives itself, whole.
void split_string(const std::string& text, const std::string& delimiters,
                  std::list<std::string>& out);
void split_string(const std::string& text, const std::string& delimiters,
                  std::vector<std::string>& out);
// The pieces split_string cuts, as views into text (which must outlive them).
std::vector<std::string_view> split_string_views(std::string_view text,
                                                 std::string_view delimiters);
std::string joinList(const std::string& separator, const std::list<std::string>& items,
                     int32_t chunk_size);
void joinList(const std::string& separator, const std::list<std::string>& items,
              Bigstring* out);
std::string replace_substring(const std::string& text, const std::string& what,
                              const std::string& with);

// Names of character sets.
bool encodingName2Charset(const std::string& name, eCharset& code);
// The name an XML declaration gives the character set ("UTF-8" for ASCII).
std::string charset2XMLName(eCharset code);

// The bucket of text in a hash table of bucket_count buckets. REQUIRES: bucket_count > 0.
uint32_t hash_string(const std::string& text, uint32_t bucket_count);

#endif  // STRING_FUNC_H_
