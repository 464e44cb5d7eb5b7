// The "imgfs:" handler: locations to memory file names, stored pictures by type,
// words drawn once per memory file, and the word pictures as they look (PNG
// artifacts beside the test program).
#include "quiz/ifxfs_handler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <wx/fs_mem.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <zlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "language_db_testing.h"
#include "quiz/app_seams.h"
#include "quiz/font_env.h"
#include "quiz/ifx_bitmap.h"
#include "quiz/quiz_utils.h"
#include "thrown_text.h"

namespace {

using ::testing::ElementsAre;

// Runs parseImgfsLocation over a table of locations. A slash is what makes a location a drawn
// word; a name without one is a stored picture and keeps its name as the memory name.
TEST(ImgfsLocationTest, PartsGiveTheMemoryFileName) {
  struct Case {
    const char* right;
    bool drawn;
    const char* language;
    int32_t id;
    bool small;
    bool hi_dpi;
    const char* name;
  };
  // Empty parts between slashes are skipped, so "latin//7" is word 7, while "//" has no parts and
  // stays a plain name. Ids are filled to five places, sign included: -5 gives "-0005", and 123456
  // keeps its six digits. An id that is no number becomes 0, and a third part of any spelling
  // means small. "@2x" counts only at the end of a drawn location and moves behind ".bmp" in the
  // name.
  const Case cases[] = {
      {"latin/2322", true, "latin", 2322, false, false, "latin_02322.bmp"},
      {"latin/10001/small", true, "latin", 10001, true, false, "latin_small_10001.bmp"},
      {"latin/2322@2x", true, "latin", 2322, false, true, "latin_02322.bmp@2x"},
      {"latin/10001/small@2x", true, "latin", 10001, true, true, "latin_small_10001.bmp@2x"},
      {"latin//7", true, "latin", 7, false, false, "latin_00007.bmp"},
      {"/greek/123456/", true, "greek", 123456, false, false, "greek_123456.bmp"},
      {"latin/x/y", true, "latin", 0, true, false, "latin_small_00000.bmp"},
      {"latin/-5", true, "latin", -5, false, false, "latin_-0005.bmp"},
      {"title.png", false, "", 0, false, false, "title.png"},
      {"title@2x.png", false, "", 0, false, false, "title@2x.png"},
      {"", false, "", 0, false, false, ""},
      {"//", false, "", 0, false, false, "//"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.right);
    const ImgfsRequest request = parseImgfsLocation(c.right);
    EXPECT_EQ(request.drawn, c.drawn);
    EXPECT_EQ(request.memoryName, c.name);
    // For a stored picture only the memory name matters, so the word fields are left uncompared.
    if (!c.drawn) continue;
    EXPECT_EQ(request.language, c.language);
    EXPECT_EQ(request.id, c.id);
    EXPECT_EQ(request.small, c.small);
    EXPECT_EQ(request.hiDPI, c.hi_dpi);
  }
  // A fourth part is an error that throws, unlike a name that is merely not found.
  EXPECT_EQ(thrownText([] { parseImgfsLocation("latin/1/small/x"); }),
            "StratosException:ifxfs:90:url did not have one, two, or three parts: latin/1/small/x");
}

TEST(ImgfsLocationTest, AControlByteNamesNothing) {
  // The first string needs its length of 14 because it holds zero bytes, at which a plain literal
  // would stop.
  for (const std::string& right : {std::string("l.t\0\0\0in//2322", 14), std::string("red\tpng"),
                                  std::string("latin/1\x7f"), std::string("\n")}) {
    const ImgfsRequest request = parseImgfsLocation(right);
    // A refused request has an empty memory name, so nothing can be looked up or stored under the
    // bad one.
    EXPECT_TRUE(request.refused);
    EXPECT_EQ(request.memoryName, "");
  }
  EXPECT_FALSE(parseImgfsLocation("latin/2322").refused);
}

TEST(ImgfsLocationTest, StoredPictureTypeByTheNamesEnding) {
  // Only the last three letters count, in lower case and without regard to a dot, and the name has
  // to have at least four characters. Everything else is taken for PNG, so "photo.jpeg", which
  // ends in "peg", is PNG too.
  EXPECT_EQ(storedPictureType("title.png"), wxBITMAP_TYPE_PNG);
  EXPECT_EQ(storedPictureType("photo.jpg"), wxBITMAP_TYPE_JPEG);
  EXPECT_EQ(storedPictureType("word.bmp"), wxBITMAP_TYPE_BMP);
  EXPECT_EQ(storedPictureType("abmp"), wxBITMAP_TYPE_BMP);
  EXPECT_EQ(storedPictureType("bmp"), wxBITMAP_TYPE_PNG);  // shorter than four
  EXPECT_EQ(storedPictureType("photo.JPG"), wxBITMAP_TYPE_PNG);
  EXPECT_EQ(storedPictureType("title.PNG"), wxBITMAP_TYPE_PNG);
  EXPECT_EQ(storedPictureType("anim.gif"), wxBITMAP_TYPE_PNG);
  EXPECT_EQ(storedPictureType("photo.jpeg"), wxBITMAP_TYPE_PNG);
}

// "a", 5,000 combining acute accents stacked above it and 440 "m": a picture about
// 21,600 by 54,000 pixels, whose 32-bit pixel count wraps.
std::string stackedMarks() {
  std::string text = "a";
  // U+0301, the combining acute accent, in its two UTF-8 bytes.
  for (int i = 0; i < 5000; ++i) text += "\xCC\x81";
  return text + std::string(440, 'm');
}

// Appends one PNG chunk: length, four-letter type, data, checksum. The length counts the data
// alone, while the checksum covers type and data, so `start` is taken after the length has been
// written.
void appendChunk(std::vector<unsigned char>& png, const char* type,
                 const std::vector<unsigned char>& data) {
  const auto put32 = [&png](uint32_t value) {
    // PNG numbers have the highest byte first, the opposite of BMP.
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<unsigned char>(value >> shift));
  };
  put32(static_cast<uint32_t>(data.size()));
  const size_t start = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  put32(static_cast<uint32_t>(crc32(0, png.data() + start, static_cast<uInt>(png.size() - start))));
}

