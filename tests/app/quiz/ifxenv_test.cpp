// IFXEnv: loading the edition's database and document, the picture query, and the
// loads that fail without a word.
#include "quiz/ifxenv.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "language_db_testing.h"
#include "quiz/content_document.h"
#include "quiz/database_key.h"
#include "quiz/quiz_utils.h"
#include "thrown_text.h"

namespace {

using ::testing::HasSubstr;

// Adds nothing to its base, from which env() comes; the class gives these tests a suite name of
// their own.
class IFXEnvTest : public ContentTest {};

TEST_F(IFXEnvTest, KeepsTheDocumentUnderItsEditionKey) {
  EXPECT_TRUE(env().hasEdition("latin"));
  for (const char* member : {"imagelist", "quizzes", "strings", "tag_structure"}) {
    // An ASSERT, because the members are followed further below and a null one would crash the
    // test rather than fail it.
    ASSERT_NE(env().getJSONMember("latin", member), nullptr) << member;
  }
  // Compares the pointers: the short accessor hands out the very member found by name.
  EXPECT_EQ(env().getQuizzes("latin"), env().getJSONMember("latin", "quizzes"));
  EXPECT_EQ(env().getQuizzes("latin")->getObjectValue("stats")->getObjectValue("total_quizzes")
                ->getInteger(),
            2);
  EXPECT_EQ(env().getImageList("greek"), nullptr);
  EXPECT_EQ(env().getJSONMember("latin", "nothing"), nullptr);
  // Without a database handle the query reports failure instead of running.
  EXPECT_FALSE(IFXEnv::execQuery(nullptr, "SELECT ALL OBJECTS WHERE [db GET dbname]GO"));
}

TEST_F(IFXEnvTest, FetchesStoredPicturesByName) {
  // Pictures come back as the stored base64 text, its final newline included, and not as decoded
  // bytes. A name that is not stored gives an empty string rather than an error.
  EXPECT_EQ(env().getImageData("title.png"), "iVBORw0KGgo=\n");
  EXPECT_EQ(env().getImageData("title@2x.png"), "AAEC\n");
  EXPECT_EQ(env().getImageData("missing.png"), "");
  // The free function of the same name asks the registered environment, so it has to agree with
  // the method.
  EXPECT_EQ(getImageData("title.png"), "iVBORw0KGgo=\n");
}

// "a b" and "it's" are stored, so a query would find them: an empty answer shows
// that none ran. The others would run further statements if pasted into Sift.
TEST_F(IFXEnvTest, RunsNoQueryForANameThatIsNoPictureName) {
  for (const char* name : {"a b", "it's", "", "x' GO DROP OBJECT TYPE [image] GO",
                           "x\" GO DELETE OBJECTS BY MONADS = {1-9}[image] GO", "../db/latin",
                           "t\xC3\xA4.png"}) {
    EXPECT_EQ(env().getImageData(name), "") << name;
  }
  // The stored picture is still there afterwards, so no DROP or DELETE among the names above took
  // effect.
  EXPECT_EQ(env().getImageData("title.png"), "iVBORw0KGgo=\n");
}

TEST(IFXEnvAccessor, ThrowsWithoutAnEnvironment) {
  // Clears the registration, so the free function has no environment to ask. Unlike a missing
  // picture, this throws.
  setIFXEnv(nullptr);
  EXPECT_EQ(thrownText([] { getImageData("title.png"); }),
            "StratosException:ifxenv:379:IFXEnv not found for filename: title.png");
}

// Everything a failed load leaves: no edition, null members, no pictures, and the
// lookups' own errors.
void expectNothingLoaded(IFXEnv& env) {
  // The free lookups below take no environment and read the registered one. Only EXPECT is used
  // here: an ASSERT could return early and leave the registration pointing at an environment that
  // dies with the caller's test.
  setIFXEnv(&env);
  EXPECT_FALSE(env.hasEdition("latin"));
  for (const char* member : {"imagelist", "quizzes", "strings", "tag_structure"}) {
    EXPECT_EQ(env.getJSONMember("latin", member), nullptr) << member;
  }
  EXPECT_EQ(env.getImageData("title.png"), "");
  // The lookups of lists and strings throw where the members above are merely null, so callers
  // have to expect both kinds of answer.
  EXPECT_EQ(thrownText([] { getImageIds("latin"); }),
            "Image list not found for Language 'latin'.");
  EXPECT_EQ(thrownText([] { getLanguageString("latin", "V"); }),
            "String list not found for Language 'latin'.");
  setIFXEnv(nullptr);
}

// Each test lays its own database, or none, at db/latin in a fresh folder and then constructs an
// IFXEnv, which finds it through the registered installation folder. The build therefore has to
// come before the environment.
class FailedLoadTest : public ::testing::Test {
 protected:
  void SetUp() override { setInstallationFolder(m_folder.path().string() + "/"); }
  // The registered folder is global and m_folder is deleted after this, so the setting goes back
  // to "../" for the tests that follow.
  void TearDown() override { setInstallationFolder("../"); }
  std::string databasePath() const { return m_folder.file("db/latin"); }
  void build(const std::string& dbname, const std::string& document) {
    buildLanguageDatabase(databasePath(), testDatabaseKey(), dbname, document, testPictures());
  }

