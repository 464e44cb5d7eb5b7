// Encoding names of the XML declaration, decoding of entity and character
// references while a page is parsed, and escaping when markup is written back.
#include "wisp/parse/qdentities.h"

#include <cctype>
#include <cstdint>

#include "wisp/parse/qdparser.h"
#include "wisp/parse/wisp_text.h"

namespace {

// The ISO 8859 parts that are accepted, with their codes.
struct IsoPart {
  int part;
  int code;
};
const IsoPart kIsoParts[] = {
    {1, kEncodingIso8859_1},   {8, kEncodingIso8859_8},   {2, kEncodingIso8859_2},
    {3, kEncodingIso8859_3},   {4, kEncodingIso8859_4},   {5, kEncodingIso8859_5},
    {6, kEncodingIso8859_6},   {7, kEncodingIso8859_7},   {9, kEncodingIso8859_9},
    {10, kEncodingIso8859_10}, {13, kEncodingIso8859_13}, {14, kEncodingIso8859_14},
    {15, kEncodingIso8859_15}, {16, kEncodingIso8859_16}};

// The four written forms of an ISO 8859 name before the part number.
const char* const kIsoPrefixes[] = {"iso_8859-", "iso_8859_", "iso-8859_", "iso-8859-"};

struct NamedEntity {
  const char* name;
  char character;
};
const NamedEntity kNamedEntities[] = {
    {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};

bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(char c) {
  if (c <= '9') return c - '0';
  return (c | 0x20) - 'a' + 10;
}

// What a reference to a character that cannot be shown gives: U+FFFD.
constexpr int32_t kReplacementCharacter = 0xFFFD;

// True for the characters a page can show: U+0001 to U+10FFFF without the
// surrogates. U+0000 would end the text where it is drawn.
bool isShowable(int32_t v) { return v > 0 && v <= 0x10FFFF && (v < 0xD800 || v > 0xDFFF); }

// Writes v (a character isShowable accepts) in UTF-8.
void appendUtf8(int32_t v, std::string& out) {
  const uint32_t u = static_cast<uint32_t>(v);
  if (v < 0x80) {
    out += static_cast<char>(u & 0xFF);
  } else if (v < 0x800) {
    out += static_cast<char>(0xC0 + ((u >> 6) & 0x1F));
    out += static_cast<char>(0x80 + (u & 0x3F));
  } else if (v < 0x10000) {
    out += static_cast<char>(0xE0 + ((u >> 12) & 0x0F));
    out += static_cast<char>(0x80 + ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 + (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 + ((u >> 18) & 0x07));
    out += static_cast<char>(0x80 + ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 + ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 + (u & 0x3F));
  }
}

}  // namespace

int equalsNoCase(const std::string& a, const std::string& b) {
  const std::string::size_type n = a.size() < b.size() ? a.size() : b.size();
  for (std::string::size_type i = 0; i < n; ++i) {
    const int ca = std::tolower(static_cast<unsigned char>(a[i]));
    const int cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

std::string escapeXML(const std::string& text) {
  std::string result;
  result.reserve(text.size() + 4);
  for (const char c : text) {
    switch (c) {
      case '&': result += "&amp;"; break;
      case '<': result += "&lt;"; break;
      case '>': result += "&gt;"; break;
      case '"': result += "&quot;"; break;
      default: result += c; break;
    }
  }
  return result;
}

bool WispQDParser::setEncoding(const std::string& name, int& code) {
  if (equalsNoCase(name, "ascii") == 0) {
    code = kEncodingAscii;
    return true;
  }
  if (equalsNoCase(name, "utf8") == 0 || equalsNoCase(name, "utf-8") == 0) {
    code = kEncodingUtf8;
    return true;
  }
  for (const char* prefix : kIsoPrefixes) {
    for (const IsoPart& part : kIsoParts) {
      if (equalsNoCase(name, prefix + std::to_string(part.part)) == 0) {
        code = part.code;
        return true;
      }
    }
  }
  return false;
}

void WispQDParser::decodeEntity(int state) {
  const std::string& name = m_entityName;
  std::string bytes;
  if (!name.empty() && name[0] == '#') {
    int32_t value = 0;
    if (name.size() >= 2 && (name[1] == 'x' || name[1] == 'X')) {
      if (name.size() == 2) error("Invalid hex-string in entity &" + name + ";.");
      uint32_t accumulated = 0;  // wraps like the 32-bit sum it stands for
      for (std::string::size_type i = 2; i < name.size(); ++i) {
        if (!isHexDigit(name[i])) error("Invalid hex-string in entity &" + name + ";.");
        accumulated = accumulated * 16 + static_cast<uint32_t>(hexValue(name[i]));
      }
      value = static_cast<int32_t>(accumulated);
    } else {
      value = stringToLong(name.substr(1));
    }
    // The page's text is UTF-8 whatever its declaration names, so a reference
    // is always written as the UTF-8 of the character it names.
    if (m_encoding != kEncodingUtf8 && value > 255) {
      error("Entity &" + name +
            "; out of range; document is non-UTF8, and so we can handle only single-byte data.");
    }
    appendUtf8(isShowable(value) ? value : kReplacementCharacter, bytes);
  } else {
    for (const NamedEntity& entity : kNamedEntities) {
      if (name == entity.name) bytes += entity.character;
    }
    if (bytes.empty()) error("Unknown entity: &" + name + ";");
  }
  (state == kStateQuote ? m_attributeValue : m_textBuffer) += bytes;
}