// A valid PNG of 12,000 by 12,000 black pixels (one bit each) in some 20 KB.
std::vector<unsigned char> hugePng() {
  const uint32_t side = 12000;
  std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Width and height are 0x2EE0, which is 12000, followed by one bit per pixel and colour type 0,
  // greyscale. The zeros after that choose the standard compression and filter methods and no
  // interlacing.
  std::vector<unsigned char> header = {0, 0, 0x2E, 0xE0, 0, 0, 0x2E, 0xE0, 1, 0, 0, 0, 0};
  appendChunk(png, "IHDR", header);
  // Each row is a filter byte and 12000 / 8 = 1500 bytes of pixels: 1501 x 12000 = 18,012,000
  // zeros, which compress to very little.
  const std::vector<unsigned char> rows(static_cast<size_t>(side) * (1 + side / 8), 0);
  // `packed` goes in as the room available, the worst case for this input, and comes back as the
  // bytes written; the buffer is cut to that before it becomes the IDAT chunk.
  uLongf packed = compressBound(static_cast<uLong>(rows.size()));
  std::vector<unsigned char> data(packed);
  EXPECT_EQ(compress2(data.data(), &packed, rows.data(), static_cast<uLong>(rows.size()), 9), Z_OK);
  data.resize(packed);
  appendChunk(png, "IDAT", data);
  appendChunk(png, "IEND", {});
  return png;
}

// A word renderer that counts its drawings and gives a 3 by 2 white picture.
class CountingRenderer : public FontEnv {
 public:
  CountingRenderer() : FontEnv(96, 96, 1.0) {}
  // Records what was asked for and loads no font. The size is cut to a whole number to keep the
  // expected strings short: 46.0 is noted as "46".
  bool setFont(const std::string& name, double size, const std::string& code) override {
    fonts.push_back(name + " " + std::to_string(static_cast<int>(size)) + " " + code);
    return true;
  }
  // The picture has the same size whatever the text or `hi_dpi`; the difference shows only in
  // `drawings`, one entry for each call, in the order of the calls.
  std::unique_ptr<IFXBitmap> makeImage(const std::string& text, int32_t byte_order,
                                       int32_t margin, bool hi_dpi) override {
    drawings.push_back(text + (hi_dpi ? " hi" : "") + " margin " + std::to_string(margin) +
                       " order " + std::to_string(byte_order));
    auto bitmap = std::make_unique<IFXBitmap>(3, 2, byte_order, 96, 96);
    bitmap->fill(RGBAColour(255, 255, 255, 255));
    return bitmap;
  }