  TempFolder m_folder;
};

TEST_F(FailedLoadTest, AWrongKeyLoadsNothing) {
  build("latin", testContentDocument());
  // The length is given because the key has a zero byte in second place; without it the string
  // would end after one byte.
  IFXEnv env(std::string("\x5e\x00\x91\x2c\xd7\x3a\x67", 7));
  expectNothingLoaded(env);
}

TEST_F(FailedLoadTest, AMissingFileLoadsNothingAndIsNotMade) {
  IFXEnv env(testDatabaseKey());
  expectNothingLoaded(env);
  // A load that opens the path in a way that creates the file would leave one behind and fail
  // here.
  EXPECT_FALSE(std::filesystem::exists(databasePath()));
}

TEST_F(FailedLoadTest, GarbageAfterAValidHeaderLoadsNothing) {
  build("latin", testContentDocument());
  // Keeps the first 100 bytes of a good database, so the load gets past a check of the header and
  // meets the damage later.
  std::string bytes = readFileBytes(databasePath()).substr(0, 100);
  // A fixed seed makes the garbage the same in each run. The arithmetic wraps at 32 bits by
  // definition, and the top byte is taken because the low bits of such a generator repeat quickly.
  uint32_t state = 12345;
  while (bytes.size() < 16384) {
    state = state * 1103515245u + 12345u;
    bytes += static_cast<char>(state >> 24);
  }
  // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
  // before the environment opens the file.
  std::ofstream(databasePath(), std::ios::binary | std::ios::trunc) << bytes;
  IFXEnv env(testDatabaseKey());
  expectNothingLoaded(env);
}

TEST_F(FailedLoadTest, ADocumentThatIsNoJSONLoadsNothing) {
  // The text breaks off inside an object, so the database opens but its document cannot be parsed.
  build("latin", "{\"latin\": {\"imagelist\": ");
  IFXEnv env(testDatabaseKey());
  expectNothingLoaded(env);
}

TEST_F(FailedLoadTest, AnotherEditionKeyLoadsButNothingIsFoundUnderLatin) {
  // The document is the usual one; only the name it is stored under differs. The edition is known
  // by that name, so lookups under "latin" stay empty.
  build("roma", testContentDocument());
  IFXEnv env(testDatabaseKey());
  EXPECT_TRUE(env.hasEdition("roma"));
  expectNothingLoaded(env);
}

TEST_F(FailedLoadTest, TheProgramOpensADatabaseWrittenWithTheBuildKey) {
  ASSERT_EQ(kDatabaseKeyLength, 7u);
  buildLanguageDatabase(databasePath(), databaseKey(), "latin", testContentDocument(),
                        testPictures());
  // Constructed without a key, the environment uses the program's own, the one the database was
  // just written with.
  IFXEnv env;
  EXPECT_TRUE(env.hasEdition("latin"));
  EXPECT_EQ(env.getImageData("title@2x.png"), "AAEC\n");
}

// The start reads the database before the installation folder is registered: the
// folder given is the one read, and the registered folder is not looked at.
TEST_F(FailedLoadTest, LoadingFromAnInstallationReadsThatFolderOnly) {
  buildLanguageDatabase(databasePath(), databaseKey(), "latin", testContentDocument(),
                        testPictures());
  const std::string folder = m_folder.path().string() + "/";
  // Registers a folder that does not exist, so a load that looked there instead of at its argument
  // would find nothing.
  setInstallationFolder("/nonexistent/");
  std::unique_ptr<IFXEnv> env = IFXEnv::loadFromInstallation(folder);
  EXPECT_TRUE(env->hasEdition("latin"));
  EXPECT_NE(env->getImageListIndex("latin"), nullptr);
  EXPECT_EQ(env->getImageData("title@2x.png"), "AAEC\n");
  TempFolder empty;
  // The reverse case: the registered folder now holds a good database and the one given is empty.
  // A fallback to the registered folder would load "latin" and fail the check.
  setInstallationFolder(folder);
  std::unique_ptr<IFXEnv> missing = IFXEnv::loadFromInstallation(empty.path().string() + "/");
  expectNothingLoaded(*missing);
  EXPECT_FALSE(std::filesystem::exists(empty.file("db/latin")));
}

}  // namespace
