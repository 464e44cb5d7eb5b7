// The Sift scanner. One table of what each byte may start sends the scanner to
// the rule that reads the terminal; a word is read whole and then told from the
// keywords by one probe of a table that holds each keyword under its length and
// first letter, compared eight bytes at a time; literals are decoded in runs
// between their quotes and escapes.
#include "stratos/language/sift_scanner.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "sift_byte_scan.h"
#include "sift_escape.h"

namespace {

// The written forms that terminals 120 and 121 have besides their table entries.
const char kTagLessOrEqualAlt[] = "=<";
const char kTagGreaterOrEqualAlt[] = ">=";
const char kTagMark[] = "mark";

// One integer literal holds at most this many digits; the next digit starts another.
constexpr int32_t kMaxIntegerDigits = 10;

// What a byte means where a terminal may start.
enum eLead : unsigned char {
  kLeadCharacter = 0,  // starts no terminal: a character token
  kLeadBlank,
  kLeadNul,
  kLeadWord,  // a letter or an underscore
  kLeadDigit,
  kLeadPunctuation,  // a terminal of its own, never the start of a longer one
  kLeadDot,
  kLeadColon,
  kLeadExclamation,
  kLeadLess,
  kLeadEquals,
  kLeadGreater,
  kLeadDoubleQuote,
  kLeadSingleQuote,
  kLeadBackquote
};

// A terminal of the table with its written form, which becomes the token's tag.
struct Written {
  int32_t terminal;
  const char* tag;
};

// The byte tables of the scanner and the keywords of the terminal table.
class ScannerTables {
 public:
  // Keywords are compared as sixteen bytes, so no word longer than that is one.
  static constexpr size_t kMaxKeyword = 16;

  ScannerTables() : m_lead(), m_wordByte(), m_punctuation(), m_buckets(), m_keywords() {
    for (int c = 0; c < 256; ++c) {
      bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      bool digit = c >= '0' && c <= '9';
      m_wordByte[c] = letter || digit || c == '_';
      m_lead[c] = letter || c == '_' ? kLeadWord : digit ? kLeadDigit : kLeadCharacter;
    }
    for (char c : {' ', '\t', '\n', '\r'}) {
      lead(c) = kLeadBlank;
    }
    lead('\0') = kLeadNul;
    lead('.') = kLeadDot;
    lead(':') = kLeadColon;
    lead('!') = kLeadExclamation;
    lead('<') = kLeadLess;
    lead('=') = kLeadEquals;
    lead('>') = kLeadGreater;
    lead('"') = kLeadDoubleQuote;
    lead('\'') = kLeadSingleQuote;
    lead('`') = kLeadBackquote;
#define SIFT_TABLE_ADD(name, number, text) add(number, text);
    SIFT_TERMINALS(SIFT_TABLE_ADD)
#undef SIFT_TABLE_ADD
    index();
  }

  eLead leadOf(char c) const { return static_cast<eLead>(m_lead[static_cast<unsigned char>(c)]); }
  // Letters, digits and the underscore.
  bool isWordByte(char c) const { return m_wordByte[static_cast<unsigned char>(c)]; }
  const Written& punctuation(char c) const {
    return m_punctuation[static_cast<unsigned char>(c)];
  }

  // The keyword whose text, folded, is key: its length bytes folded as foldedKey
  // folds them, then zero bytes. Null for any other word.
  const Written* keyword(const uint64_t key[2], size_t length, char first) const {
    if (length > kMaxKeyword) {
      return nullptr;
    }
    const Bucket& bucket = m_buckets[length][bucketOf(first)];
    const Keyword* const end = &m_keywords[bucket.first + bucket.count];
    for (const Keyword* k = &m_keywords[bucket.first]; k != end; ++k) {
      if (k->key[0] == key[0] && k->key[1] == key[1]) {
        return &k->terminal;
      }
    }
    return nullptr;
  }

