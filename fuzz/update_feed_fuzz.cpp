// Fuzz target of the update feed reader: any bytes, taken as the feed's text.
//
// Besides what the sanitizers catch, it checks that an offer is only ever kept with
// a download address the browser may be given (https on the feed's host), and that
// the offer dialog's page of any message is a well-formed XML document (expat).
#include <expat.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/update_info.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

bool wellFormed(const std::string& page) {
  XML_Parser parser = XML_ParserCreate(nullptr);
  const bool ok = XML_Parse(parser, page.data(), static_cast<int>(page.size()), 1) == XML_STATUS_OK;
  XML_ParserFree(parser);
  return ok;
}

const char kFeed[] = "http://127.0.0.1:8080/updates/version1x/ifxlat/remote_lat.json";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  IFXUpdateInfo info;
  const bool offered = info.ReadFeed(text, kFeed, "en");
  require(offered == (info.HasUpdate() || info.HasUpgrade()));
  if (info.HasUpdate()) require(isAllowedOfferUri(info.GetUpdateUri(), kFeed));
  if (info.HasUpgrade()) require(isAllowedOfferUri(info.GetUpgradeUri(), kFeed));
  if (info.HasUpdate()) require(isValidOfferVersion(info.GetUpdateVersion()));
  if (info.HasUpgrade()) require(isValidOfferVersion(info.GetUpgradeVersion()));
  require(wellFormed(makeUpdateMessagePage(text)));
  return 0;
}
