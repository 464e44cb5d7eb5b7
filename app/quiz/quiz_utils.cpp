// The quiz engine's shared pieces: base64, cutting texts and the random source.
#include "quiz/quiz_utils.h"

#include <cstdlib>

namespace {

// A character's position is its six-bit value, so the order must agree with the ranges in
// digitValue.
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Characters written on a line of base64 text before the next line feed.
constexpr int kLineWidth = 72;
// The bytes that may appear anywhere in base64 text and are skipped.
bool isSkipped(unsigned char c) { return c <= 32 || c >= 128; }

// The value of a significant character ("=" counts 0), or -1 outside the alphabet.
int32_t digitValue(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  if (c == '=') return 0;
  return -1;
}

// The source is created on first use, so it can be set during static initialisation. It stays
// empty until setRandomSource fills it.
std::function<int()>& randomSource() {
  static std::function<int()> source;
  return source;
}

}  // namespace

// Collects four six-bit values and turns them into three bytes: "TWFu" is 19, 22, 5, 46 and gives
// 77, 97, 110. If it throws, out keeps the bytes decoded up to then.
void base64Decode(const std::string& text, std::vector<unsigned char>& out) {
  out.clear();
  out.reserve(text.size() / 4 * 3 + 3);
  int32_t group[4];
  bool pad[4];
  int32_t filled = 0;
  for (unsigned char c : text) {
    if (isSkipped(c)) {
      continue;
    }
    int32_t value = digitValue(c);
    if (value < 0) {
      STRATOS_THROW_AT(StratosException, "base64", 337,
                       "Illegal character '" + std::string(1, static_cast<char>(c)) +
                           "' in input file.\n");
    }
    group[filled] = value;
    pad[filled] = c == '=';
    if (++filled < 4) {
      continue;
    }
    filled = 0;
    out.push_back(static_cast<unsigned char>((group[0] * 4 + group[1] / 16) % 256));
    // A "=" in the third place means the group holds one byte, in the fourth place two. Either one
    // ends the decoding, and whatever follows is not looked at.
    if (pad[2]) {
      return;
    }
    out.push_back(static_cast<unsigned char>(((group[1] % 16) * 16 + group[2] / 4) % 256));
    if (pad[3]) {
      return;
    }
    out.push_back(static_cast<unsigned char>(((group[2] % 4) * 64 + group[3]) % 256));
  }
  // Reached only without padding. Characters that do not fill a group of four are an error, while
  // input with no significant characters gives an empty result.
  if (filled != 0) {
    STRATOS_THROW_AT(StratosException, "base64", 330, "Input file incomplete.\n");
  }
}

// A full line of 72 characters holds 54 bytes, the figure behind the reserve. The text always ends
// in a line feed, even for no bytes, and gets a second one when its last line is exactly full.
std::string base64Encode(const unsigned char* bytes, size_t length) {
  std::string text;
  text.reserve((length + 2) / 3 * 4 + (length / 54 + 2));
  int32_t column = 0;
  auto put = [&](char c) {
    if (column == kLineWidth) {
      text += '\n';
      column = 0;
    }
    text += c;
    ++column;
  };
  // Bytes missing from the last group count as 0 and their characters become "=": the single byte
  // 77 gives 19 and 16, written "TQ==".
  for (size_t i = 0; i < length; i += 3) {
    size_t count = length - i < 3 ? length - i : 3;
    unsigned b0 = bytes[i];
    unsigned b1 = count > 1 ? bytes[i + 1] : 0;
    unsigned b2 = count > 2 ? bytes[i + 2] : 0;
    put(kAlphabet[b0 / 4]);
    put(kAlphabet[(b0 % 4) * 16 + b1 / 16]);
    put(count > 1 ? kAlphabet[(b1 % 16) * 4 + b2 / 64] : '=');
    put(count > 2 ? kAlphabet[b2 % 64] : '=');
  }
  if (column == kLineWidth) {
    text += '\n';
  }
  text += '\n';
  return text;
}

std::string base64Encode(const std::vector<unsigned char>& bytes) {
  return base64Encode(bytes.data(), bytes.size());
}

// n must be positive. The result lies in 0 to n - 1 as long as the source returns no negative
// number, since % keeps the sign: 17 drawn for n = 5 gives 2.
int32_t randomIndex(int32_t n) {
  const std::function<int()>& source = randomSource();
  int drawn = source ? source() : std::rand();
  return static_cast<int32_t>(drawn % n);
}

// Passing an empty function brings back std::rand.
void setRandomSource(std::function<int()> source) { randomSource() = std::move(source); }
