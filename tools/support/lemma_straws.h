// The hand-written printing of [word pos=noun GET lemma], for the benchmarks that
// time the library's printer against it: the nouns with their lemmas as plain rows,
// and their straws written as compact JSON or compact XML, byte for byte as the
// library's writer prints them for ASCII text.
#ifndef LEMMA_STRAWS_H_
#define LEMMA_STRAWS_H_

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "prepared_statement.h"

// A noun with its lemma, as a hand-written side reads them.
struct LemmaRow {
  int32_t id;
  int32_t monad;
  int32_t lemma;  // id in the string set
};

struct LemmaRows {
  std::vector<LemmaRow> words;     // by first monad
  std::vector<std::string> lemmas;  // by string-set id
};

// Reads the lemmas of the string set of word's lemma feature into rows.lemmas.
inline void readLemmaSet(sqlite3* handle, LemmaRows& rows) {
  Prepared set(handle, "SELECT id_d, string_value FROM word_stf_lemma_set");
  while (set.step()) {
    const size_t id = static_cast<size_t>(set.column(0));
    if (id >= rows.lemmas.size()) rows.lemmas.resize(id + 1);
    rows.lemmas[id].assign(reinterpret_cast<const char*>(sqlite3_column_text(set.get(), 1)),
                           static_cast<size_t>(sqlite3_column_bytes(set.get(), 1)));
  }
}

// Appends text escaped for a JSON string as the writer escapes ASCII.
inline void appendJSON(std::string& out, const std::string& text) {
  static const char kHex[] = "0123456789abcdef";
  for (char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\' || c == '/') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (byte < 0x20) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
}

// Appends text escaped for XML character data and attributes.
inline void appendXML(std::string& out, const std::string& text) {
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
        break;
    }
  }
}

inline void appendNumber(std::string& out, int32_t value) {
  char digits[16];
  char* end = digits + sizeof digits;
  char* p = end;
  uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--p = '-';
  out.append(p, static_cast<size_t>(end - p));
}

// Appends the straws of rows to out, the JSON ones separated by commas, and calls
// flush whenever out holds 64 KB or more.
template <class Flush>
void appendLemmaStraws(const LemmaRows& rows, bool json, std::string& out, Flush flush) {
  bool first = true;
  for (const LemmaRow& word : rows.words) {
    const std::string& lemma = rows.lemmas[static_cast<size_t>(word.lemma)];
    if (json) {
      if (!first) out += ',';
      out += "{\"matched_objects\":[{\"object_type_name\":\"word\",\"focus\":false,\"id_d\":";
      appendNumber(out, word.id);
      out += ",\"monad_set\":[{\"first\":";
      appendNumber(out, word.monad);
      out += ",\"last\":";
      appendNumber(out, word.monad);
      out +=
          "}],\"features\":[{\"feature_name\":\"lemma\",\"feature_type\":\"string\","
          "\"feature_value\":\"";
      appendJSON(out, lemma);
      out += "\"}]}]}";
    } else {
      out += "<straw><matched_object object_type_name=\"word\" focus=\"false\" id_d=\"";
      appendNumber(out, word.id);
      out += "\"><monad_set><mse first=\"";
      appendNumber(out, word.monad);
      out += "\" last=\"";
      appendNumber(out, word.monad);
      out += "\"/></monad_set><features>\n<feature feature_name=\"lemma\" type=\"string\">";
      appendXML(out, lemma);
      out += "</feature></features><sheaf></sheaf></matched_object></straw>";
    }
    first = false;
    if (out.size() >= (1 << 16)) flush();
  }
}

#endif  // LEMMA_STRAWS_H_
