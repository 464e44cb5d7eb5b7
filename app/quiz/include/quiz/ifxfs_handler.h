// The "imgfs:" file system handler: every picture of a quiz page is named by an
// "imgfs:" location, either a picture stored in the language database or a word form
// or lemma that the word renderer draws. The handler makes each picture once and
// keeps it as a file of the toolkit's memory file system ("memory:"), and answers
// every request by opening that memory file. Stored pictures stay for the whole
// run; drawn words are kept up to a bound, the least recently opened leaving first.
//
//   "imgfs:" name                     the stored picture of that name, memory file
//                                     name unchanged (PNG, or JPEG/BMP by ending)
//   "imgfs:" language "/" id          the word drawn at 46 points, memory file
//                                     language_00id.bmp
//   "imgfs:" language "/" id "/" any  the word drawn at 20 points, memory file
//                                     language_small_00id.bmp
//
// "@2x" anywhere after "imgfs:" asks for the hi-DPI variant of a drawn word, whose
// memory file name ends in "@2x". The text after "imgfs:" is split at "/" into its
// non-empty runs.
#ifndef QUIZ_IFXFS_HANDLER_H_
#define QUIZ_IFXFS_HANDLER_H_

#include <wx/bitmap.h>
#include <wx/filesys.h>

#include <cstdint>
#include <string>
#include <vector>

class IFXBitmap;

class IFXFSHandler : public wxFileSystemHandler {
 public:
  // True when the location's protocol is exactly "imgfs".
  bool CanOpen(const wxString& location) override;
  // The memory file of the location, made on its first request; null when there is
  // no such stored picture, its data could not be read as a picture, the picture
  // passes the picture bounds (ifx_bitmap.h), or the location holds a control byte.
  // Caller owns the result. Throws StratosException for a location of more than
  // three parts.
  wxFSFile* OpenFile(wxFileSystem& fs, const wxString& location) override;
  // Searching "imgfs:" is not supported: both throw StratosException.
  wxString FindFirst(const wxString& spec, int flags) override;
  wxString FindNext() override;
};

// What an "imgfs:" location asks for; right is the text after "imgfs:".
struct ImgfsRequest {
  bool refused = false;  // a location holding a control byte: no picture, nothing else set
  bool drawn = false;    // a drawn word rather than a stored picture
  std::string language;
  int32_t id = 0;
  bool small = false;
  bool hiDPI = false;
  std::string memoryName;  // the "memory:" file that holds the picture
};

// Throws StratosException when right has more than three parts; refuses one that
// holds a control byte (below 0x20, or 0x7F).
ImgfsRequest parseImgfsLocation(const std::string& right);

// The picture type of a stored picture by its name's last three characters.
wxBitmapType storedPictureType(const std::string& name);

// The base64 text of the BMP file image of picture id of language, drawn by the
// registered word renderer in the language's font at 46 points, or 20 when small.
std::string makeLemmaImage(const std::string& language, int32_t id, bool small, bool hi_dpi);

// The memory file of a drawn word: the picture makeLemmaImage draws, as the BMP
// file image the toolkit writes for it (24 bits per pixel, rows filled to four
// bytes, the resolution in whole pixels per centimetre). Empty when nothing was
// drawn.
std::vector<unsigned char> drawWordPicture(const std::string& language, int32_t id, bool small,
                                           bool hi_dpi);
// Writes bitmap as that BMP file image into data.
void encodeMemoryBMP(const IFXBitmap& bitmap, std::vector<unsigned char>& data);

// How many drawn words the memory file system keeps (kDrawnPictureLimit unless
// changed); the least recently opened one beyond it is removed and drawn again
// when asked for.
constexpr size_t kDrawnPictureLimit = 200;
void setDrawnPictureLimit(size_t limit);
// The drawn words kept now.
size_t drawnPictureCount();

#endif  // QUIZ_IFXFS_HANDLER_H_