  // Setting bit 5 lower-cases a letter, keeps a digit, and makes the underscore
  // 0x7F, which no other byte of a word becomes: the same fold on both sides of a
  // comparison tells words apart exactly as a case-blind comparison would.
  static void foldedKey(const char* word, size_t length, uint64_t key[2]) {
    unsigned char bytes[kMaxKeyword] = {};
    for (size_t i = 0; i < length; ++i) {
      bytes[i] = static_cast<unsigned char>(word[i] | 0x20);
    }
    std::memcpy(key, bytes, kMaxKeyword);
  }

 private:
  struct Keyword {
    uint64_t key[2];  // the folded text, padded with zero bytes
    Written terminal;
    size_t length;
  };
  struct Bucket {
    uint16_t first;  // index in m_keywords
    uint16_t count;
  };

  unsigned char& lead(char c) { return m_lead[static_cast<unsigned char>(c)]; }

  // The folded first byte tells the letters and the underscore apart.
  static size_t bucketOf(char first) { return static_cast<unsigned char>(first) & 31; }

  // Enters a terminal with a written form: a keyword, or punctuation of one byte.
  void add(int32_t number, const char* text) {
    if (text == nullptr) {
      return;
    }
    size_t length = std::strlen(text);
    if (isWordByte(text[0])) {
      Keyword keyword;
      foldedKey(text, length, keyword.key);
      keyword.terminal = {number, text};
      keyword.length = length;
      m_keywords.push_back(keyword);
    } else if (length == 1 && leadOf(text[0]) == kLeadCharacter) {
      lead(text[0]) = kLeadPunctuation;
      m_punctuation[static_cast<unsigned char>(text[0])] = {number, text};
    }
  }

  // Sorts the keywords so that each bucket is one run, and records the runs.
  void index() {
    auto order = [](const Keyword& k) { return k.length * 32 + bucketOf(k.terminal.tag[0]); };
    std::stable_sort(m_keywords.begin(), m_keywords.end(),
                     [&](const Keyword& a, const Keyword& b) { return order(a) < order(b); });
    for (size_t i = 0; i < m_keywords.size(); ++i) {
      const Keyword& k = m_keywords[i];
      Bucket& bucket = m_buckets[k.length][bucketOf(k.terminal.tag[0])];
      if (bucket.count++ == 0) {
        bucket.first = static_cast<uint16_t>(i);
      }
    }
  }