  std::vector<std::string> fonts;
  std::vector<std::string> drawings;
};

// Encodes an image and turns it into base64, the form in which the database keeps its pictures.
std::string picture(const wxImage& image, wxBitmapType type) {
  wxMemoryOutputStream out;
  EXPECT_TRUE(image.SaveFile(out, type));
  std::vector<unsigned char> bytes(out.GetLength());
  out.CopyTo(bytes.data(), bytes.size());
  return base64Encode(bytes);
}

// Reads to the end of the file's stream, which the wxFSFile owns. The stream is used up
// afterwards, so a second call on the same file gives an empty string.
std::string readAll(wxFSFile& file) {
  wxInputStream* stream = file.GetStream();
  std::string bytes;
  char buffer[4096];
  while (stream->Read(buffer, sizeof buffer).LastRead() > 0) bytes.append(buffer, stream->LastRead());
  return bytes;
}

// The stream reads from `bytes` without copying them; the image holds its own decoded pixels and
// may outlive both.
wxImage imageOf(const std::string& bytes, wxBitmapType type) {
  wxMemoryInputStream stream(bytes.data(), bytes.size());
  wxImage image;
  EXPECT_TRUE(image.LoadFile(stream, type));
  return image;
}

// Words of several languages and pictures of several kinds in a language database;
// the memory file system and the handler in the toolkit's file system. Memory file
// names stay taken for the whole run, so every test asks for its own.
class ImgfsHandlerTest : public ::testing::Test {
 protected:
  // Runs once for the suite, because the toolkit's file system is global and takes ownership of
  // the handlers added to it. A second round would register them twice.
  static void SetUpTestSuite() {
    // Has to come first: picture() below already needs the PNG and JPEG handlers to encode the red
    // image.
    wxInitAllImageHandlers();
    wxFileSystem::AddHandler(new wxMemoryFSHandler);
    wxFileSystem::AddHandler(new IFXFSHandler);
    wxImage red(5, 4);
    red.SetRGB(wxRect(0, 0, 5, 4), 200, 0, 0);
    s_folder = new TempFolder();
    // The long word cannot be written out in the document, so the raw string is interrupted to
    // insert stackedMarks() as Latin word 7. Latin words 1 and 3 share a form on purpose: the same
    // text under two memory names.
    buildLanguageDatabase(
        s_folder->file("db/latin"), testDatabaseKey(), "latin", R"({
 "latin": {"imagelist": {
  "images": {"1": {"form": "amō"}, "2": {"form": "mīlitibus"}, "3": {"form": "amō"},
             "4": {"form": "audīvissēmus"}, "5": {"form": "es"}, "6": {"form": "est"},
             "7": {"form": ")" + stackedMarks() + R"("}},
  "lemma_metadata": {"10000": {"lemma": "amō, amāre"}, "10001": {"lemma": "sum, esse"}}}},
 "hebrew": {"imagelist": {"images": {"1": {"form": "שָׁלוֹם"}, "2": {"form": "בְּרֵאשִׁית"}}}},
 "aramaic": {"imagelist": {"images": {"1": {"form": "מַלְכָּא"}}}},
 "greek": {"imagelist": {"images": {"1": {"form": "λόγος"}}}},
 "gothic": {"imagelist": {"images": {"1": {"form": "guþ"}}}}
})",
        {{"red.png", picture(red, wxBITMAP_TYPE_PNG)},
         {"red.jpg", picture(red, wxBITMAP_TYPE_JPEG)},
         {"red2.PNG", picture(red, wxBITMAP_TYPE_PNG)},
         {"notpng.png", base64Encode(std::vector<unsigned char>{'n', 'o', 'p', 'e'})},
         {"bad64.png", "iVBO-w0KGgo=\n"},
         {"trophy.png", base64Encode(hugePng())}});
  }
  static void TearDownTestSuite() {
    delete s_folder;
    s_folder = nullptr;
  }
  // The folder has to be registered before the IFXEnv is constructed, since its constructor loads
  // the database from there. The environment and the counting renderer are then registered for the
  // handler, which has no other way to reach them.
  void SetUp() override {
    setInstallationFolder(s_folder->path().string() + "/");
    m_env = std::make_unique<IFXEnv>(testDatabaseKey());
    setIFXEnv(m_env.get());
    setFontEnv(&m_renderer);
  }
  // Clears both registrations before the environment is destroyed, so no global pointer outlives
  // its object.
  void TearDown() override {
    setFontEnv(nullptr);
    setIFXEnv(nullptr);
    m_env.reset();
    setInstallationFolder("../");
  }

  // OpenFile returns an object the caller has to delete, or null when there is no such file; the
  // unique_ptr covers both.
  std::unique_ptr<wxFSFile> open(const std::string& location) {
    return std::unique_ptr<wxFSFile>(m_fs.OpenFile(wxString::FromUTF8(location)));
  }

  // Shared by the tests of the suite, which only read the database in it. It is a pointer so that
  // the folder is deleted in TearDownTestSuite and not at program exit.
  static inline TempFolder* s_folder = nullptr;
  std::unique_ptr<IFXEnv> m_env;
  CountingRenderer m_renderer;
  wxFileSystem m_fs;
};

