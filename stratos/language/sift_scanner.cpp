// The Sift scanner. Keywords are recognised by one automaton over the whole
// keyword table, walked byte by byte while a word is read, so that telling a
// keyword from an identifier costs no lookup of its own; literals are decoded
// in runs between their quotes and escapes.
#include "sift_scanner.h"

#include <cstring>
#include <vector>

#include "sift_escape.h"
#include "string_func.h"

namespace {

// The written forms that terminals 120 and 121 have besides their table entries.
const char kTagLessOrEqualAlt[] = "=<";
const char kTagGreaterOrEqualAlt[] = ">=";
const char kTagMark[] = "mark";

// One integer literal holds at most this many digits; the next digit starts another.
constexpr int32_t kMaxIntegerDigits = 10;

// The keyword automaton: a trie over the keywords of the terminal table, letters
// folded to lower case. Its alphabet is the 26 letters, the underscore and the "?"
// of "gap?"; digits may continue an identifier but no keyword.
class KeywordAutomaton {
 public:
  static constexpr int kUnderscore = 26;
  static constexpr int kQuestionMark = 27;
  static constexpr int kAlphabet = 28;
  static constexpr int kDigit = 28;   // continues a word, leaves the trie
  static constexpr int kNoWord = -1;  // ends a word

  struct Node {
    int16_t next[kAlphabet];  // -1: no keyword goes on so
    int32_t terminal;         // the keyword ending here, or 0
    const char* tag;
  };

  KeywordAutomaton() : m_nodes(1, emptyNode()), m_slot() {
    for (int c = 0; c < 256; ++c) {
      m_slot[c] = kNoWord;
    }
    for (int c = 'a'; c <= 'z'; ++c) {
      m_slot[c] = static_cast<signed char>(c - 'a');
      m_slot[c - 'a' + 'A'] = static_cast<signed char>(c - 'a');
    }
    for (int c = '0'; c <= '9'; ++c) {
      m_slot[c] = kDigit;
    }
    m_slot[static_cast<unsigned char>('_')] = kUnderscore;
#define SIFT_KEYWORD_ADD(name, number, text) add(number, text);
    SIFT_TERMINALS(SIFT_KEYWORD_ADD)
#undef SIFT_KEYWORD_ADD
  }

  // The slot of a byte: a letter, the underscore, kDigit or kNoWord.
  int slot(char c) const { return m_slot[static_cast<unsigned char>(c)]; }

  // The node reached from node (or -1) over slot.
  int step(int node, int slot) const {
    return (node < 0 || slot >= kAlphabet) ? -1 : m_nodes[static_cast<size_t>(node)].next[slot];
  }

  const Node& node(int index) const { return m_nodes[static_cast<size_t>(index)]; }

 private:
  static Node emptyNode() {
    Node node;
    for (int16_t& next : node.next) {
      next = -1;
    }
    node.terminal = 0;
    node.tag = nullptr;
    return node;
  }

  // Enters a keyword; punctuation and the token classes are passed over.
  void add(int32_t number, const char* text) {
    if (text == nullptr || !((text[0] >= 'a' && text[0] <= 'z') || text[0] == '_')) {
      return;
    }
    size_t index = 0;
    for (const char* p = text; *p != '\0'; ++p) {
      int s = *p == '?' ? kQuestionMark : slot(*p);
      int16_t next = m_nodes[index].next[s];
      if (next < 0) {
        next = static_cast<int16_t>(m_nodes.size());
        m_nodes[index].next[s] = next;
        m_nodes.push_back(emptyNode());
      }
      index = static_cast<size_t>(next);
    }
    m_nodes[index].terminal = number;
    m_nodes[index].tag = text;
  }

