// Small pieces the quiz engine shares: the exception of the content lookups, the
// base64 codec through which pictures travel, the cutting of texts into pieces, and
// the random index behind every shuffle of questions and options.
#ifndef QUIZ_UTILS_H_
#define QUIZ_UTILS_H_

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "stratos/stratos.h"

// Thrown by the content lookups; the text is the whole message, without the
// library's class, source and line prefix.
class TagsException : public StratosException {
 public:
  explicit TagsException(const std::string& message) : StratosException(message) {}
};

// Decodes base64 text (standard alphabet, "=" padding) into bytes, which replace
// what out held. Bytes up to 32 and from 128 up are skipped wherever they stand.
// Throws StratosException for a byte outside the alphabet and for a text that ends
// inside a group of four; out then holds what was decoded so far.
void base64Decode(const std::string& text, std::vector<unsigned char>& out);

// Encodes length bytes as base64 in lines of at most 72 characters, each ended by a
// line feed (a last line of exactly 72 is followed by an empty one).
std::string base64Encode(const unsigned char* bytes, size_t length);
std::string base64Encode(const std::vector<unsigned char>& bytes);

// A number from 0 to n - 1 drawn from the random source. REQUIRES: n > 0.
int32_t randomIndex(int32_t n);

// Replaces the random source (the runtime library's rand at first); an empty
// function restores rand. Every draw of the engine goes through it.
void setRandomSource(std::function<int()> source);

#endif  // QUIZ_UTILS_H_