TEST_F(ImgfsHandlerTest, OpensOnlyItsOwnProtocol) {
  IFXFSHandler handler;
  EXPECT_TRUE(handler.CanOpen("imgfs:latin/1"));
  // The handler goes by the prefix alone. An empty location is still its own to answer, and
  // opening it later gives no file.
  EXPECT_TRUE(handler.CanOpen("imgfs:"));
  EXPECT_FALSE(handler.CanOpen("memory:latin_00001.bmp"));
  EXPECT_FALSE(handler.CanOpen("IMGFS:latin/1"));
  EXPECT_FALSE(handler.CanOpen("latin/1"));
  // Searching with wildcards is not supported and throws, rather than pretending that nothing
  // matched.
  EXPECT_EQ(thrownText([&] { handler.FindFirst("imgfs:*", 0); }),
            "IFXFSHandler::FindFirst: Not implemented");
  EXPECT_EQ(thrownText([&] { handler.FindNext(); }), "IFXFSHandler::FindNext: Not implemented");
}

TEST_F(ImgfsHandlerTest, StoredPicturesByTheirNames) {
  for (const char* name : {"red.png", "red2.PNG", "red.jpg"}) {
    SCOPED_TRACE(name);
    std::unique_ptr<wxFSFile> file = open(std::string("imgfs:") + name);
    ASSERT_TRUE(file);
    // The file answers to its memory name and not to the "imgfs:" location it was asked by.
    EXPECT_EQ(file->GetLocation(), wxString("memory:") + name);
    const std::string bytes = readAll(*file);
    const bool jpeg = std::string(name) == "red.jpg";
    EXPECT_EQ(bytes.substr(0, 4), jpeg ? "\xFF\xD8\xFF\xE0" : "\x89PNG");
    // The stored picture as it is, not written again (a JPEG is not compressed twice).
    std::vector<unsigned char> stored;
    base64Decode(getImageData(name), stored);
    EXPECT_EQ(bytes, std::string(stored.begin(), stored.end()));
    EXPECT_EQ(file->GetMimeType(), jpeg ? "image/jpeg" : "image/png");
    const wxImage image = imageOf(bytes, jpeg ? wxBITMAP_TYPE_JPEG : wxBITMAP_TYPE_PNG);
    EXPECT_EQ(image.GetWidth(), 5);
    EXPECT_EQ(image.GetHeight(), 4);
    // JPEG loses a little colour, so 200 may come back up to 8 off; PNG has to be exact.
    EXPECT_NEAR(image.GetRed(2, 2), 200, jpeg ? 8 : 0);
  }
  // Asked again, the same memory file.
  EXPECT_TRUE(open("imgfs:red.png"));
}

TEST_F(ImgfsHandlerTest, MissingAndBrokenPicturesGiveNoFile) {
  EXPECT_FALSE(open("imgfs:missing.png"));
  EXPECT_FALSE(open("imgfs:"));
  EXPECT_FALSE(open("imgfs:it's.png"));
  EXPECT_FALSE(open("imgfs:notpng.png"));
  // Asked twice on purpose: the first failure must not leave a memory file that the second request
  // would find.
  EXPECT_FALSE(open("imgfs:notpng.png"));
  // Broken base64 and a malformed location throw through the toolkit's OpenFile to the caller,
  // whereas a missing or undecodable picture gives null.
  EXPECT_EQ(thrownText([&] { open("imgfs:bad64.png"); }),
            "StratosException:base64:337:Illegal character '-' in input file.\n");
  EXPECT_EQ(thrownText([&] { open("imgfs:latin/1/small/x"); }),
            "StratosException:ifxfs:90:url did not have one, two, or three parts: latin/1/small/x");
}

