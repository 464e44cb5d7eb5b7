// The content document's lookups and the texts of what they find missing.
#include "quiz/content_document.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "language_db_testing.h"
#include "quiz/image_list_index.h"
#include "quiz/quiz_utils.h"
#include "thrown_text.h"

namespace {

using ::testing::ElementsAre;

// Tests on this fixture read "latin" content they never set up themselves, so the base class must
// supply it.
class ContentDocumentTest : public ContentTest {};

TEST_F(ContentDocumentTest, ReadsFormsAndLemmas) {
  // Ids are strings and come back in text order, which puts "10" before "2".
  EXPECT_THAT(getImageIds("latin"), ElementsAre("1", "10", "2", "3", "4", "5", "6", "7", "8"));
  EXPECT_THAT(getLemmaIds("latin"), ElementsAre("10000", "10001", "10002", "10003", "10004"));
  EXPECT_EQ(getImageText("latin", "10"), "bonus");
  // A lemma id reads its text from "lemma_metadata", not from "lemmas". So "10002" has the entry
  // "bonus" in "lemmas" below, yet getImageText throws for it in NamesTheMissingStep.
  EXPECT_EQ(getImageText("latin", "10000"), "amo, amare");
  EXPECT_EQ(getFormTags("latin", "6"), ":N-SN:N-SV:");
  EXPECT_EQ(getLemmaIdOfForm("latin", 7), "10001");
  // The last argument selects "lemmas" (true) or "images" (false). A lemma's entry is itself the
  // string, hence the empty key.
  EXPECT_EQ(getImageListEntry("latin", "10002", "", true), "bonus");
  EXPECT_EQ(getImageListEntry("latin", "2", "quiz_name", false), "amo-present");
  // A value that is present but not a string gives "", while a missing key such as "gloss" throws.
  EXPECT_EQ(getImageListValue("latin", "10", "images", "count"), "");  // a number
  EXPECT_EQ(getLemmaGloss("latin", "10000"), "to love");
  EXPECT_EQ(getLemmaGloss("latin", "10001"), "");  // no gloss
  EXPECT_EQ(getLemmaGloss("latin", "10002"), "");  // no metadata
  // The match is on the whole text, so "amor" finds nothing, and finding nothing gives "" without
  // an exception.
  EXPECT_EQ(findLemmaIdByText("latin", "amo"), "10000");
  EXPECT_EQ(findLemmaIdByText("latin", "amor"), "");
  // Starting at -1 shows that the 0 for the absent count was really written by the call.
  int32_t forms = -1;
  int32_t lemmas = -1;
  getImageListStats("latin", forms, lemmas);
  EXPECT_EQ(forms, 0);  // absent
  // The figures are stored in the document, not counted: getLemmaIds lists five lemmas where this
  // says 3.
  EXPECT_EQ(lemmas, 3);
}

TEST_F(ContentDocumentTest, ReadsStringsTagStructureAndQuizzes) {
  EXPECT_EQ(getLanguageString("latin", "case-N"), "nominative");
  // The order is that of the characters after the code: in ":N-SN:" the gender is "-", the number
  // S and the case N.
  EXPECT_THAT(getTagStructureList("latin", "tag_sequence", "N"),
              ElementsAre("gender", "number", "case"));
  EXPECT_THAT(getTagStructureList("latin", "tag_options", "degree"), ElementsAre("PO", "CO"));
  EXPECT_EQ(getLanguageQuizzes("latin"), env().getQuizzes("latin"));
  EXPECT_EQ(getQuizCategories("latin")->getList().size(), 2u);
}

TEST_F(ContentDocumentTest, NamesTheMissingStep) {
  struct Case {
    std::function<void()> lookup;
    const char* text;
  };
  // The cases follow each lookup downwards, from an unknown language through section and id to the
  // final entry, and each text names the step that failed.
  const Case cases[] = {
      {[] { getImageIds("greek"); }, "Image list not found for Language 'greek'."},
      {[] { getImageListValue("latin", "1", "sounds", "x"); },
       "imagelist for language 'latin' does not have entry 'sounds'"},
      {[] { getFormTags("latin", "9"); }, "imagelist['latin']['images'] does not have id '9'"},
      {[] { getImageListValue("latin", "1", "images", "gloss"); },
       "imagelist['latin']['images']['1'] does not have entry 'gloss'"},
      {[] { getImageListEntry("latin", "10004", "", true); },
       "imagelist['latin']['lemmas']['10004'] is not a string"},
      {[] { getImageText("latin", "10002"); },
       "imagelist['latin']['lemma_metadata'] does not have id '10002'"},
      {[] { getLanguageString("greek", "V"); }, "String list not found for Language 'greek'."},
      {[] { getLanguageString("latin", "case-B"); }, "strings['latin']['case-B'] not present."},
      {[] { getLanguageString("latin", "odd"); },
       "strings['latin']['odd'] does not point to a string."},
      {[] { getTagStructureList("greek", "tag_sequence", "V"); },
       "Tag structure not found for Language 'greek'."},
      {[] { getTagStructureList("latin", "tag_kinds", "V"); },
       "Tag structure for language 'latin' does not have entry 'tag_kinds'"},
      {[] { getTagStructureList("latin", "tag_sequence", "X"); },
       "tag_structure for language 'latin' ['tag_sequence'] does not have entry 'X'"},
      {[] { getQuizCategories("greek"); }, "Quizzes not found for Language 'greek'."},
  };
  for (const Case& c : cases) {
    try {
      c.lookup();
      // Without this, a lookup that returns normally would pass unnoticed.
      ADD_FAILURE() << "nothing thrown for " << c.text;
    } catch (const TagsException& e) {
      EXPECT_EQ(e.what(), c.text);
    }
  }
}

TEST(ContentDocumentWithoutEnvironment, SaysSo) {
  // Cleared here so that the result does not depend on what ran earlier in the process.
  setIFXEnv(nullptr);
  EXPECT_EQ(thrownText([] { getImageIds("latin"); }), "IFXEnv not initialized.");
  EXPECT_EQ(thrownText([] { getLanguageString("latin", "V"); }), "IFXEnv not initialized.");
  EXPECT_EQ(thrownText([] { getQuizCategories("latin"); }), "IFXEnv not initialized.");
  // The gloss is optional, so even a missing environment gives "" where the other lookups throw.
  EXPECT_EQ(getLemmaGloss("latin", "10000"), "");
}

TEST(FormsWrittenAlike, AreTheFormsOfTheSameTextWithTheIndexAndWithout) {
  OwnContent content(testContentDocumentWithLookalikes());
  for (bool indexed : {true, false}) {
    SCOPED_TRACE(indexed);
    setImageListIndexEnabled(indexed);
    // Proves that the switch took effect; otherwise both rounds could run the same path.
    EXPECT_EQ(findImageListIndex("latin") != nullptr, indexed);
    // The form asked for is part of its own result, in id order and not first.
    EXPECT_THAT(getFormsWrittenAlike("latin", "11"), ElementsAre("1", "11"));
    EXPECT_THAT(getFormsWrittenAlike("latin", "2"), ElementsAre("2"));
    EXPECT_EQ(thrownText([] { getFormsWrittenAlike("latin", "99"); }),
              "imagelist['latin']['images'] does not have id '99'");
  }
  // The loop ends with the index off, and the setting outlives the test.
  setImageListIndexEnabled(true);
  {
    // A form without "form" is like no other.
    OwnContent without(testContentDocumentWith(R"({"form": "amas", )", "{"));
    // The replacement took the "form" key from form 2, which must still be returned as like
    // itself.
    EXPECT_THAT(getFormsWrittenAlike("latin", "2"), ElementsAre("2"));
  }
  // A key of "images" that is no form id is no form, whatever its "form" says.
  OwnContent stray(testContentDocumentWith(R"("2": {)", R"("02": {"form": "amas"}, "2": {)"));
  for (bool indexed : {true, false}) {
    SCOPED_TRACE(indexed);
    setImageListIndexEnabled(indexed);
    // "02" equals 2 as a number and carries the same text, so reading keys as numbers would list
    // the form twice.
    EXPECT_THAT(getFormsWrittenAlike("latin", "2"), ElementsAre("2"));
  }
  setImageListIndexEnabled(true);
}

}  // namespace
