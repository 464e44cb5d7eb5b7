// Fuzz target of the quiz engine's base64 decoder: any bytes, read as picture text.
//
// Besides what the sanitizers catch, it checks that a failure has one of the two
// fixed texts, and that what decodes encodes into text that decodes to the same
// bytes again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "quiz/quiz_utils.h"

namespace {

void require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<unsigned char> bytes;
  try {
    base64Decode(text, bytes);
  } catch (const StratosException& e) {
    static const std::string kIllegal = "StratosException:base64:337:Illegal character '";
    static const std::string kIllegalEnd = "' in input file.\n";
    std::string message = e.what();
    require(message == "StratosException:base64:330:Input file incomplete.\n" ||
            (message.size() == kIllegal.size() + 1 + kIllegalEnd.size() &&
             message.compare(0, kIllegal.size(), kIllegal) == 0 &&
             message.compare(kIllegal.size() + 1, kIllegalEnd.size(), kIllegalEnd) == 0));
    require(bytes.size() <= size);
    return 0;
  }
  std::string encoded = base64Encode(bytes);
  require(encoded.back() == '\n');
  std::vector<unsigned char> again;
  base64Decode(encoded, again);
  require(again == bytes);
  return 0;
}
