// Fuzz target of the page parser: any bytes, parsed as one page.
//
// Besides what the sanitizers catch, it checks that a page that cannot be read ends
// in WispQDException and nothing else, with the position at the end of its text;
// that a page read twice gives the same events; and that whatever follows a page
// that was read is never looked at. Every start tag also goes through the tag
// parameter readers and is written back as a mini DOM tag.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "wisp/parse/htmltag.h"
#include "wisp/parse/minidom.h"
#include "wisp/parse/qdparser.h"
#include "wisp/parse/wisp_exception.h"

namespace {

void require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

// Keeps every event as text and reads every start tag as the handler would.
class ReadingHandler : public WispQDDocHandler {
 public:
  std::string events;

  void startDocument() override { events += "S|"; }
  void endDocument() override { events += "E|"; }
  void endElement(const std::string& name) override { events += "/" + name + "|"; }
  void text(const std::string& data) override { events += "T" + data + "|"; }
  void comment(const std::string& data) override { events += "C" + data + "|"; }
  void startElement(const std::string& name, const WispAttributes& attributes) override {
    events += "<" + name;
    const WispHtmlTag tag(WispFromUTF8(name), attributes);
    WispMiniDOMTag kept(name, WispMiniDOMTag::kStartTag);
    for (const auto& attribute : attributes) {
      events += " " + attribute.first + "=" + attribute.second;
      const wxString param = WispFromUTF8(attribute.first);
      int value = 0;
      bool percent = false;
      tag.GetParamAsInt(param, &value);
      tag.GetParamAsIntOrPercent(param, &value, &percent);
      tag.GetParamAsLength(param, &value, 72.0);
      kept.SetAttribute(attribute.first, attribute.second);
    }
    kept.toString();
    events += "|";
  }
};

// The events of a parse, and whether it read the page.
bool parse(const std::string& page, std::string& events) {
  std::istringstream input(page);
  ReadingHandler handler;
  WispQDParser parser;
  bool read = true;
  try {
    parser.parse(handler, input);
  } catch (const WispQDException& e) {
    const std::string& message = e.getMessage();
    require(message.find(" near line ") != std::string::npos);
    require(message.size() >= 2 && message.compare(message.size() - 2, 2, "!\n") == 0);
    read = false;
  }
  events = handler.events;
  return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string page(reinterpret_cast<const char*>(data), size);
  std::string events;
  const bool read = parse(page, events);
  std::string again;
  require(parse(page, again) == read && again == events);
  if (read) {
    require(parse(page + "<x>&bad;<?", again) && again == events);
  }
  return 0;
}
