// Fuzz target of the JSON reader: any bytes, read as one document.
//
// Besides what the sanitizers catch, it checks that the reader answers with a
// value exactly when it says ok, that a failure text has its fixed form, and that
// a text read twice gives the same answer. Every string in the tree, and the
// input itself, also goes through the output writer: the reader must read the
// writer's string back, and writing what it read must give the same bytes again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "stratos/storage/json_parser.h"
#include "stratos/storage/json_value.h"
#include "stratos/storage/strata_output.h"

namespace {

void require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

std::string written(const std::string& text) {
  std::ostringstream stream;
  {
    StrataOutput out(kCSUTF8, &stream, kOKCompactJSON, 0);
    out.printJSONString(text);
  }
  return stream.str();
}

void checkWriterRoundTrip(const std::string& text) {
  std::string first = written(text);
  JSONParser parser;
  bool ok = false;
  std::unique_ptr<JSONValue> value(parser.parse(first, ok));
  require(ok && value->getKind() == kJSONString);
  require(written(value->getString()) == first);
}

// Visits the tree without recursion, as the application reads documents.
void walk(const JSONValue* root) {
  std::vector<const JSONValue*> pending = {root};
  while (!pending.empty()) {
    const JSONValue* value = pending.back();
    pending.pop_back();
    switch (value->getKind()) {
      case kJSONString:
        checkWriterRoundTrip(value->getString());
        break;
      case kJSONList:
        for (const JSONValue* element : value->getList()) {
          pending.push_back(element);
        }
        break;
      case kJSONObject:
        for (const std::string& key : value->getObjectKeys()) {
          require(value->hasObjectKey(key));
          checkWriterRoundTrip(key);
          pending.push_back(value->getObjectValue(key));
        }
        break;
      default:
        break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  JSONParser parser;
  bool ok = false;
  std::unique_ptr<JSONValue> value(parser.parse(text, ok));
  require(ok == (value != nullptr));
  std::string error = parser.getError();
  if (ok) {
    require(error.empty());
    walk(value.get());
  } else {
    static const std::string kPrefix = "Parsing failed\n\n";
    require(error.compare(0, kPrefix.size(), kPrefix) == 0 && error.back() == '\n');
  }

  // The same parser again: the same answer.
  bool again_ok = false;
  std::unique_ptr<JSONValue> again(parser.parse(text, again_ok));
  require(again_ok == ok && parser.getError() == error);

  checkWriterRoundTrip(text);
  return 0;
}