  std::vector<Node> m_nodes;
  signed char m_slot[256];
};

const KeywordAutomaton& keywords() {
  static const KeywordAutomaton kKeywords;
  return kKeywords;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

SiftScanner::SiftScanner(const std::string& text)
    : m_start(text.c_str()), m_end(text.c_str() + text.size()), m_cursor(text.c_str()) {}

SiftScanner::~SiftScanner() = default;

int32_t SiftScanner::yylex(Token* token, SiftExecEnv* env) {
  return static_cast<SiftScanner*>(env->m_pScanner.get())->scan(token);
}

int32_t SiftScanner::punctuation(Token* token, int32_t terminal, const char* tag,
                                 int32_t length) {
  token->m_tag = tag;
  m_cursor += length;
  return terminal;
}

int32_t SiftScanner::scan(Token* token) {
  const char* p = m_cursor;
  while (isBlank(*p)) {
    ++p;
  }
  m_cursor = p;
  char c = *p;
  char next = c == '\0' ? '\0' : m_cursor[1];
  switch (c) {
    case '\0':
      return kSiftEnd;  // the end of the text, or a NUL byte inside it
    case '[':
      return punctuation(token, kSift_OPEN_SQUARE_BRACKET, "[", 1);
    case ']':
      return punctuation(token, kSift_CLOSE_SQUARE_BRACKET, "]", 1);
    case '(':
      return punctuation(token, kSift_OPEN_BRACKET, "(", 1);
    case ')':
      return punctuation(token, kSift_CLOSE_BRACKET, ")", 1);
    case '{':
      return punctuation(token, kSift_OPEN_BRACE, "{", 1);
    case '}':
      return punctuation(token, kSift_CLOSE_BRACE, "}", 1);
    case ',':
      return punctuation(token, kSift_COMMA, ",", 1);
    case ';':
      return punctuation(token, kSift_SEMICOLON, ";", 1);
    case '*':
      return punctuation(token, kSift_STAR, "*", 1);
    case '-':
      return punctuation(token, kSift_DASH, "-", 1);
    case '~':
      return punctuation(token, kSift_TILDE, "~", 1);
    case '.':
      return next == '.' ? punctuation(token, kSift_DOTDOT, "..", 2)
                         : punctuation(token, kSift_DOT, ".", 1);
    case ':':
      return next == '=' ? punctuation(token, kSift_COLON_EQUALS, ":=", 2)
                         : punctuation(token, kSift_COLON, ":", 1);
    case '!':
      return next == '~' ? punctuation(token, kSift_NOT_TILDE, "!~", 2)
                         : punctuation(token, kSift_EXCLAMATION, "!", 1);
    case '<':
      if (next == '=') {
        return punctuation(token, kSift_LESS_THAN_OR_EQUAL, "<=", 2);
      }
      return next == '>' ? punctuation(token, kSift_NOT_EQUAL, "<>", 2)
                         : punctuation(token, kSift_LESS_THAN, "<", 1);
    case '=':
      if (next == '<') {
        return punctuation(token, kSift_LESS_THAN_OR_EQUAL, kTagLessOrEqualAlt, 2);
      }
      return next == '>' ? punctuation(token, kSift_GREATER_THAN_OR_EQUAL, "=>", 2)
                         : punctuation(token, kSift_EQUALS, "=", 1);
    case '>':
      return next == '=' ? punctuation(token, kSift_GREATER_THAN_OR_EQUAL, kTagGreaterOrEqualAlt, 2)
                         : punctuation(token, kSift_GREATER_THAN, ">", 1);
    case '"':
      return scanDoubleQuoted(token);
    case '\'':
      return scanSingleQuoted(token);
    case '`':
      if (isLetter(next)) {
        return scanMark(token);
      }
      break;
    default:
      if (isDigit(c)) {
        return scanInteger(token);
      }
      if (isLetter(c) || c == '_') {
        return scanWord(token);
      }
      break;
  }
  token->m_tag = kTokenTagChar;
  token->m_char = c;
  ++m_cursor;
  return kSiftCharacter;
}

int32_t SiftScanner::scanWord(Token* token) {
  const KeywordAutomaton& automaton = keywords();
  const char* start = m_cursor;
  const char* p = start;
  // Walk the automaton while the word may still be a keyword, then read the rest.
  int node = 0;
  int slot;
  while (node >= 0 && (slot = automaton.slot(*p)) != KeywordAutomaton::kNoWord) {
    node = automaton.step(node, slot);
    ++p;
  }
  while (automaton.slot(*p) != KeywordAutomaton::kNoWord) {
    ++p;
  }
  if (node >= 0 && *p == '?') {
    // "gap?": the question mark belongs to the keyword, and to nothing else.
    int asked = automaton.step(node, KeywordAutomaton::kQuestionMark);
    if (asked >= 0 && automaton.node(asked).terminal != 0) {
      node = asked;
      ++p;
    }
  }
  m_cursor = p;
  if (node >= 0 && automaton.node(node).terminal != 0) {
    token->m_tag = automaton.node(node).tag;
    return automaton.node(node).terminal;
  }
  token->m_pString = new std::string(start, static_cast<size_t>(p - start));
  token->m_tag = kTokenTagString;
  return kSift_IDENTIFIER;
}

int32_t SiftScanner::scanInteger(Token* token) {
  char digits[kMaxIntegerDigits + 1];
  int32_t count = 0;
  while (count < kMaxIntegerDigits && isDigit(*m_cursor)) {
    digits[count++] = *m_cursor++;
  }
  digits[count] = '\0';
  token->m_integer = string2longlong(digits);
  token->m_tag = kTokenTagInteger;
  return kSift_INTEGER;
}

int32_t SiftScanner::scanMark(Token* token) {
  const char* start = m_cursor;
  // Groups of a backquote, a letter, then letters, digits and underscores.
  while (*m_cursor == '`' && isLetter(m_cursor[1])) {
    m_cursor += 2;
    while (isLetter(*m_cursor) || isDigit(*m_cursor) || *m_cursor == '_') {
      ++m_cursor;
    }
  }
  token->m_pString = new std::string(start, static_cast<size_t>(m_cursor - start));
  token->m_tag = kTagMark;
  return kSift_MARK;
}

int32_t SiftScanner::scanDoubleQuoted(Token* token) {
  const char* p = m_cursor + 1;
  const char* run = p;
  while (*p != '"' && *p != '\\' && *p != '\0') {
    ++p;
  }
  // Most literals hold no escape: their value is made in one piece.
  std::string* value = new std::string(run, static_cast<size_t>(p - run));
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
    while (*p != '"' && *p != '\\' && *p != '\0') {
      ++p;
    }
    value->append(run, static_cast<size_t>(p - run));
  }
}

int32_t SiftScanner::scanSingleQuoted(Token* token) {
  const char* open = m_cursor + 1;
  const void* close = std::memchr(open, '\'', static_cast<size_t>(m_end - open));
  const char* stop = close != nullptr ? static_cast<const char*>(close) : m_end;
  token->m_pString = new std::string(open, static_cast<size_t>(stop - open));
  if (close == nullptr) {
    m_cursor = m_end;  // the text ends inside the literal
    return kSiftEnd;
  }
  m_cursor = stop + 1;
  token->m_tag = kTokenTagString;
  return kSift_STRING;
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
