// quizpage --image on the build's Latin database and fonts, and the pictures that the
// pages can ask of that database: every form, every lemma and the fallback lemma.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <list>
#include <memory>
#include <string>

#include "quiz/app_seams.h"
#include "quiz/content_document.h"
#include "quiz/ifxenv.h"
#include "temp_folder.h"

namespace {

struct Outcome {
  int status;
  std::string out;  // the written file
  std::string err;
};

Outcome runImage(const TempFolder& folder, const std::string& arguments) {
  const std::string command = std::string("'") + QUIZPAGE + "' --image " + arguments + " 2> '" +
                              folder.file("stderr") + "'";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFileBytes(folder.file("out")),
          readFileBytes(folder.file("stderr"))};
}

uint32_t u32(const std::string& data, size_t at) {
  return static_cast<unsigned char>(data[at]) | static_cast<unsigned char>(data[at + 1]) << 8 |
         static_cast<unsigned char>(data[at + 2]) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(data[at + 3])) << 24;
}

TEST(QuizPageImage, WritesTheMemoryFileOfALocation) {
  TempFolder folder;
  const std::string out = "'" + folder.file("out") + "'";
  // The quick start's first form, "sum": a BMP with dark ink on white.
  Outcome word = runImage(folder, "imgfs:latin/2322 " + out);
  ASSERT_EQ(word.status, 0) << word.err;
  ASSERT_GT(word.out.size(), 122u);
  EXPECT_EQ(word.out.substr(0, 2), "BM");
  EXPECT_EQ(u32(word.out, 2), word.out.size());
  const uint32_t width = u32(word.out, 18);
  const uint32_t height = u32(word.out, 22);
  EXPECT_GT(width, 40u);
  EXPECT_GT(height, 30u);
  int dark = 0;
  for (size_t at = 122; at + 4 <= word.out.size(); at += 4) {
    dark += static_cast<unsigned char>(word.out[at + 1]) < 64;  // alpha, red, green, blue
  }
  EXPECT_GT(dark, 50);

  // The fallback lemma, small.
  Outcome lemma = runImage(folder, "imgfs:latin/10000/small " + out);
  ASSERT_EQ(lemma.status, 0) << lemma.err;
  EXPECT_EQ(lemma.out.substr(0, 2), "BM");

  // A stored picture comes out as the PNG it is stored as.
  Outcome picture = runImage(folder, "imgfs:trophy.png " + out);
  ASSERT_EQ(picture.status, 0) << picture.err;
  EXPECT_EQ(picture.out.substr(0, 8), "\x89PNG\r\n\x1a\n");
}

TEST(QuizPageImage, RefusesWhatItCannotOpen) {
  TempFolder folder;
  const std::string out = "'" + folder.file("out") + "'";
  struct Case {
    std::string arguments;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {"imgfs:nosuch.png " + out, 1, "quizpage: no picture at imgfs:nosuch.png\n"},
      {"imgfs:latin/1/small/x " + out, 1,
       "quizpage: StratosException:ifxfs:90:url did not have one, two, or three parts: "
       "latin/1/small/x\n"},
      {"memory:x.png " + out, 2, "quizpage: not an imgfs: location: memory:x.png\n"},
      {"imgfs:latin/2322", 2, "quizpage: --image takes a location and an output file\n"},
      {"imgfs:latin/2322 '" + folder.file("no/such/folder/out") + "'", 1,
       "quizpage: cannot write " + folder.file("no/such/folder/out") + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    Outcome outcome = runImage(folder, c.arguments);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.err, c.err);
  }
}

// A page that names a picture the database cannot give fails as a whole, so every
// id the pages can name must have its text: each form, each lemma and the fallback.
TEST(QuizPageImage, EveryIdThePagesNameHasAText) {
  setInstallationFolder(INSTALLATION_DIR);
  auto env = std::make_unique<IFXEnv>();
  setIFXEnv(env.get());
  std::list<std::string> ids = getImageIds("latin");
  const size_t forms = ids.size();
  ids.splice(ids.end(), getLemmaIds("latin"));
  ids.push_back("10000");
  EXPECT_GT(forms, 5000u);
  for (const std::string& id : ids) {
    std::string text;
    EXPECT_NO_THROW(text = getImageText("latin", id)) << id;
    EXPECT_FALSE(text.empty()) << id;
  }
  setIFXEnv(nullptr);
  setInstallationFolder("../");
}

}  // namespace
