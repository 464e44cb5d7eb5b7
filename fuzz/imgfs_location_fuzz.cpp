// Fuzz target of the "imgfs:" location reader: any bytes, read as the text after
// "imgfs:".
//
// It checks the reader against a split of its own: more than three non-empty runs
// between slashes are refused with the library's exception and nothing else is; a
// text holding a control byte is refused without a name; one
// part names the stored picture itself; a drawn word's memory file name starts with
// the language, carries ".bmp" and ends in "@2x" exactly when the text holds it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "quiz/ifxfs_handler.h"
#include "stratos/common/stratos_exception.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

std::vector<std::string> runs(const std::string& text) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : text) {
    if (c == '/') {
      if (!current.empty()) parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) parts.push_back(current);
  if (parts.empty()) parts.push_back(text);
  return parts;
}

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string right(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> parts = runs(right);
  ImgfsRequest request;
  try {
    request = parseImgfsLocation(right);
  } catch (const StratosException& e) {
    require(parts.size() > 3);
    require(endsWith(e.what(), "url did not have one, two, or three parts: " + right));
    return 0;
  }
  require(parts.size() <= 3);
  bool control = false;
  for (unsigned char c : right) control = control || c < 0x20 || c == 0x7F;
  require(request.refused == control);
  if (control) {
    require(!request.drawn && request.memoryName.empty());
    return 0;
  }
  require(request.drawn == (parts.size() > 1));
  if (!request.drawn) {
    require(request.memoryName == parts[0]);
    return 0;
  }
  const bool hi_dpi = right.find("@2x") != std::string::npos;
  require(request.language == parts[0] && request.small == (parts.size() == 3));
  require(request.hiDPI == hi_dpi);
  const std::string stem = request.language + (request.small ? "_small_" : "_");
  require(request.memoryName.compare(0, stem.size(), stem) == 0);
  require(endsWith(request.memoryName, hi_dpi ? ".bmp@2x" : ".bmp"));
  require(std::to_string(request.id).size() + stem.size() <= request.memoryName.size());
  return 0;
}