// Pictures beyond the bounds are refused like missing ones, without being drawn or
// decoded: a stored one by the size its header gives.
TEST_F(ImgfsHandlerTest, PicturesBeyondTheBoundsGiveNoFile) {
  int64_t width = 0;
  int64_t height = 0;
  const std::vector<unsigned char> png = hugePng();
  ASSERT_TRUE(readPictureSize(png.data(), png.size(), width, height));
  // Each side is within 16,384, but 12000 x 12000 x 4 is 576,000,000 bytes, far beyond 64 MB. The
  // area alone has to stop this picture.
  EXPECT_EQ(width, 12000);
  EXPECT_EQ(height, 12000);
  EXPECT_FALSE(open("imgfs:trophy.png"));
  // A refusal leaves the handler working for the next picture.
  EXPECT_TRUE(open("imgfs:red.png"));

  // The real renderer is needed here, because the counting one gives a 3 by 2 picture for any
  // text.
  auto renderer = newFHFontEnv(96, 96, 1.0);
  ASSERT_TRUE(renderer->loadFontFile(std::string(FONT_DIR) + "/GentiumPlus-R.ttf"));
  renderer->setFont("GentiumPlus", 46.0, "lat");
  // The renderer signals a picture that is too large with null, which the handler then has to turn
  // into no file.
  EXPECT_EQ(renderer->makeImage(stackedMarks(), kByteOrderRGBA, 6, false), nullptr);
  setFontEnv(renderer.get());
  EXPECT_FALSE(open("imgfs:latin/7/small"));
  // Puts the fixture's renderer back before the local one is destroyed at the end of this test.
  setFontEnv(&m_renderer);
}

TEST_F(ImgfsHandlerTest, EachWordIsDrawnOncePerMemoryFile) {
  std::unique_ptr<wxFSFile> first = open("imgfs:latin/5");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetLocation(), "memory:latin_00005.bmp");
  const wxImage word = imageOf(readAll(*first), wxBITMAP_TYPE_BMP);
  EXPECT_EQ(word.GetWidth(), 3);
  EXPECT_EQ(word.GetHeight(), 2);
  // Three other spellings of the same word. They lead to the same memory name, latin_00005.bmp, so
  // the picture already there is used.
  EXPECT_TRUE(open("imgfs:latin/5"));
  EXPECT_TRUE(open("imgfs:latin//5"));
  EXPECT_TRUE(open("imgfs:latin/00005"));
  std::unique_ptr<wxFSFile> hi_dpi = open("imgfs:latin/5@2x");
  ASSERT_TRUE(hi_dpi);
  EXPECT_EQ(hi_dpi->GetLocation(), "memory:latin_00005.bmp@2x");
  std::unique_ptr<wxFSFile> small = open("imgfs:latin/10001/small");
  ASSERT_TRUE(small);
  EXPECT_EQ(small->GetLocation(), "memory:latin_small_10001.bmp");
  // Any third part means small, so this is latin_small_10001.bmp again and needs no new drawing.
  EXPECT_TRUE(open("imgfs:latin/10001/other"));
  // Seven requests and three drawings, one for each memory name: plain, "@2x" and small. The
  // margin stays 6 for all three.
  EXPECT_THAT(m_renderer.drawings, ElementsAre("es margin 6 order 0", "es hi margin 6 order 0",
                                               "sum, esse margin 6 order 0"));
  // Small pictures are set at 20 points and the others at 46; "@2x" does not change the size asked
  // of setFont.
  EXPECT_THAT(m_renderer.fonts,
              ElementsAre("GentiumPlus 46 lat", "GentiumPlus 46 lat", "GentiumPlus 20 lat"));
}