  unsigned char m_lead[256];
  bool m_wordByte[256];
  Written m_punctuation[256];
  Bucket m_buckets[kMaxKeyword + 1][32];
  std::vector<Keyword> m_keywords;
};

// Built before main, from literals alone, so that reaching it needs no check.
const ScannerTables kTables;

const ScannerTables& tables() { return kTables; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

#if defined(SIFT_SIXTEEN_BYTES)
// The value of the count decimal digits at p. REQUIRES: 1 <= count <= 8; eight
// bytes at p may be read. The digits are moved to the high end of a little-endian
// word, below them stand zero bytes, which count as leading zeros; then pairs,
// quadruples and the two halves are combined by multiplication.
int64_t eightDigits(const char* p, int32_t count) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  v = (v << (8 * (8 - count))) & 0x0F0F0F0F0F0F0F0FULL;
  v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFULL;
  v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFULL;
  v = (v * 10000 + (v >> 32)) & 0xFFFFFFFFULL;
  return static_cast<int64_t>(v);
}
#endif

// The word from start on (its first byte a letter or an underscore) in a text whose
// NUL byte is at end: the keyword it is, or null for an identifier; *stop is set
// after the word, and after a question mark that belongs to the keyword.
inline __attribute__((always_inline)) const Written* readWord(const char* start,
                                                              const char* end,
                                                              const char** stop) {
  const ScannerTables& t = tables();
  const char* p = start + 1;
#if defined(SIFT_SIXTEEN_BYTES)
  // Only the keyword's key is made of the sixteen bytes; the word's end is found
  // by the loop below (see scan).
  __m128i bytes = _mm_setzero_si128();
  const bool sixteen = sift_bytes::hasSixteen(start, end);
  if (sixteen) {
    bytes = sift_bytes::load16(start);
  }
#else
  (void)end;
#endif
  while (t.isWordByte(*p)) {
    ++p;
  }
  const size_t length = static_cast<size_t>(p - start);
  // The keyword of the first n bytes of the word, if they spell one.
  auto keyword = [&](size_t n) __attribute__((always_inline)) -> const Written* {
    if (n > ScannerTables::kMaxKeyword) {
      return nullptr;
    }
    uint64_t key[2];
#if defined(SIFT_SIXTEEN_BYTES)
    if (sixteen) {
      const __m128i inWord = _mm_cmpgt_epi8(
          _mm_set1_epi8(static_cast<char>(n)),
          _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(key),
                       _mm_and_si128(sift_bytes::caseFolded(bytes), inWord));
      return t.keyword(key, n, *start);
    }
#endif
    ScannerTables::foldedKey(start, n, key);
    return t.keyword(key, n, *start);
  };
  const Written* written = keyword(length);
  if (*p == '?') {
    // "gap?": the question mark belongs to the keyword, and to nothing else.
    const Written* asked = keyword(length + 1);
    if (asked != nullptr) {
      written = asked;
      ++p;
    }
  }
  *stop = p;
  return written;
}

// Readers of one terminal each for scanPlainObject: each looks at p after blanks,
// reads the terminal as scan reads it, and moves p after it; or leaves p and
// answers false where scan would read another terminal there.
const char* afterBlanks(const char* p) {
  while (tables().leadOf(*p) == kLeadBlank) {
    ++p;
  }
  return p;
}

// The written forms of the terminals by number, and their lengths.
struct TerminalText {
  const char* text;
  size_t length;
};
constexpr size_t textLength(const char* text) {
  return text == nullptr ? 0 : std::char_traits<char>::length(text);
}
constexpr TerminalText kTerminalTexts[] = {
    {nullptr, 0},  // kSiftEnd
#define SIFT_TERMINAL_TEXT(name, number, text) {text, textLength(text)},
    SIFT_TERMINALS(SIFT_TERMINAL_TEXT)
#undef SIFT_TERMINAL_TEXT
};
static_assert(sizeof(kTerminalTexts) / sizeof(kTerminalTexts[0]) == kSiftCharacter,
              "a written form for each terminal number");

char lowerCased(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

// The keyword of terminal. The word is compared with the keyword's written form
// (its letters in either case), which tells the same as readWord's probe of the
// keyword table; only a question mark behind it needs the probe.
bool readKeyword(const char*& p, const char* end, int32_t terminal) {
  const char* q = afterBlanks(p);
  const TerminalText& keyword = kTerminalTexts[terminal];
  for (size_t i = 0; i < keyword.length; ++i) {
    if (lowerCased(q[i]) != keyword.text[i]) {
      return false;
    }
  }
  const char after = q[keyword.length];
  if (tables().isWordByte(after)) {
    return false;
  }
  if (after == '?') {
    const char* stop = nullptr;
    const Written* written = readWord(q, end, &stop);
    if (written == nullptr || written->terminal != terminal) {
      return false;
    }
  }
  p = q + keyword.length;
  return true;
}

// A punctuation terminal of the one byte c that starts no longer terminal.
bool readSingle(const char*& p, char c) {
  const char* q = afterBlanks(p);
  if (*q != c || tables().leadOf(c) != kLeadPunctuation) {
    return false;
  }
  p = q + 1;
  return true;
}

// "=" (not "=<" or "=>").
bool readEquals(const char*& p) {
  const char* q = afterBlanks(p);
  if (q[0] != '=' || q[1] == '<' || q[1] == '>') {
    return false;
  }
  p = q + 1;
  return true;
}

// ":=".
bool readColonEquals(const char*& p) {
  const char* q = afterBlanks(p);
  if (q[0] != ':' || q[1] != '=') {
    return false;
  }
  p = q + 2;
  return true;
}

// An integer literal, whole (a longer run of digits is several), of at most
// largest.
bool readInteger(const char*& p, int64_t largest, int64_t* value) {
  const char* q = afterBlanks(p);
  int64_t v = 0;
  int32_t count = 0;
  for (; isDigit(q[count]); ++count) {
    if (count == kMaxIntegerDigits) {
      return false;
    }
    v = v * 10 + (q[count] - '0');
  }
  if (count == 0 || v > largest) {
    return false;
  }
  *value = v;
  p = q + count;
  return true;
}

}  // namespace

// The rules that read a terminal of more than one byte stay out of scan, so that
// scan itself needs few registers and sends each terminal on in a few
// instructions; inlined, they would make every terminal pay for saving them.
#define SIFT_RULE __attribute__((noinline))

SiftScanner::SiftScanner(const std::string& text)
    : m_start(text.c_str()), m_end(text.c_str() + text.size()), m_cursor(text.c_str()) {}

SiftScanner::~SiftScanner() = default;

int32_t SiftScanner::yylex(Token* token, SiftExecEnv* env) {
  return static_cast<SiftScanner*>(env->m_pScanner.get())->scan(token);
}

int32_t SiftScanner::punctuation(Token* token, const char* p, int32_t terminal,
                                 const char* tag, int32_t length) {
  token->m_tag = tag;
  m_cursor = p + length;
  return terminal;
}

int32_t SiftScanner::scan(Token* token) {
  const ScannerTables& t = tables();
  const char* p = m_cursor;
  // The position of the next terminal is found by loops over bytes, not computed
  // from them: the loops' branches are predicted, so each terminal's reading starts
  // without waiting for the loads that found where the last one ended.
  eLead lead;
  while ((lead = t.leadOf(*p)) == kLeadBlank) {
    ++p;
  }
  const char c = *p;
  // Where c is not the NUL byte, the byte after it is at most the text's NUL byte.
  switch (lead) {
    case kLeadNul:
      m_cursor = p;
      return kSiftEnd;  // the end of the text, or a NUL byte inside it
    case kLeadWord:
      return scanWord(token, p);
    case kLeadDigit:
      return scanInteger(token, p);
    case kLeadPunctuation: {
      const Written& single = t.punctuation(c);
      return punctuation(token, p, single.terminal, single.tag, 1);
    }
    case kLeadDot:
      return p[1] == '.' ? punctuation(token, p, kSift_DOTDOT, "..", 2)
                         : punctuation(token, p, kSift_DOT, ".", 1);
    case kLeadColon:
      return p[1] == '=' ? punctuation(token, p, kSift_COLON_EQUALS, ":=", 2)
                         : punctuation(token, p, kSift_COLON, ":", 1);
    case kLeadExclamation:
      return p[1] == '~' ? punctuation(token, p, kSift_NOT_TILDE, "!~", 2)
                         : punctuation(token, p, kSift_EXCLAMATION, "!", 1);
    case kLeadLess:
      if (p[1] == '=') {
        return punctuation(token, p, kSift_LESS_THAN_OR_EQUAL, "<=", 2);
      }
      return p[1] == '>' ? punctuation(token, p, kSift_NOT_EQUAL, "<>", 2)
                         : punctuation(token, p, kSift_LESS_THAN, "<", 1);
    case kLeadEquals:
      if (p[1] == '<') {
        return punctuation(token, p, kSift_LESS_THAN_OR_EQUAL, kTagLessOrEqualAlt, 2);
      }
      return p[1] == '>' ? punctuation(token, p, kSift_GREATER_THAN_OR_EQUAL, "=>", 2)
                         : punctuation(token, p, kSift_EQUALS, "=", 1);
    case kLeadGreater:
      return p[1] == '='
                 ? punctuation(token, p, kSift_GREATER_THAN_OR_EQUAL, kTagGreaterOrEqualAlt, 2)
                 : punctuation(token, p, kSift_GREATER_THAN, ">", 1);
    case kLeadDoubleQuote:
      return scanDoubleQuoted(token, p);
    case kLeadSingleQuote:
      return scanSingleQuoted(token, p);
    case kLeadBackquote:
      if (isLetter(p[1])) {
        return scanMark(token, p);
      }
      break;
    case kLeadBlank:
    case kLeadCharacter:
      break;
  }
  token->m_tag = kTokenTagChar;
  token->m_char = c;
  m_cursor = p + 1;
  return kSiftCharacter;
}

SIFT_RULE int32_t SiftScanner::scanWord(Token* token, const char* start) {
  const char* p = nullptr;
  const Written* written = readWord(start, m_end, &p);
  m_cursor = p;
  if (written != nullptr) {
    token->m_tag = written->tag;
    return written->terminal;
  }
  token->m_pString = newTokenString(start, static_cast<size_t>(p - start));
  token->m_tag = kTokenTagString;
  return kSift_IDENTIFIER;
}

SIFT_RULE int32_t SiftScanner::scanInteger(Token* token, const char* p) {
  const char* q = p + 1;
  while (q - p < kMaxIntegerDigits && isDigit(*q)) {
    ++q;
  }
  const int32_t count = q - p < kMaxIntegerDigits ? static_cast<int32_t>(q - p) : kMaxIntegerDigits;
  // The digits' value as string2longlong gives it: ten digits cannot overflow.
  int64_t value = 0;
#if defined(SIFT_SIXTEEN_BYTES)
  if (count <= 8 && sift_bytes::hasSixteen(p, m_end)) {
    value = eightDigits(p, count);
  } else
#endif
  {
    for (int32_t i = 0; i < count; ++i) {
      value = value * 10 + (p[i] - '0');
    }
  }
  m_cursor = p + count;
  token->m_integer = value;
  token->m_tag = kTokenTagInteger;
  return kSift_INTEGER;
}

SIFT_RULE int32_t SiftScanner::scanMark(Token* token, const char* start) {
  const char* p = start;
  // Groups of a backquote, a letter, then letters, digits and underscores.
  while (*p == '`' && isLetter(p[1])) {
    p += 2;
    while (tables().isWordByte(*p)) {
      ++p;
    }
  }
  m_cursor = p;
  token->m_pString = newTokenString(start, static_cast<size_t>(p - start));
  token->m_tag = kTagMark;
  return kSift_MARK;
}

SIFT_RULE int32_t SiftScanner::scanDoubleQuoted(Token* token, const char* quote) {
  const char* run = quote + 1;
  const char* p = sift_bytes::literalRunEnd(run, m_end);
  // Most literals hold no escape: their value is made in one piece.
  std::string* value = newTokenString(run, static_cast<size_t>(p - run));
  token->m_pString = value;
  for (;;) {
    if (*p == '"') {
      m_cursor = p + 1;
      token->m_tag = kTokenTagString;
      return kSift_STRING;
    }
    if (*p == '\\') {
      char decoded;
      p += siftEscape(p, &decoded);
      value->push_back(decoded);
    } else if (p < m_end) {
      value->push_back('\0');  // a NUL byte inside the literal is part of it
      ++p;
    } else {
      m_cursor = p;  // the text ends inside the literal
      return kSiftEnd;
    }
    run = p;
    p = sift_bytes::literalRunEnd(p, m_end);
    value->append(run, static_cast<size_t>(p - run));
  }
}

SIFT_RULE int32_t SiftScanner::scanSingleQuoted(Token* token, const char* quote) {
  const char* open = quote + 1;
  const void* close = std::memchr(open, '\'', static_cast<size_t>(m_end - open));
  const char* stop = close != nullptr ? static_cast<const char*>(close) : m_end;
  token->m_pString = newTokenString(open, static_cast<size_t>(stop - open));
  if (close == nullptr) {
    m_cursor = m_end;  // the text ends inside the literal
    return kSiftEnd;
  }
  m_cursor = stop + 1;
  token->m_tag = kTokenTagString;
  return kSift_STRING;
}

bool SiftScanner::scanPlainObject(SiftPlainObject* object) {
  // The largest numbers that the object's rules take where each stands.
  constexpr int64_t kLargestInteger = 2147483647;
  const char* p = m_cursor;
  int64_t monad = 0;
  if (!readKeyword(p, m_end, kSift_CREATE) || !readKeyword(p, m_end, kSift_OBJECT) ||
      !readKeyword(p, m_end, kSift_FROM) || !readKeyword(p, m_end, kSift_MONADS) ||
      !readEquals(p) || !readSingle(p, '{') || !readInteger(p, MAX_MONAD, &monad) ||
      !readSingle(p, '}')) {
    return false;
  }
  object->monad = static_cast<monad_m>(monad);
  object->id = NIL;
  if (readKeyword(p, m_end, kSift_WITH)) {
    int64_t id = 0;
    if (!readKeyword(p, m_end, kSift_ID_D) || !readEquals(p) ||
        !readInteger(p, kLargestInteger, &id)) {
      return false;
    }
    object->id = static_cast<id_d>(id);
  }
  if (!readSingle(p, '[')) {
    return false;
  }
  object->assignments.clear();
  for (;;) {
    p = afterBlanks(p);
    if (readSingle(p, ']')) {
      break;
    }
    SiftPlainObject::Assignment assignment{};
    if (tables().leadOf(*p) != kLeadWord) {
      return false;
    }
    const char* start = p;
    const Written* written = readWord(start, m_end, &p);
    if (written == nullptr) {
      assignment.name = start;
      assignment.name_length = static_cast<size_t>(p - start);
    } else if (written->terminal != kSift_MONADS) {
      return false;
    }
    if (!readColonEquals(p) || !readPlainValue(p, &assignment) || !readSingle(p, ';')) {
      return false;
    }
    object->assignments.push_back(assignment);
  }
  m_cursor = p;
  return true;
}

bool SiftScanner::readPlainValue(const char*& p, SiftPlainObject::Assignment* value) const {
  constexpr int64_t kLargestInteger = 2147483647;
  const char* q = afterBlanks(p);
  int64_t number = 0;
  switch (tables().leadOf(*q)) {
    case kLeadDigit:
      if (!readInteger(q, kLargestInteger, &number)) {
        return false;
      }
      value->kind = SiftPlainObject::kNumber;
      value->number = static_cast<int32_t>(number);
      break;
    case kLeadPunctuation:
      // A minus sign and the integer after it.
      if (!readSingle(q, '-') || !readInteger(q, kLargestInteger + 1, &number)) {
        return false;
      }
      value->kind = SiftPlainObject::kNumber;
      value->number = static_cast<int32_t>(-number);
      break;
    case kLeadDoubleQuote: {
      const char* close = sift_bytes::literalRunEnd(q + 1, m_end);
      if (*close != '"') {
        return false;  // an escape, a NUL byte, or the end of the text
      }
      value->kind = SiftPlainObject::kString;
      value->text = q + 1;
      value->length = static_cast<size_t>(close - (q + 1));
      q = close + 1;
      break;
    }
    case kLeadSingleQuote: {
      const void* close = std::memchr(q + 1, '\'', static_cast<size_t>(m_end - (q + 1)));
      if (close == nullptr) {
        return false;
      }
      value->kind = SiftPlainObject::kString;
      value->text = q + 1;
      value->length = static_cast<size_t>(static_cast<const char*>(close) - (q + 1));
      q = static_cast<const char*>(close) + 1;
      break;
    }
    case kLeadWord: {
      const char* start = q;
      const Written* written = readWord(start, m_end, &q);
      if (written == nullptr) {
        value->kind = SiftPlainObject::kIdentifier;
        value->text = start;
        value->length = static_cast<size_t>(q - start);
      } else if (written->terminal == kSift_NIL) {
        value->kind = SiftPlainObject::kNumber;
        value->number = 0;
      } else {
        return false;
      }
      break;
    }
    default:
      return false;
  }
  p = q;
  return true;
}

std::string siftQuoteString(const std::string& text) {
  static const char kHex[] = "0123456789abcdef";
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.push_back('"');
  for (char c : text) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted.push_back('\\');
      quoted.push_back(c);
    } else if (byte < 0x20 || byte >= 0x7F) {
      quoted.append("\\x");
      quoted.push_back(kHex[byte >> 4]);
      quoted.push_back(kHex[byte & 0x0F]);
    } else {
      quoted.push_back(c);
    }
  }
  quoted.push_back('"');
  return quoted;
}
