// The image list index: what it holds, when there is none, and that every page
// comes out the same with it and without it.
#include "quiz/image_list_index.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "language_db_testing.h"
#include "quiz/answer_options.h"
#include "quiz/content_document.h"
#include "quiz/quiz_input.h"
#include "quiz/quiz_url.h"
#include "quiz/tag_rules.h"
#include "quiz_page_testing.h"

namespace {

using ::testing::ElementsAre;

class ImageListIndexTest : public ContentTest {};

// The index on or off for the life of the object.
struct IndexSwitch {
  explicit IndexSwitch(bool on) { setImageListIndexEnabled(on); }
  ~IndexSwitch() { setImageListIndexEnabled(true); }
};

TEST_F(ImageListIndexTest, HoldsTheFormsInKeyOrderWithSharedTexts) {
  const ImageListIndex* index = findImageListIndex("latin");
  ASSERT_NE(index, nullptr);
  std::vector<std::string> ids;
  for (const ImageListIndex::Form& form : index->forms()) ids.push_back(form.id);
  EXPECT_THAT(ids, ElementsAre("1", "10", "2", "3", "4", "5", "6", "7", "8"));
  const ImageListIndex::Form& rosae = index->forms()[static_cast<size_t>(index->findForm("7"))];
  EXPECT_EQ(rosae.lemma, "10001");
  EXPECT_EQ(index->quizNames()[static_cast<size_t>(rosae.quizName)], "rosa");
  const ImageListIndex::TagList& list = index->tagLists()[static_cast<size_t>(rosae.tagList)];
  EXPECT_EQ(list.text, ":N-SG:N-SD:N-PN:");
  std::vector<std::string> tags;
  for (int32_t tag : list.tags) tags.push_back(index->tags()[static_cast<size_t>(tag)].colon);
  EXPECT_THAT(tags, ElementsAre(":N-SG:", ":N-SD:", ":N-PN:"));
  EXPECT_EQ(index->findForm("07"), -1);
  EXPECT_EQ(index->quizNames().size(), 4u);  // each name once
  std::vector<std::string> of_lemma;
  for (int32_t form : index->formsOfLemma("10001")) of_lemma.push_back(index->forms()[static_cast<size_t>(form)].id);
  EXPECT_THAT(of_lemma, ElementsAre("6", "7", "8"));
  EXPECT_TRUE(index->formsOfLemma("99").empty());
  EXPECT_EQ(index->lemmaIdOfText("amo"), "10000");  // not 10003, which sorts later
  EXPECT_EQ(index->lemmaIdOfText("nothing"), "");
  EXPECT_EQ(findImageListIndex("greek"), nullptr);
}

// For an image list the lookups would stop on, there is no index, and the lookups
// read the document with their own exceptions. Nor is there one for a list whose tags
// or quiz names are not all UTF-8: the index's texts are matched unchecked.
TEST(ImageListIndexBuildTest, NoIndexForAnIrregularImageList) {
  const struct {
    const char* what;
    const char* with;
  } kCases[] = {
      {R"("tags": ":APOS:", )", ""},
      {R"("tags": ":APOS:")", R"("tags": "")"},
      {R"(, "quiz_name": "bonus")", ""},
      {R"("lemma": "10002", )", ""},
      {R"("lemmas": {)", R"("lemmata": {)"},
      {R"("tags": ":APOS:")", "\"tags\": \":APOS\xC0\x80:\""},
      {R"("quiz_name": "bonus")", "\"quiz_name\": \"bonus\xFF\""},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.with);
    OwnContent content(testContentDocumentWith(each.what, each.with));
    EXPECT_EQ(findImageListIndex("latin"), nullptr);
  }
  OwnContent content(testContentDocumentWith(R"("tags": ":APOS:", )", ""));
  std::list<std::string> forms;
  try {
    getCandidateForms("latin", "A...", "bonus", forms);
    ADD_FAILURE() << "no exception";
  } catch (const StratosException& e) {
    EXPECT_EQ(std::string(e.what()),
              "imagelist['latin']['images']['10'] does not have entry 'tags'");
  }
}

