// Inline pictures: read once when the page is built, sized by the page or by the
// picture, and scaled to the cell's size the first time they are drawn. A picture
// that cannot be opened or read shows the platform's "missing image" picture, or a
// built-in one where the platform has none.
#include <wx/artprov.h>
#include <wx/dc.h>
#include <wx/dcprint.h>
#include <wx/filesys.h>
#include <wx/image.h>
#include <wx/log.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "wisp/cells/htmlcell.h"

wxIMPLEMENT_CLASS(WispHtmlImageCell, WispHtmlCell);

namespace {

// Sizes of the missing picture: alone, and in a frame of a given size.
constexpr int kMissingWidth = 29;
constexpr int kMissingHeight = 31;
constexpr int kFramedMissingWidth = 31;
constexpr int kFramedMissingHeight = 33;

// A picture scaled to more pixels than this is drawn through the DC's scale
// instead of from a scaled copy.
constexpr int64_t kMaxScaledCopyPixels = 16 << 20;

// A 16 x 16 sheet with a grey frame and a red cross.
wxBitmap builtInMissingPicture() {
  constexpr int kSize = 16;
  wxImage picture(kSize, kSize);
  picture.SetRGB(wxRect(0, 0, kSize, kSize), 255, 255, 255);
  for (int i = 0; i < kSize; ++i) {
    picture.SetRGB(i, 0, 128, 128, 128);
    picture.SetRGB(i, kSize - 1, 128, 128, 128);
    picture.SetRGB(0, i, 128, 128, 128);
    picture.SetRGB(kSize - 1, i, 128, 128, 128);
  }
  for (int i = 3; i < kSize - 3; ++i) {
    picture.SetRGB(i, i, 204, 0, 0);
    picture.SetRGB(kSize - 1 - i, i, 204, 0, 0);
  }
  return wxBitmap(picture);
}

wxBitmap missingPicture() {
  wxLogNull quiet;
  const wxBitmap stock = wxArtProvider::GetBitmap(wxART_MISSING_IMAGE, wxART_OTHER);
  return stock.IsOk() ? stock : builtInMissingPicture();
}

int scaled(int size, double scale) {
  const double value = std::trunc(size * scale);
  if (!(value > INT32_MIN)) return INT32_MIN;
  return value > INT32_MAX ? INT32_MAX : static_cast<int>(value);
}

}  // namespace

WispHtmlImageCell::WispHtmlImageCell(WispHtmlParsingStructure* /*context*/, wxFSFile* file,
                                     double imageScale, int width, int height, double scale,
                                     int align, const wxString& mapName)
    : m_imageWidth(width),
      m_imageHeight(height),
      m_scale(scale),
      m_mapName(mapName) {
  if (width == 0 || height == 0) {
    // Nothing to show: a size the picture would give is none.
    m_imageWidth = std::max(width, 0);
    m_imageHeight = std::max(height, 0);
  } else {
    wxImage picture;
    if (file && file->GetStream()) {
      wxLogNull quiet;  // an unreadable picture is no message for the reader
      if (!picture.LoadFile(*file->GetStream(), wxBITMAP_TYPE_ANY)) picture = wxImage();
    }
    if (picture.IsOk()) {
      if (m_imageWidth == -1) m_imageWidth = static_cast<int>(picture.GetWidth() / imageScale);
      if (m_imageHeight == -1) m_imageHeight = static_cast<int>(picture.GetHeight() / imageScale);
      m_bitmap = std::make_unique<wxBitmap>(picture);
    } else {
      m_bitmap = std::make_unique<wxBitmap>(missingPicture());
      if (width == -1 && height == -1) {
        m_imageWidth = kMissingWidth;
        m_imageHeight = kMissingHeight;
      } else {
        m_showFrame = true;
        if (width == -1) m_imageWidth = kFramedMissingWidth;
        if (height == -1) m_imageHeight = kFramedMissingHeight;
      }
    }
  }
  m_width = scaled(m_imageWidth, m_scale);
  m_height = scaled(m_imageHeight, m_scale);
  if (align == kWispAlignMiddle) {
    m_descent = m_height / 2;
  } else if (align == kWispAlignTop) {
    m_descent = m_height;
  }
}

WispHtmlImageCell::~WispHtmlImageCell() = default;

const WispHtmlLinkInfo* WispHtmlImageCell::GetLink(int x, int y) const {
  if (m_mapName.empty()) return WispHtmlCell::GetLink(x, y);
  if (!m_imageMap) {
    const WispHtmlCell* root = this;
    while (root->GetParent()) root = root->GetParent();
    m_imageMap = root->Find(kWispFindMap, m_mapName);
    if (!m_imageMap) {
      m_mapName.clear();
      return WispHtmlCell::GetLink(x, y);
    }
  }
  return m_imageMap->GetLink(x, y);
}

void WispHtmlImageCell::Draw(wxDC& dc, int x, int y, int, int, WispHtmlRenderingInfo&) {
  int X = WispClampToInt(int64_t{x} + m_posX);
  int Y = WispClampToInt(int64_t{y} + m_posY);
  if (m_showFrame) {
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(X, Y, m_width, m_height);
    X = WispClampToInt(int64_t{X} + 1);
    Y = WispClampToInt(int64_t{Y} + 1);
  }
  if (!m_bitmap || !m_bitmap->IsOk() || m_width <= 0 || m_height <= 0) return;

  // Scaled once to the cell's size; a printer gets the picture as it is.
  const bool printer = dc.IsKindOf(wxCLASSINFO(wxPrinterDC));
  if (!printer && m_bitmap->GetWidth() != m_width &&
      int64_t{m_width} * m_height <= kMaxScaledCopyPixels) {
    wxImage picture = m_bitmap->ConvertToImage();
    if (picture.HasMask() && !picture.HasAlpha()) picture.InitAlpha();
    picture.Rescale(m_width, m_height, wxIMAGE_QUALITY_HIGH);
    *m_bitmap = wxBitmap(picture);
  }
  const double bitmapWidth = m_bitmap->GetScaledWidth();
  const double bitmapHeight = m_bitmap->GetScaledHeight();
  if (bitmapWidth == m_width && bitmapHeight == m_height) {
    dc.DrawBitmap(*m_bitmap, X, Y, true);
    return;
  }
  const double xFactor = m_width / bitmapWidth;
  const double yFactor = m_height / bitmapHeight;
  double userX = 1.0;
  double userY = 1.0;
  dc.GetUserScale(&userX, &userY);
  dc.SetUserScale(userX * xFactor, userY * yFactor);
  const auto scaled = [](double value) {
    return WispClampToInt(static_cast<int64_t>(std::max(-4.0e18, std::min(4.0e18, value))));
  };
  dc.DrawBitmap(*m_bitmap, scaled(X / xFactor), scaled(Y / yFactor), true);
  dc.SetUserScale(userX, userY);
}
