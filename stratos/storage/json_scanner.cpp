// The JSON scanner: white space, punctuation, literals in any letter case,
// integers of up to ten digits and strings with their escapes.
#include "stratos/storage/json_scanner.h"

#include "stratos/storage/string_func.h"

namespace {

// The written forms of the shared terminals, in terminal order.
const char* const kSharedTags[] = {"{", "}", ",", ":", "[", "]", "true", "false", "null"};

// The slot of a shared terminal: the terminal order without kJSONTokString.
int32_t sharedSlot(int32_t terminal) {
  return terminal < kJSONTokString ? terminal - 1 : terminal - 2;
}

int32_t hexValue(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

JSONScanner::JSONScanner(const std::string& text) : m_text(text), m_pos(0) {
  static_assert(sizeof(kSharedTags) / sizeof(kSharedTags[0]) == kSharedCount,
                "one tag per shared record");
  for (int32_t i = 0; i < kSharedCount; ++i) {
    m_shared[i].m_tag = kSharedTags[i];
  }
}

JSONScanner::~JSONScanner() = default;

bool JSONScanner::isSharedToken(const Token* token) const {
  for (const Token& record : m_shared) {
    if (token == &record) {
      return true;
    }
  }
  return false;
}

int32_t JSONScanner::scan(Token*& token) {
  token = nullptr;
  while (m_pos < m_text.size()) {
    char c = m_text[m_pos];
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
      break;
    }
    ++m_pos;
  }
  if (m_pos >= m_text.size()) {
    return kJSONTokEnd;
  }
  switch (m_text[m_pos]) {
    case '{':
      return shared(kJSONTokLeftBrace, 1, token);
    case '}':
      return shared(kJSONTokRightBrace, 1, token);
    case ',':
      return shared(kJSONTokComma, 1, token);
    case ':':
      return shared(kJSONTokColon, 1, token);
    case '[':
      return shared(kJSONTokLeftBracket, 1, token);
    case ']':
      return shared(kJSONTokRightBracket, 1, token);
    case 't':
    case 'T':
      return scanLiteral("true", kJSONTokTrue, token);
    case 'f':
    case 'F':
      return scanLiteral("false", kJSONTokFalse, token);
    case 'n':
    case 'N':
      return scanLiteral("null", kJSONTokNull, token);
    case '"':
      return scanString(token);
    default:
      if (m_text[m_pos] == '-' || isDigit(m_text[m_pos])) {
        return scanInteger(token);
      }
      // Any other byte ends the input here.
      return kJSONTokEnd;
  }
}

int32_t JSONScanner::shared(int32_t terminal, size_t length, Token*& token) {
  m_pos += length;
  token = &m_shared[sharedSlot(terminal)];
  return terminal;
}

int32_t JSONScanner::scanLiteral(const char* word, int32_t terminal, Token*& token) {
  size_t length = 0;
  for (; word[length] != '\0'; ++length) {
    size_t at = m_pos + length;
    if (at >= m_text.size() || lowerAscii(m_text[at]) != word[length]) {
      return kJSONTokEnd;
    }
  }
  return shared(terminal, length, token);
}

int32_t JSONScanner::scanInteger(Token*& token) {
  static const size_t kMaxDigits = 10;
  size_t start = m_pos;
  size_t first_digit = m_text[m_pos] == '-' ? m_pos + 1 : m_pos;
  size_t end = first_digit;
  while (end < m_text.size() && end - first_digit < kMaxDigits && isDigit(m_text[end])) {
    ++end;
  }
  if (end == first_digit) {
    return kJSONTokEnd;
  }
  m_pos = end;
  token = newToken();
  token->m_tag = kTokenTagInteger;
  token->m_integer = string2longlong(m_text.substr(start, end - start).c_str());
  return kJSONTokInteger;
}

int32_t JSONScanner::scanString(Token*& token) {
  token = newToken();
  token->m_tag = kTokenTagString;
  token->m_pString = newTokenString("", 0);
  std::string& text = *token->m_pString;
  ++m_pos;
  while (m_pos < m_text.size()) {
    char c = m_text[m_pos];
    if (c == '"') {
      ++m_pos;
      return kJSONTokString;
    }
    if (c == '\\') {
      scanEscape(text);
    } else {
      // Plain bytes up to the next quote or backslash go over in one piece.
      const char* data = m_text.data();
      size_t end = m_pos + 1;
      while (end < m_text.size() && data[end] != '"' && data[end] != '\\') ++end;
      text.append(data + m_pos, end - m_pos);
      m_pos = end;
    }
  }
  return kJSONTokEnd;
}

void JSONScanner::scanEscape(std::string& text) {
  size_t rest = m_text.size() - m_pos - 1;  // bytes after the backslash
  char next = rest > 0 ? m_text[m_pos + 1] : '\0';
  auto hexDigits = [&](size_t count, int32_t& value) {
    if (rest < count + 1) {
      return false;
    }
    value = 0;
    for (size_t i = 0; i < count; ++i) {
      int32_t digit = hexValue(m_text[m_pos + 2 + i]);
      if (digit < 0) {
        return false;
      }
      value = value * 16 + digit;
    }
    return true;
  };
  int32_t value = 0;
  std::string utf8;
  switch (next) {
    case 'b':
      text += '\b';
      m_pos += 2;
      return;
    case 'f':
      text += '\f';
      m_pos += 2;
      return;
    case 'n':
      text += '\n';
      m_pos += 2;
      return;
    case 'r':
      text += '\r';
      m_pos += 2;
      return;
    case 't':
      text += '\t';
      m_pos += 2;
      return;
    case '"':
    case '\\':
    case '/':  // as standard JSON reads it, and as the output writer writes it
    case '\'':
    case '?':
      text += next;
      m_pos += 2;
      return;
    case 'x':
      if (hexDigits(2, value)) {
        text += static_cast<char>(value);
        m_pos += 4;
        return;
      }
      break;
    case 'u':
      if (hexDigits(4, value)) {
        charToUTF8(static_cast<uint32_t>(value), utf8);
        text += utf8;
        m_pos += 6;
        return;
      }
      break;
    case '\n':
      m_pos += 2;
      return;
    case '\r':
      m_pos += 2;
      if (m_pos < m_text.size() && m_text[m_pos] == '\n') {
        ++m_pos;
      }
      return;
    case '\xE2':
      // U+2028 and U+2029, the line and paragraph separators.
      if (rest >= 3 && m_text[m_pos + 2] == '\x80' &&
          (m_text[m_pos + 3] == '\xA8' || m_text[m_pos + 3] == '\xA9')) {
        m_pos += 4;
        return;
      }
      break;
    default:
      break;
  }
  text += '\\';
  ++m_pos;
}
