// The "imgfs:" handler: locations to memory file names, stored pictures from the
// language database, and words drawn by the renderer, each made once per run.
#include "quiz/ifxfs_handler.h"

#include <wx/fs_mem.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cstdio>
#include <list>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "quiz/app_seams.h"
#include "quiz/content_document.h"
#include "quiz/font_env.h"
#include "quiz/ifx_bitmap.h"
#include "quiz/ifxenv.h"
#include "quiz/quiz_utils.h"
#include "stratos/stratos.h"

namespace {

const char kHiDPIMarker[] = "@2x";
const double kWordPoints = 46.0;
const double kSmallWordPoints = 20.0;
const int32_t kWordMargin = 6;

// The memory file names of stored pictures added so far, shared by every handler
// for the whole run.
std::set<std::string>& addedNames() {
  static std::set<std::string> names;
  return names;
}

size_t g_drawnPictureLimit = kDrawnPictureLimit;

// The memory files of drawn words, most recently opened first. Beyond the limit the
// least recently opened one leaves the memory file system; it is drawn again when
// a page asks for it.
class DrawnPictures {
 public:
  // Whether name is kept; a kept name becomes the most recent.
  bool touch(const std::string& name) {
    auto found = m_positions.find(name);
    if (found == m_positions.end()) return false;
    m_order.splice(m_order.begin(), m_order, found->second);
    return true;
  }
  // Records name as the most recent and removes the oldest beyond the limit.
  void add(const std::string& name) {
    m_order.push_front(name);
    m_positions[name] = m_order.begin();
    while (m_order.size() > g_drawnPictureLimit && m_order.size() > 1) {
      wxLogNull quiet;  // a word that drew nothing has no file
      wxMemoryFSHandler::RemoveFile(wxString::FromUTF8(m_order.back()));
      m_positions.erase(m_order.back());
      m_order.pop_back();
    }
  }
  size_t size() const { return m_order.size(); }

 private:
  std::list<std::string> m_order;
  std::unordered_map<std::string, std::list<std::string>::iterator> m_positions;
};

DrawnPictures& drawnPictures() {
  static DrawnPictures pictures;
  return pictures;
}

void putLE(std::vector<unsigned char>& out, size_t at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + static_cast<size_t>(i)] = (value >> (8 * i)) & 0xFF;
}

// The pixels per metre the toolkit writes for a resolution it read from a file
// image: whole pixels per centimetre, times 100.
uint32_t toolkitPixelsPerMetre(int32_t dpi) {
  const int32_t per_metre = static_cast<int32_t>(dpi * 39.3701);
  return static_cast<uint32_t>(per_metre / 100 * 100);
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

// Reads the picture bytes as the given type and, when they are one, adds them as
// they are to the memory file system under name (written again they would be the
// same picture, made at a cost); data that is no picture of that type adds nothing.
// The toolkit's log is silenced so that bad data never shows a dialog.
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
  const wxImageHandler* handler = wxImage::FindHandler(type);
  if (handler != nullptr && image.LoadFile(stream, type) && image.IsOk()) {
    wxMemoryFSHandler::AddFileWithMimeType(wxString::FromUTF8(name), bytes.data(), bytes.size(),
                                           handler->GetMimeType());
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
  if (addedNames().count(name) == 0 && !drawnPictures().touch(name)) {
    if (request.drawn) {
      const std::vector<unsigned char> bytes =
          drawWordPicture(request.language, request.id, request.small, request.hiDPI);
      if (!bytes.empty()) {
        wxLogNull quiet;
        wxMemoryFSHandler::AddFile(wxString::FromUTF8(name), bytes.data(), bytes.size());
      }
      drawnPictures().add(name);
    } else {
      const std::string text = getImageData(name);
      if (text.empty()) return nullptr;
      std::vector<unsigned char> bytes;
      base64Decode(text, bytes);
      addMemoryPicture(name, bytes, storedPictureType(name));
      addedNames().insert(name);
    }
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

namespace {

std::unique_ptr<IFXBitmap> drawWord(const std::string& language, int32_t id, bool small,
                                    bool hi_dpi) {
  const std::string text = getImageText(language, long2string(id));
  const LanguageFont& font = fontOf(language);
  FontEnv* renderer = getFontEnv();
  if (renderer == nullptr) throw StratosException("makeLemmaImage: no word renderer");
  renderer->setFont(font.font, small ? kSmallWordPoints : kWordPoints, font.code);
  return renderer->makeImage(text, kByteOrderRGBA, kWordMargin, hi_dpi);
}

}  // namespace

std::string makeLemmaImage(const std::string& language, int32_t id, bool small, bool hi_dpi) {
  std::unique_ptr<IFXBitmap> bitmap = drawWord(language, id, small, hi_dpi);
  std::vector<unsigned char> data;
  if (bitmap) bitmap->getBMPData(data);
  return base64Encode(data);
}

std::vector<unsigned char> drawWordPicture(const std::string& language, int32_t id, bool small,
                                           bool hi_dpi) {
  std::unique_ptr<IFXBitmap> bitmap = drawWord(language, id, small, hi_dpi);
  std::vector<unsigned char> data;
  if (bitmap) encodeMemoryBMP(*bitmap, data);
  return data;
}

void encodeMemoryBMP(const IFXBitmap& bitmap, std::vector<unsigned char>& data) {
  const uint32_t width = static_cast<uint32_t>(std::max(bitmap.width(), 0));
  const uint32_t height = static_cast<uint32_t>(std::max(bitmap.height(), 0));
  const uint32_t row = (3 * width + 3) / 4 * 4;
  const uint32_t pixels = row * height;
  const size_t header = 54;
  data.assign(header + pixels, 0);
  data[0] = 'B';
  data[1] = 'M';
  putLE(data, 2, static_cast<uint32_t>(header) + pixels, 4);
  putLE(data, 10, static_cast<uint32_t>(header), 4);
  putLE(data, 14, 40, 4);
  putLE(data, 18, width, 4);
  putLE(data, 22, height, 4);
  putLE(data, 26, 1, 2);
  putLE(data, 28, 24, 2);
  putLE(data, 34, pixels, 4);
  putLE(data, 38, toolkitPixelsPerMetre(bitmap.dpiX()), 4);
  putLE(data, 42, toolkitPixelsPerMetre(bitmap.dpiY()), 4);
  const bool rgba = bitmap.byteOrder() == kByteOrderRGBA;
  const int red = rgba ? 0 : 2;
  const int blue = rgba ? 2 : 0;
  unsigned char* out = data.data() + header;
  for (uint32_t y = height; y-- > 0;) {
    const unsigned char* in = bitmap.pixels() + static_cast<size_t>(y) * static_cast<size_t>(bitmap.stride());
    unsigned char* at = out;
    for (uint32_t x = 0; x < width; ++x, in += 4, at += 3) {
      at[0] = in[blue];
      at[1] = in[1];
      at[2] = in[red];
    }
    out += row;
  }
}

void setDrawnPictureLimit(size_t limit) { g_drawnPictureLimit = limit; }

size_t drawnPictureCount() { return drawnPictures().size(); }
