// The catalogue's counts and the languages' display names.
#include "quiz/quiz_catalogue.h"

#include <gtest/gtest.h>

#include "language_db_testing.h"
#include "thrown_text.h"

namespace {

TEST(QuizCatalogue, DisplayNamesOfTheLanguages) {
  const std::pair<const char*, const char*> cases[] = {
      {"greek", "Greek"},     {"hebrew", "Hebrew"}, {"spanish", "Spanish"},
      {"italian", "Italian"}, {"latin", "Latin"},   {"aramaic", "Aramaic"},
      {"Latin", "Unknown Language"}, {"", "Unknown Language"}};
  for (const auto& [key, name] : cases) {
    EXPECT_EQ(getLanguageDisplayName(key).utf8_string(), name) << key;
  }
}

class QuizCatalogueTest : public ContentTest {};

// amo-present asks forms 1 to 4 (V.SPIA|V.PPIA, each alternative as a whole),
// a quiz nested in a group; rosa asks 6 and 7 through two patterns (form 8's N-SGX
// only begins with what "N-S." matches); 5 and 10 have no exercise.
TEST_F(QuizCatalogueTest, CountsTheQuizzesAndEachQuizzableFormOnce) {
  int32_t total = -1;
  int32_t quizzable = -1;
  computeQuizStats("latin", total, quizzable);
  EXPECT_EQ(total, 2);
  EXPECT_EQ(quizzable, 6);
  EXPECT_EQ(thrownText([&] { computeQuizStats("greek", total, quizzable); }),
            "Quizzes not found for Language 'greek'.");
  EXPECT_EQ(total, 0);
  EXPECT_EQ(quizzable, 0);
}

TEST(QuizCatalogueOfItsOwn, WithoutStatsCountsNoQuizzesButStillTheForms) {
  OwnContent content(testContentDocumentWith("\"stats\": {\"total_quizzes\": 2},", ""));
  int32_t total = -1;
  int32_t quizzable = -1;
  computeQuizStats("latin", total, quizzable);
  EXPECT_EQ(total, 0);
  EXPECT_EQ(quizzable, 6);
}

// An exercise that stands in a category, not in a quiz, is walked as a node: it asks
// nothing.
TEST(QuizCatalogueOfItsOwn, AnExerciseOutsideAQuizAsksNothing) {
  OwnContent content(testContentDocumentWith(
      "\"anchor\": \"nouns\", \"content\": [",
      "\"anchor\": \"nouns\", \"content\": [{\"pattern\": \"V1SIIA\", "
      "\"exercise\": \"amo-imperfect\"},"));
  int32_t total = -1;
  int32_t quizzable = -1;
  computeQuizStats("latin", total, quizzable);
  EXPECT_EQ(quizzable, 6);
  OwnContent in_a_quiz(testContentDocumentWith(
      "\"anchor\": \"rosa\", \"content\": [",
      "\"anchor\": \"rosa\", \"content\": [{\"pattern\": \"V1SIIA\", "
      "\"exercise\": \"amo-imperfect\"},"));
  computeQuizStats("latin", total, quizzable);
  EXPECT_EQ(quizzable, 7);
}

TEST(QuizCatalogueOfItsOwn, WithoutTheLanguagesListTheCategoriesAreMissing) {
  OwnContent content(testContentDocumentWith("\"latin\": [", "\"roma\": ["));
  int32_t total = -1;
  int32_t quizzable = -1;
  EXPECT_EQ(thrownText([&] { computeQuizStats("latin", total, quizzable); }),
            "Quizze categories list not found for Language 'latin'.");
  EXPECT_EQ(total, 2);
}

}  // namespace