TEST_F(ImgfsHandlerTest, EachLanguageHasItsFont) {
  for (const char* language : {"latin", "greek", "hebrew", "aramaic", "gothic"}) {
    // Calls the drawing step directly, without the memory file system, so no earlier picture can
    // stand in. The result is the base64 text of the bitmap's own 32-bit BMP: 122 + 24 = 146
    // bytes.
    const std::string text = makeLemmaImage(language, 1, false, false);
    std::vector<unsigned char> bytes;
    base64Decode(text, bytes);
    EXPECT_EQ(bytes.size(), 122u + 4 * 3 * 2);
  }
  // Hebrew and Aramaic share a font and a language code. Gothic shows what a language gets that
  // has neither Greek nor Hebrew letters in its setting: the Latin font with "eng".
  EXPECT_THAT(m_renderer.fonts, ElementsAre("GentiumPlus 46 lat", "GentiumPlus 46 grc",
                                            "EzraSIL 46 heb", "EzraSIL 46 heb",
                                            "GentiumPlus 46 eng"));
  EXPECT_THAT(thrownText([] { makeLemmaImage("latin", 99, false, false); }),
              ::testing::HasSubstr("does not have id '99'"));
}

// The word pictures as the quiz pages show them, drawn with the installation's
// fonts; each is kept as a PNG beside the test program.
TEST_F(ImgfsHandlerTest, WordPicturesOnTheInstallationsFonts) {
  auto renderer = newFHFontEnv(96, 96, 1.0);
  // The same resolution at scale 2, for the "@2x" picture.
  auto doubled = newFHFontEnv(96, 96, 2.0);
  // Both renderers need both fonts, since the handler picks the font by language and not by
  // renderer.
  for (FontEnv* each : {renderer.get(), doubled.get()}) {
    ASSERT_TRUE(each->loadFontFile(std::string(FONT_DIR) + "/GentiumPlus-R.ttf"));
    ASSERT_TRUE(each->loadFontFile(std::string(FONT_DIR) + "/SILEOT.ttf"));
    each->setTextColour(RGBAColour(0, 0, 0, 255));
    each->setBackgroundColour(RGBAColour(255, 255, 255, 255));
  }
  struct Word {
    const char* location;
    FontEnv* renderer;
    const char* artifact;
  };
  const Word words[] = {
      {"imgfs:latin/2", renderer.get(), "word_latin_macrons.png"},
      {"imgfs:latin/4", renderer.get(), "word_latin_long.png"},
      {"imgfs:latin/10000/small", renderer.get(), "word_lemma_small.png"},
      {"imgfs:hebrew/2", renderer.get(), "word_hebrew.png"},
      {"imgfs:latin/3@2x", doubled.get(), "word_latin_2x.png"},
      {"imgfs:latin/1", renderer.get(), nullptr},  // the same word at scale 1
  };
  const std::filesystem::path artifacts = ARTIFACT_DIR;
  std::filesystem::create_directories(artifacts);
  // One height for each entry of `words`, in the same order; the comparisons below go by index, so
  // a change to the list has to be carried over to them.
  int heights[6] = {};
  int i = 0;
  for (const Word& word : words) {
    SCOPED_TRACE(word.location);
    setFontEnv(word.renderer);
    std::unique_ptr<wxFSFile> file = open(word.location);
    ASSERT_TRUE(file);
    const std::string bytes = readAll(*file);
    ASSERT_EQ(bytes.substr(0, 2), "BM");
    const wxImage image = imageOf(bytes, wxBITMAP_TYPE_BMP);
    ASSERT_TRUE(image.IsOk());
    if (word.artifact != nullptr) {
      EXPECT_TRUE(image.SaveFile((artifacts / word.artifact).string(), wxBITMAP_TYPE_PNG));
    }
    // Counts nearly black pixels to show that glyphs were drawn and not just the background. The
    // corners checked below lie in the margin and have to stay white.
    int dark = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
      for (int x = 0; x < image.GetWidth(); ++x) dark += image.GetRed(x, y) < 64;
    }
    EXPECT_GT(dark, 20);
    EXPECT_EQ(image.GetRed(0, 0), 255);
    EXPECT_EQ(image.GetRed(image.GetWidth() - 1, image.GetHeight() - 1), 255);
    heights[i++] = image.GetHeight();
  }
  EXPECT_LT(heights[2], heights[1]);      // 20 points against 46
  // Twice the ink at scale 2, within the rounding of each picture; the same margins.
  EXPECT_NEAR(heights[4] - 12, 2 * (heights[5] - 12), 3);
  // The two renderers are local to this test, so the registration must not be left pointing at one
  // of them.
  setFontEnv(&m_renderer);
}

