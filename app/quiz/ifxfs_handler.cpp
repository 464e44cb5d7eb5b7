// The "imgfs:" handler: locations to memory file names, stored pictures from the
// language database, and words drawn by the renderer, each made once per run.
#include "quiz/ifxfs_handler.h"

#include <wx/fs_mem.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstdio>
#include <memory>
#include <set>
#include <vector>

#include "quiz/app_seams.h"
#include "quiz/content_document.h"
#include "quiz/font_env.h"
#include "quiz/ifx_bitmap.h"
#include "quiz/ifxenv.h"
#include "quiz/quiz_utils.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/storage/string_func.h"

namespace {

const char kHiDPIMarker[] = "@2x";
const double kWordPoints = 46.0;
const double kSmallWordPoints = 20.0;
const int32_t kWordMargin = 6;

// The memory file names added so far, shared by every handler for the whole run.
std::set<std::string>& addedNames() {
  static std::set<std::string> names;
  return names;
}

struct LanguageFont {
  const char* language;
  const char* code;
  const char* font;
};

const LanguageFont kLanguageFonts[] = {
    {"greek", "grc", "GentiumPlus"}, {"hebrew", "heb", "EzraSIL"},
    {"spanish", "esp", "GentiumPlus"}, {"latin", "lat", "GentiumPlus"},
    {"aramaic", "heb", "EzraSIL"},   {"italian", "ita", "GentiumPlus"},
};
const LanguageFont kOtherLanguage = {"", "eng", "GentiumPlus"};

const LanguageFont& fontOf(const std::string& language) {
  for (const LanguageFont& entry : kLanguageFonts) {
    if (language == entry.language) return entry;
  }
  return kOtherLanguage;
}

// Reads the picture bytes as the given type and adds them to the memory file system
// under name; data that is no picture of that type adds nothing. The toolkit's log
// is silenced so that bad data never shows a dialog.
void addMemoryPicture(const std::string& name, const std::vector<unsigned char>& bytes,
                      wxBitmapType type) {
  // A picture beyond the bounds is refused from its header, before it is decoded.
  int64_t width = 0;
  int64_t height = 0;
  if (!readPictureSize(bytes.data(), bytes.size(), width, height) ||
      !isSanePictureSize(width, height)) {
    return;
  }
  wxLogNull quiet;
  wxMemoryInputStream stream(bytes.data(), bytes.size());
  wxImage image;
  if (image.LoadFile(stream, type) && image.IsOk()) {
    wxMemoryFSHandler::AddFile(wxString::FromUTF8(name), image, type);
  }
}

}  // namespace

bool IFXFSHandler::CanOpen(const wxString& location) { return GetProtocol(location) == "imgfs"; }

ImgfsRequest parseImgfsLocation(const std::string& right) {
  std::vector<std::string> parts;
  split_string(right, "/", parts);
  if (parts.size() > 3) {
    STRATOS_THROW_AT(StratosException, "ifxfs", 90,
                     "url did not have one, two, or three parts: " + right);
  }
  ImgfsRequest request;
  // A control byte names nothing (a NUL would cut the memory file name short).
  for (unsigned char c : right) {
    if (c < 0x20 || c == 0x7F) {
      request.refused = true;
      return request;
    }
  }
  if (parts.size() == 1) {
    request.memoryName = parts[0];
    return request;
  }
  request.drawn = true;
  request.language = parts[0];
  request.id = string2long(parts[1]);
  request.small = parts.size() == 3;
  request.hiDPI = right.find(kHiDPIMarker) != std::string::npos;
  const char* format = request.small ? "%s_small_%05d.bmp%s" : "%s_%05d.bmp%s";
  const char* suffix = request.hiDPI ? kHiDPIMarker : "";
  const int length = std::snprintf(nullptr, 0, format, request.language.c_str(), request.id, suffix);
  request.memoryName.resize(static_cast<size_t>(length) + 1);
  std::snprintf(&request.memoryName[0], request.memoryName.size(), format,
                request.language.c_str(), request.id, suffix);
  request.memoryName.resize(static_cast<size_t>(length));
  return request;
}

wxBitmapType storedPictureType(const std::string& name) {
  if (name.size() < 4) return wxBITMAP_TYPE_PNG;
  const std::string ending = name.substr(name.size() - 3);
  if (ending == "jpg") return wxBITMAP_TYPE_JPEG;
  if (ending == "bmp") return wxBITMAP_TYPE_BMP;
  return wxBITMAP_TYPE_PNG;
}

wxFSFile* IFXFSHandler::OpenFile(wxFileSystem& fs, const wxString& location) {
  const std::string right = GetRightLocation(location).utf8_string();
  const ImgfsRequest request = parseImgfsLocation(right);
  if (request.refused) return nullptr;
  const std::string& name = request.memoryName;
  if (addedNames().count(name) == 0) {
    std::vector<unsigned char> bytes;
    if (request.drawn) {
      base64Decode(makeLemmaImage(request.language, request.id, request.small, request.hiDPI),
                   bytes);
      addMemoryPicture(name, bytes, wxBITMAP_TYPE_BMP);
    } else {
      const std::string text = getImageData(name);
      if (text.empty()) return nullptr;
      base64Decode(text, bytes);
      addMemoryPicture(name, bytes, storedPictureType(name));
    }
    addedNames().insert(name);
  }
  wxLogNull quiet;
  return fs.OpenFile("memory:" + wxString::FromUTF8(name), wxFS_READ);
}

wxString IFXFSHandler::FindFirst(const wxString&, int) {
  throw StratosException("IFXFSHandler::FindFirst: Not implemented");
}

wxString IFXFSHandler::FindNext() {
  throw StratosException("IFXFSHandler::FindNext: Not implemented");
}

std::string makeLemmaImage(const std::string& language, int32_t id, bool small, bool hi_dpi) {
  const std::string text = getImageText(language, long2string(id));
  const LanguageFont& font = fontOf(language);
  FontEnv* renderer = getFontEnv();
  if (renderer == nullptr) throw StratosException("makeLemmaImage: no word renderer");
  renderer->setFont(font.font, small ? kSmallWordPoints : kWordPoints, font.code);
  std::unique_ptr<IFXBitmap> bitmap = renderer->makeImage(text, kByteOrderRGBA, kWordMargin, hi_dpi);
  std::vector<unsigned char> data;
  if (bitmap) bitmap->getBMPData(data);
  return base64Encode(data);
}