// Keys of "images" that read as the number of another form ("01", 2^32 + 1) or of a
// lemma are no forms: no run asks them, with the index or without.
TEST(ImageListIndexBuildTest, OnlyFormIdsAreForms) {
  std::string odd;
  for (const char* id : {"01", "4294967297", "10005", "1.0", "+1", " 1", ""}) {
    odd += std::string("\"") + id +
           R"(": {"form": "amo", "tags": ":V1SPIA:", "lemma": "10000", )"
           R"("quiz_name": "amo-present"}, )";
  }
  OwnContent content(testContentDocumentWith(R"("1": {)", odd + R"("1": {)"));
  for (bool indexed : {true, false}) {
    SCOPED_TRACE(indexed);
    IndexSwitch index(indexed);
    EXPECT_EQ(findImageListIndex("latin") != nullptr, indexed);
    EXPECT_THAT(getImageIds("latin"), ElementsAre("1", "10", "2", "3", "4", "5", "6", "7", "8"));
    std::list<std::string> forms;
    getCandidateForms("latin", "V.SPIA|V.PPIA", "amo-present", forms);
    EXPECT_THAT(forms, ElementsAre("1", "2", "3", "4"));
    const std::string start = utf8(handleQuizUrl("quiz://latin/start?slug=amo-present"));
    EXPECT_THAT(start, ::testing::HasSubstr(" (4)\" selected=\"true\"/>"));
    EXPECT_THAT(start, ::testing::Not(::testing::HasSubstr("01 ")));
  }
}

// What the pages' checks read of a document is read again for another document.
TEST(DocumentMemoTest, AnotherDocumentIsReadAgain) {
  std::string first;
  {
    OwnContent content(testContentDocument());
    first = tagAlphabet("latin");
    EXPECT_EQ(tagAlphabet("latin"), first);
  }
  OwnContent content(testContentDocumentWith(R"("gender": ["F"])", R"("gender": ["F", "Z"])"));
  EXPECT_EQ(first.find('Z'), std::string::npos);
  EXPECT_NE(tagAlphabet("latin").find('Z'), std::string::npos);
}

// Every page a run can show, built from the same seed with the index and without.
std::vector<std::string> runPages() {
  std::vector<std::string> pages;
  RecordingScoreKeeper keeper;
  const char* const kArrays[] = {"1 4 2 V.SPIA|V.PPIA", "7 6 8 N-S.", "6 N-SN", "10 A...",
                                 "5 V.SIIA"};
  for (const char* kind : {"multiplechoice", "fullparse"}) {
    for (const char* array : kArrays) {
      std::srand(17);
      const std::string question = percentEncode(array);
      pages.push_back(utf8(handleQuizUrl(std::string("quiz://latin/question?quiz_kind=") + kind +
                                         "&quiz_name=q&question_limit=2&question_array=" +
                                         question)));
      // The answer to the first form, which the array no longer holds.
      const std::string text(array);
      const std::string asked = text.substr(0, text.find(' '));
      const std::string rest = percentEncode(text.substr(text.find(' ') + 1));
      for (const char* answer : {"choice=%3AV1SPIA", "choice=%3AN-SG", "choice=%3AN-S..",
                                 "gender=F&number=S&case=nothing", "choice="}) {
        pages.push_back(utf8(handleQuizUrl(std::string("quiz://latin/answer?quiz_kind=") + kind +
                                           "&question_image_number=" + asked + "&" + answer +
                                           "&question_array=" + rest)));
      }
    }
  }
  for (const char* slug : {"amo-present", "rosa"}) {
    std::srand(23);
    pages.push_back(utf8(handleQuizUrl(std::string("quiz://latin/start?slug=") + slug)));
  }
  for (const char* text : {"amo", "rosa", "missing"}) pages.push_back(findLemmaIdByText("latin", text));
  return pages;
}

TEST_F(ImageListIndexTest, PagesAreTheSameWithAndWithoutTheIndex) {
  ASSERT_NE(findImageListIndex("latin"), nullptr);
  const std::vector<std::string> indexed = runPages();
  IndexSwitch off(false);
  ASSERT_EQ(findImageListIndex("latin"), nullptr);
  const std::vector<std::string> read = runPages();
  ASSERT_EQ(indexed.size(), read.size());
  for (size_t i = 0; i < read.size(); ++i) EXPECT_EQ(indexed[i], read[i]) << "page " << i;
  // The pages are real pages, not a shared failure.
  EXPECT_THAT(read[0], ::testing::HasSubstr("What is this form?"));
  for (size_t i : {1, 2, 3, 4}) EXPECT_THAT(read[i], ::testing::HasSubstr("Answer is")) << i;
}

}  // namespace