// The memory file of a drawn word is the BMP the toolkit writes for the drawn
// bitmap's own BMP: 24 bits, rows filled to four bytes, whole pixels per centimetre.
TEST(MemoryBMPTest, TheToolkitsBMPOfTheDrawnBitmap) {
  // The widths try different row fillings at three bytes a pixel: 1 pixel is 3 bytes and is filled
  // to 4, 5 pixels are 15 and become 16, 6 are 18 and become 20, 114 are 342 and become 344. The
  // resolutions do not come out whole per centimetre either: 96 / 2.54 is 37.8.
  const struct {
    int32_t width, height, order, dpi;
  } kBitmaps[] = {{1, 1, kByteOrderRGBA, 96}, {5, 3, kByteOrderRGBA, 96},
                  {6, 2, kByteOrderBGRA, 144}, {114, 41, kByteOrderRGBA, 72}};
  for (const auto& each : kBitmaps) {
    SCOPED_TRACE(each.width);
    IFXBitmap bitmap(each.width, each.height, each.order, each.dpi, each.dpi);
    bitmap.fill(RGBAColour(255, 255, 255, 255));
    for (int32_t x = 0; x < each.width; ++x) {
      // Half-transparent ink along a repeating diagonal gives pixels that differ by column and
      // row, so swapped channels or rows would show. In the widest bitmap 10 * x passes 255 and
      // wraps: column 26 gets 4.
      bitmap.blendPixel(x, x % each.height, RGBAColour(static_cast<unsigned char>(10 * x), 80, 200, 130));
    }
    std::vector<unsigned char> own;
    ASSERT_TRUE(bitmap.getBMPData(own));
    // The expected bytes come from the toolkit itself, which loads the bitmap's 32-bit BMP and
    // saves it again; encodeMemoryBMP has to reach the same bytes straight from the bitmap.
    const wxImage image = imageOf(std::string(own.begin(), own.end()), wxBITMAP_TYPE_BMP);
    wxMemoryOutputStream toolkit;
    ASSERT_TRUE(image.SaveFile(toolkit, wxBITMAP_TYPE_BMP));
    std::string expected(toolkit.GetLength(), '\0');
    toolkit.CopyTo(&expected[0], expected.size());
    std::vector<unsigned char> memory;
    encodeMemoryBMP(bitmap, memory);
    EXPECT_EQ(std::string(memory.begin(), memory.end()), expected);
  }
}

// Drawn words beyond the bound leave the memory file system, least recently opened
// first, and are drawn again when asked for.
TEST_F(ImgfsHandlerTest, DrawnWordsAreKeptUpToABound) {
  // The limit is global, as are the pictures kept from earlier tests; those count towards it and
  // are the first to leave.
  setDrawnPictureLimit(2);
  EXPECT_TRUE(open("imgfs:latin/1/small"));
  EXPECT_TRUE(open("imgfs:latin/2/small"));
  EXPECT_TRUE(open("imgfs:latin/1/small"));  // now the most recent
  EXPECT_TRUE(open("imgfs:latin/3/small"));  // 2 leaves
  EXPECT_EQ(drawnPictureCount(), 2u);
  {
    // The toolkit logs an error for a missing memory file, and this silences it until the end of
    // the block. The "memory:" names are opened directly because an "imgfs:" request would draw
    // the word again.
    wxLogNull quiet;
    EXPECT_FALSE(m_fs.OpenFile("memory:latin_small_00002.bmp"));
    EXPECT_TRUE(std::unique_ptr<wxFSFile>(m_fs.OpenFile("memory:latin_small_00001.bmp")));
  }
  EXPECT_TRUE(open("imgfs:latin/2/small"));  // drawn again; 1 leaves
  // Puts the normal limit back, so later tests do not lose their pictures after two words.
  setDrawnPictureLimit(kDrawnPictureLimit);
  // Five requests and four drawings: the second request for word 1 was answered from memory, while
  // word 2 had left and was drawn again.
  EXPECT_THAT(m_renderer.drawings, ElementsAre("amō margin 6 order 0", "mīlitibus margin 6 order 0",
                                               "amō margin 6 order 0", "mīlitibus margin 6 order 0"));
}

}  // namespace
