// Enumerations and their constants: creating, finding (without regard to case, an
// exact spelling first), listing and dropping them; constants by name and value,
// defaults, changes and the constant cache; caches after a rollback; failure texts.
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "stratadb_testing.h"

namespace {

// Fixture on a fresh database. The helpers report a refused call with EXPECT, so the test goes on,
// and turn lookups into plain values that one assertion can compare. Creation fills the caches as
// well as the tables, so a test that means to check the stored rows calls reopen() first.
class Enumerations : public FreshDatabase {
 protected:
  id_d create(const std::string& name) {
    id_d id = NIL;
    EXPECT_TRUE(db.createEnum(name, id)) << db.errorMessage();
    return id;
  }
  // The enumeration is named twice, by id and by name, and nothing here checks that the two belong
  // together: the caller must pass a matching pair.
  void addConstant(id_d id, const std::string& enum_name, const std::string& name, int32_t value,
                   bool is_default = false) {
    EXPECT_TRUE(db.CreateEnumConst(id, enum_name, EnumConstInfo(name, value, is_default)))
        << db.errorMessage();
  }
  // Empties every cache by opening the database again.
  void reopen() { ASSERT_TRUE(db.useDatabase(path, testKey())) << db.errorMessage(); }

  // Whether enumExists by name finds the name, and under which id.
  id_d findByName(const std::string& name) {
    bool exists = false;
    id_d id = NIL;
    // The return value says that the lookup ran, not that it found anything: a name that is
    // missing gives true with exists false, which becomes NIL.
    EXPECT_TRUE(db.enumExists(name, exists, id)) << db.errorMessage();
    return exists ? id : NIL;
  }
  std::string findById(id_d id) {
    bool exists = false;
    std::string name = "(none)";
    EXPECT_TRUE(db.enumExists(id, exists, name)) << db.errorMessage();
    return exists ? name : "(none)";
  }
};

TEST_F(Enumerations, FoundByIdAndByNameWithoutRegardToCase) {
  const id_d colour = create("Colour");
  // Ids are multiples of 0x10000, so the first is 65536 and the second 131072. That leaves the low
  // 16 bits free for the flags of a feature type.
  EXPECT_EQ(colour, 65536);
  EXPECT_EQ(findById(colour), "Colour");
  // A feature type code carries the id in bits 16 to 30; the other bits are dropped.
  EXPECT_EQ(findById(colour | 0x10C), "Colour");
  // The OR is done unsigned and gives 0x80010000; bit 31 has to be masked off as well for the
  // lookup to arrive at 65536.
  EXPECT_EQ(findById(static_cast<id_d>(static_cast<uint32_t>(colour) | 0x80000000u)), "Colour");
  EXPECT_EQ(findByName("COLOUR"), colour);

  // The table answers as the cache does.
  reopen();
  // The caches are empty here, so this first lookup, in a spelling that was never stored, has to
  // be answered by the table.
  EXPECT_EQ(findByName("COLOUR"), colour);
  EXPECT_EQ(findById(colour), "Colour");  // cached under its stored name
  EXPECT_EQ(findByName("Colour"), colour);
  EXPECT_EQ(findById(131072), "(none)");
}

TEST_F(Enumerations, NamesThatDifferOnlyInCaseEachFindTheirOwn) {
  // Nothing in the catalogue keeps names apart by case: the exact spelling wins,
  // whichever the cache has seen, and any other finds the first.
  const id_d upper = create("Colour");
  // A name that differs only in case is not refused: it gets a row and an id of its own.
  const id_d lower = create("colour");
  // The same expectations run twice, first with the caches as creation left them, then with empty
  // ones that the lookups fill in turn.
  for (const bool fresh : {false, true}) {
    if (fresh) {
      reopen();
    }
    SCOPED_TRACE(fresh ? "after reopening" : "as created");
    // In the second pass this puts only the lower-case row in the cache. The later lookup of
    // "COLOUR" must still give the first one created, not the one that happens to be cached.
    EXPECT_EQ(findByName("colour"), lower);
    EXPECT_EQ(findByName("Colour"), upper);
    EXPECT_EQ(findByName("COLOUR"), upper);
  }
  reopen();
  // The opposite order: "Colour" is cached first, and the lookup of "colour" must not be satisfied
  // by it.
  EXPECT_EQ(findByName("COLOUR"), upper);
  EXPECT_EQ(findByName("colour"), lower);
  ASSERT_TRUE(db.dropEnum(upper));
  // With the exact spelling gone, the remaining name matches without regard to case.
  EXPECT_EQ(findByName("Colour"), lower);
  EXPECT_EQ(findById(lower), "colour");
}

TEST_F(Enumerations, DroppedAfterALookupInAnotherCaseIsGone) {
  // The lookup in another case misses the cache and reads the table; the cache
  // keeps one row for the enumeration all the same, which the drop removes.
  for (const bool fresh : {false, true}) {
    // The second pass can create "Colour" again because the first one ended by dropping it.
    SCOPED_TRACE(fresh ? "after reopening" : "as created");
    const id_d colour = create("Colour");
    if (fresh) {
      reopen();
    }
    EXPECT_EQ(findByName("COLOUR"), colour);
    EXPECT_EQ(findByName("Colour"), colour);
    // The one row carries the stored spelling. A second row under "COLOUR" would outlive the drop
    // and keep answering for an id that no longer exists.
    EXPECT_EQ(tableRows(db.enumCache(), 2), (Rows{{id_d2string(colour), "Colour"}}));
    ASSERT_TRUE(db.dropEnum(colour));
    EXPECT_EQ(findByName("Colour"), NIL);
    EXPECT_EQ(findByName("COLOUR"), NIL);
    EXPECT_EQ(findById(colour), "(none)");
  }
}

TEST_F(Enumerations, NamesAreQuotedAsLiterals) {
  const id_d id = create("it's");
  // Without this the cache could answer, and the quote inside the name would be tested only in the
  // INSERT and not in the SELECT.
  reopen();
  EXPECT_EQ(findById(id), "it's");
  EXPECT_EQ(findByName("it's"), id);
}

// Enumeration names have no uniqueness rule, unlike the names of constants within one enumeration.
// A caller that wants unique names has to look first.
TEST_F(Enumerations, SameNameTwiceGivesTwoEnumerationsAndTheFirstIsFound) {
  const id_d first = create("colour");
  const id_d second = create("colour");
  EXPECT_NE(first, second);
  EXPECT_EQ(findByName("colour"), first);
}

TEST_F(Enumerations, ListedInIdOrderAfterWhatTheListHeld) {
  // The entry already in the list shows that the call appends and does not clear; on an empty
  // catalogue it adds nothing and still succeeds.
  std::list<std::string> names = {"kept"};
  ASSERT_TRUE(db.getEnumerations(names));
  EXPECT_EQ(names, std::list<std::string>{"kept"});
  create("number");
  create("case");
  ASSERT_TRUE(db.getEnumerations(names));
  // "number" has the lower id and so precedes "case", which alphabetical order would put first.
  EXPECT_EQ(names, (std::list<std::string>{"kept", "number", "case"}));
}

TEST_F(Enumerations, DropRemovesConstantsRowAndCacheEntries) {
  const id_d colour = create("colour");
  const id_d number = create("number");
  addConstant(colour, "colour", "red", 1);
  addConstant(number, "number", "sg", 1);
  // The low bits are masked off, so 65540 drops enumeration 65536.
  ASSERT_TRUE(db.dropEnum(colour | 4));
  EXPECT_EQ(findByName("colour"), NIL);
  EXPECT_EQ(db.enumConstCache().find(colour, "red"), nullptr);
  // Read past the caches: the constants of the dropped enumeration must be gone from the table
  // too, while those of its neighbour, 131072, stay.
  EXPECT_EQ(
      selectAll(db.connection(), "SELECT enum_id, enum_value_name FROM enumeration_constants", 2),
      (Rows{{"131072", "sg"}}));
  // An id that does not exist deletes nothing and leaves the caches as they were.
  ASSERT_TRUE(db.dropEnum(0x7FFF0000));
  EXPECT_EQ(tableRows(db.enumCache(), 2), (Rows{{"131072", "number"}}));
  EXPECT_NE(db.enumConstCache().find(number, "sg"), nullptr);
}

TEST_F(Enumerations, RolledBackCreationLeavesNothingBehind) {
  ASSERT_TRUE(db.beginTransaction());
  const id_d colour = create("colour");
  // Made the default so that a cache entry surviving the rollback would show up in the getDefault
  // call below.
  addConstant(colour, "colour", "red", 1, true);
  ASSERT_TRUE(db.abortTransaction());

  // The id sequence rolled back too, so the next enumeration gets the same id.
  const id_d number = create("number");
  // Because the id is used again, anything still cached for "colour" would now be taken for part
  // of "number". This is why a rollback has to empty the caches too.
  EXPECT_EQ(number, colour);
  EXPECT_EQ(findByName("colour"), NIL);
  EXPECT_EQ(findById(number), "number");
  // Starts as true so that the call itself has to set it to false.
  bool exists = true;
  std::string name;
  ASSERT_TRUE(db.getDefault(number, exists, name));
  EXPECT_FALSE(exists);
}

TEST_F(Enumerations, InsideTheCallersTransactionNothingIsCommitted) {
  // createEnum and dropEnum open a transaction of their own when none is running. Here one is, and
  // they must leave its end to the caller.
  ASSERT_TRUE(db.beginTransaction());
  const id_d colour = create("colour");
  ASSERT_TRUE(db.dropEnum(colour));
  create("number");
  // Succeeds only if the transaction is still open, that is, if none of the three calls before it
  // has ended it.
  ASSERT_TRUE(db.commitTransaction()) << db.errorMessage();
  std::list<std::string> names;
  ASSERT_TRUE(db.getEnumerations(names));
  EXPECT_EQ(names, std::list<std::string>{"number"});
}

// Adds an enumeration "colour" without constants. The helpers fold existence, value and default
// flag into one text, such as "1 default", "2" or "(none)", so that one comparison checks all of
// them.
class Constants : public Enumerations {
 protected:
  void SetUp() override {
    // The base fixture goes first, since create() already uses the database.
    Enumerations::SetUp();
    colour = create("colour");
  }

  // (exists, value, is_default) of a constant found by name.
  std::string byName(const std::string& name) {
    bool exists = false;
    int32_t value = -1;
    bool is_default = false;
    EXPECT_TRUE(db.enumConstExists(name, colour, exists, value, is_default)) << db.errorMessage();
    return exists ? std::to_string(value) + (is_default ? " default" : "") : "(none)";
  }
  std::string byValue(int32_t value) {
    bool exists = false;
    std::string name;
    bool is_default = false;
    EXPECT_TRUE(db.enumConstExists(value, colour, exists, name, is_default)) << db.errorMessage();
    return exists ? name + (is_default ? " default" : "") : "(none)";
  }
  std::string defaultName() {
    bool exists = false;
    std::string name;
    EXPECT_TRUE(db.getDefault(colour, exists, name)) << db.errorMessage();
    return exists ? name : "(none)";
  }

  id_d colour = NIL;
};

TEST_F(Constants, CreatedConstantsAreFoundExactlyByNameAndByValue) {
  addConstant(colour, "colour", "Red", 1, true);
  // Given as a feature type code, 65540; the rows read at the end show it stored under 65536.
  addConstant(colour | 4, "colour", "it's", 2);
  // The reopen() at the end of the first pass empties the caches, so the second pass puts the same
  // questions to the table.
  for (bool cached : {true, false}) {
    EXPECT_EQ(byName("Red"), "1 default") << cached;
    // Constants are matched by exact spelling, unlike the names of enumerations.
    EXPECT_EQ(byName("red"), "(none)") << cached;
    EXPECT_EQ(byName("it's"), "2") << cached;
    EXPECT_EQ(byValue(2), "it's") << cached;
    EXPECT_EQ(byValue(3), "(none)") << cached;
    reopen();
  }
  EXPECT_EQ(selectAll(db.connection(), "SELECT * FROM enumeration_constants ORDER BY value", 4),
            (Rows{{"65536", "Red", "1", "Y"}, {"65536", "it's", "2", "N"}}));
}

TEST_F(Constants, DuplicatesAreRefused) {
  addConstant(colour, "colour", "red", 1);
  // The name alone decides: a different value does not make "red" a new constant.
  EXPECT_FALSE(db.CreateEnumConst(colour, "colour", EnumConstInfo("red", 2, false)));
  // The text holds the whole statement followed by SQLite's own message, so a change in the layout
  // of the INSERT changes this expectation too.
  EXPECT_EQ(db.getLocalError(),
            "StrataDB::CreateEnumConst: Query '\nINSERT INTO enumeration_constants (\n"
            "    enum_id,\n    enum_value_name,\n    value,\n    is_default\n)\nVALUES (\n"
            "    65536, 'red', 2, 'N'\n)\n' failed.\n\n"
            "UNIQUE constraint failed: enumeration_constants.enum_id, "
            "enumeration_constants.enum_value_name");
}

// Half-way through UPDATE ENUMERATION two constants may share a value: both are
// stored and found, though the cache holds only one of them under it.
TEST_F(Constants, AValueTheCacheGivesToAnotherConstant) {
  addConstant(colour, "colour", "red", 1);
  addConstant(colour, "colour", "green", 2);
  // Only the pair of enumeration and name is unique in the table, so a second constant with value
  // 1 is accepted.
  ASSERT_TRUE(db.CreateEnumConst(colour, "colour", EnumConstInfo("blue", 1, false)));
  EXPECT_EQ(selectAll(db.connection(), "SELECT COUNT(*) FROM enumeration_constants", 1),
            (Rows{{"3"}}));
  EXPECT_EQ(byName("blue"), "1");
  // By value there can be just one answer, and the constant that was cached first keeps the place.
  EXPECT_EQ(byValue(1), "red");
  // A swap of values: red takes 2 from green, which is then found in the table.
  ASSERT_TRUE(db.updateEnumConst("red", colour, 1, 2));
  EXPECT_EQ(byName("green"), "2");
  // After the first update red and green both have the value 2. The old value together with the
  // name picks out green's row, which completes the swap.
  ASSERT_TRUE(db.updateEnumConst("green", colour, 2, 1));
  EXPECT_EQ(byName("red"), "2");
  EXPECT_EQ(byName("green"), "1");
}

TEST_F(Constants, PartlyCachedEnumerationAnswersFromTheTable) {
  addConstant(colour, "colour", "red", 1);
  addConstant(colour, "colour", "green", 2);
  reopen();
  EXPECT_EQ(byName("red"), "1");
  // Looking up one constant does not bring in the others, so the cache may hold just part of an
  // enumeration.
  EXPECT_EQ(db.enumConstCache().find(colour, "green"), nullptr);
  // A miss in the cache therefore proves nothing: the table has to be asked before a constant is
  // reported as missing.
  EXPECT_EQ(byValue(2), "green");
  EXPECT_NE(db.enumConstCache().find(colour, "green"), nullptr);
}

TEST_F(Constants, DefaultFromCacheOrTable) {
  addConstant(colour, "colour", "red", 1);
  // Having no default is a normal answer, given as exists false from a call that succeeds.
  EXPECT_EQ(defaultName(), "(none)");
  addConstant(colour, "colour", "green", 2, true);
  // Cached: the answer comes without the table, which a raw change shows.
  ASSERT_TRUE(db.connection().execCommand("UPDATE enumeration_constants SET is_default = 'N'"));
  // The raw UPDATE bypassed the cache, so "green" can come only from there; after the reopen the
  // table's answer shows.
  EXPECT_EQ(defaultName(), "green");
  reopen();
  EXPECT_EQ(defaultName(), "(none)");
  // Only an upper-case Y marks the default.
  ASSERT_TRUE(db.connection().execCommand(
      "UPDATE enumeration_constants SET is_default = 'y' WHERE enum_value_name = 'red'"));
  EXPECT_EQ(defaultName(), "(none)");
  // The plain "1", without " default", shows that a lookup by name reads the flag by the same
  // rule.
  EXPECT_EQ(byName("red"), "1");
}

TEST_F(Constants, SettingTheDefault) {
  addConstant(colour, "colour", "red", 1, true);
  addConstant(colour, "colour", "green", 2);
  ASSERT_TRUE(db.setDefaultEnumConst(colour, "green"));
  EXPECT_EQ(defaultName(), "green");
  // The old default loses its flag in the cached copy too; otherwise this would read "1 default".
  EXPECT_EQ(byName("red"), "1");
  // A name the enumeration lacks leaves it without a default, in cache and table.
  ASSERT_TRUE(db.setDefaultEnumConst(colour, "blue"));
  // The flags of the whole enumeration are cleared before the named constant is marked. With no
  // constant of that name, only the clearing takes effect, and the call still succeeds.
  EXPECT_EQ(defaultName(), "(none)");
  reopen();
  EXPECT_EQ(defaultName(), "(none)");
}

TEST_F(Constants, DropNeedsNameAndValue) {
  addConstant(colour, "colour", "red", 1);
  // The value does not match, so no row is deleted, yet the call succeeds. A caller cannot tell
  // from the result whether anything was dropped.
  ASSERT_TRUE(db.dropEnumConst(colour, "red", 5));
  // The cache entry goes even when the row stays, which costs one more read and cannot leave a
  // wrong answer behind.
  EXPECT_EQ(db.enumConstCache().find(colour, "red"), nullptr);
  EXPECT_EQ(byName("red"), "1");  // read from the table again
  ASSERT_TRUE(db.dropEnumConst(colour, "red", 1));
  EXPECT_EQ(byName("red"), "(none)");
  EXPECT_EQ(byValue(1), "(none)");
}

TEST_F(Constants, UpdateNeedsTheOldValue) {
  addConstant(colour, "colour", "red", 1);
  addConstant(colour, "colour", "green", 2);
  ASSERT_TRUE(db.updateEnumConst("red", colour, 1, 10));
  EXPECT_EQ(byName("red"), "10");
  // The cache can be searched by value as well, so the entry under the old value has to go when
  // the constant moves to 10.
  EXPECT_EQ(byValue(1), "(none)");
  // An old value that does not match changes neither the row nor its cached copy.
  ASSERT_TRUE(db.updateEnumConst("green", colour, 7, 20));
  EXPECT_EQ(byName("green"), "2");
  EXPECT_EQ(byValue(20), "(none)");
  // Checks the rows themselves, after the cached copies have been checked above.
  reopen();
  EXPECT_EQ(byName("red"), "10");
  EXPECT_EQ(byName("green"), "2");
}

TEST_F(Constants, NameFromValue) {
  addConstant(colour, "colour", "red", 1);
  reopen();
  std::string name;
  ASSERT_TRUE(db.getEnumConstNameFromValue(1, "colour", name)) << db.errorMessage();
  EXPECT_EQ(name, "red");
  // The answer is cached under the enumeration's name and the value, which is how this call looks
  // it up.
  EXPECT_NE(db.enumConstCache().find("colour", 1), nullptr);

  // Unlike enumConstExists, this call fails when there is nothing to find. The texts of the two
  // failures collect in the order of the calls.
  EXPECT_FALSE(db.getEnumConstNameFromValue(2, "colour", name));
  EXPECT_FALSE(db.getEnumConstNameFromValue(1, "shape", name));
  EXPECT_EQ(db.getLocalError(),
            "StrataDB::getEnumConstNameFromValue: enumeration constant with value 2 did not "
            "exist\nStrataDB::getEnumConstNameFromValue: enumeration did not exist\n\n");
}

TEST_F(Constants, NameFromValueUnderAnySpellingOfTheEnumeration) {
  addConstant(colour, "colour", "red", 1);
  addConstant(colour, "colour", "green", 2);
  enum Before { kAsIs, kReopened, kExactSpellingCreated };
  // The steps share one database and depend on what earlier ones left in the cache, so their order
  // matters. For instance, value 1 in "Colour" gives "red" until an enumeration of exactly that
  // name exists, and nothing afterwards.
  const struct {
    Before before;
    int32_t value;
    const char* spelling;
    const char* answer;
  } steps[] = {
      // Cached under the spelling it was created with.
      {kAsIs, 1, "COLOUR", "red"},
      {kAsIs, 2, "Colour", "green"},
      // Cached under another spelling first.
      {kReopened, 1, "Colour", "red"},
      {kAsIs, 1, "colour", "red"},
      {kAsIs, 2, "colour", "green"},
      {kAsIs, 2, "Colour", "green"},
      // An enumeration spelt exactly so, without constants, is the one asked about.
      {kExactSpellingCreated, 1, "Colour", "(none)"},
      {kAsIs, 1, "colour", "red"},
  };
  for (const auto& step : steps) {
    if (step.before == kReopened) {
      reopen();
    } else if (step.before == kExactSpellingCreated) {
      // From here on "Colour" and "colour" are two enumerations, and just the second has
      // constants.
      create("Colour");
    }
    std::string name;
    const bool found = db.getEnumConstNameFromValue(step.value, step.spelling, name);
    EXPECT_EQ(found ? name : "(none)", step.answer) << step.value << " in " << step.spelling;
  }
}

TEST_F(Constants, ListedInByteOrderOfTheirNames) {
  addConstant(colour, "colour", "apple", 1);
  addConstant(colour, "colour", "Zed", 2, true);
  addConstant(colour, "colour", "Blue", 3);
  reopen();
  std::list<EnumConstInfo> constants;
  // The low bits of the id are dropped here as well.
  ASSERT_TRUE(db.getEnumConstants(colour | 12, constants));
  std::vector<std::string> listed;
  for (const EnumConstInfo& c : constants) {
    listed.push_back(c.getName() + " " + std::to_string(c.getValue()) +
                     (c.getIsDefault() ? " default" : ""));
  }
  // Upper-case letters sort before lower-case ones: B is 0x42, Z is 0x5A and a is 0x61. An order
  // that ignored case would begin with "apple".
  EXPECT_EQ(listed, (std::vector<std::string>{"Blue 3", "Zed 2 default", "apple 1"}));
  // Listing also fills the cache, although no constant was looked up singly.
  EXPECT_NE(db.enumConstCache().find(colour, "apple"), nullptr);

  reopen();
  ASSERT_TRUE(db.loadEnumConstantsIntoCache(colour));
  for (const char* name : {"apple", "Zed", "Blue"}) {
    EXPECT_NE(db.enumConstCache().find(colour, name), nullptr) << name;
  }
  // An enumeration without constants lists nothing and succeeds.
  const id_d empty = create("empty");
  ASSERT_TRUE(db.getEnumConstants(empty, constants));
  // The three are left from the first listing: the call appended nothing and did not clear the
  // list.
  EXPECT_EQ(constants.size(), 3u);

  // An unknown id is an error, whereas an enumeration without constants is not.
  EXPECT_FALSE(db.getEnumConstants(0x7FFF0000, constants));
  EXPECT_FALSE(db.loadEnumConstantsIntoCache(0x7FFF0000));
  EXPECT_EQ(db.getLocalError(),
            "getEnumConstants: Enum did not exist.\nloadEnumConstantsIntoCache: Enum did not "
            "exist.\n\n");
}

// The error paths, through a scripted connection.
using EnumerationFailures = ScriptedDatabase;

TEST_F(EnumerationFailures, CreateEnumWithoutAnIdRollsBack) {
  conn->refuse("UPDATE sequence_1", "");
  // A marker value, to show that a failed call leaves the caller's id untouched.
  id_d id = 5;
  EXPECT_FALSE(db.createEnum("colour", id));
  EXPECT_EQ(id, 5);
  // Nothing is inserted without an id, and createEnum closes the transaction it opened itself.
  EXPECT_EQ(conn->statements(), (Statements{"BEGIN",
                                            "UPDATE sequence_1 SET sequence_value = "
                                            "sequence_value + 1;",
                                            "ROLLBACK"}));
  // The innermost failure comes first, and each caller adds its own line after it.
  EXPECT_EQ(db.getLocalError(),
            "SQLite3StrataDB::getNextID: Query '\nUPDATE sequence_1 SET sequence_value = "
            "sequence_value + 1;\n' failed.\nStrataDB::createEnum: getNextTypeID failed.\n\n");
}

TEST_F(EnumerationFailures, FailedCommitsAreReportedAndLeaveTheCachesAlone) {
  // Provides the sequence value, so that createEnum gets as far as its commit.
  conn->answer("SELECT sequence_value", {{"1"}});
  conn->refuse("COMMIT", "");
  id_d id = NIL;
  EXPECT_FALSE(db.createEnum("colour", id));
  EXPECT_FALSE(db.setDefaultEnumConst(65536, "red"));
  EXPECT_EQ(db.getLocalError(),
            "StrataDB::createEnum: commitTransaction failed.\n"
            "StrataDB::setDefaultEnumConst: commitTransaction failed.\n\n");
  // The new enumeration may enter the cache only after its commit has succeeded; otherwise lookups
  // would find a row that was never stored.
  EXPECT_EQ(tableRows(db.enumCache(), 2), Rows());
  for (const std::string& statement : conn->statements()) {
    EXPECT_NE(statement, "ROLLBACK");
  }
}

TEST_F(EnumerationFailures, RefusedChangesAbortTheirTransaction) {
  conn->refuse("SET is_default = 'N'", "");
  EXPECT_FALSE(db.setDefaultEnumConst(65536, "red"));
  // The refusal of the first update ends the work: the statement that would mark the new default
  // is never sent.
  EXPECT_EQ(conn->statements(),
            (Statements{"BEGIN",
                        "UPDATE enumeration_constants\nSET is_default = 'N'\nWHERE enum_id = 65536",
                        "ROLLBACK"}));
  // Empties the record, so that the last statement examined below belongs to dropEnum.
  conn->clearRecord();
  conn->refuse("DELETE\nFROM enumerations", "");
  EXPECT_FALSE(db.dropEnum(65536));
  EXPECT_EQ(conn->statements().back(), "ROLLBACK");
}

TEST_F(EnumerationFailures, NullCellsAndFailedSteps) {
  // The WHERE makes this fit the lookup by id; the shorter text on the next rule fits the listing.
  conn->answer("SELECT enum_name\nFROM enumerations\nWHERE", {{std::nullopt}});
  conn->failStepAfter("SELECT enum_name\nFROM enumerations", {{"colour"}, {"number"}});
  conn->answer("SELECT enum_value_name, value, is_default", {{"red", "1", ""}});
  bool exists = false;
  std::string name;
  EXPECT_FALSE(db.enumExists(65536, exists, name));
  std::list<std::string> names = {"kept"};
  EXPECT_FALSE(db.getEnumerations(names));
  // Names read before the failing step stay in the list, so after a failure a caller may hold part
  // of the catalogue.
  EXPECT_EQ(names, (std::list<std::string>{"kept", "colour", "number"}));
  int32_t value = 0;
  EXPECT_FALSE(db.enumConstExists("red", 65536, exists, value, exists));
  EXPECT_EQ(db.getLocalError(),
            "StrataDB::enumExists: NULL VALUE EXCEPTION.\n"
            "StrataDB::getEnumerations: getNextTuple() failed.\n"
            "StrataDB::enumConstExists: NULL VALUE EXCEPTION.\n\n");
  // None of the failed lookups left an enumeration in the cache.
  EXPECT_EQ(tableRows(db.enumCache(), 2), Rows());
}

TEST_F(EnumerationFailures, ConstantOfAMissingEnumeration) {
  conn->answer("SELECT enum_value_name, is_default", {{"red", "Y"}});
  // The last argument limits a rule to one use: the first lookup of the enumeration's name finds
  // no row, and the second is refused.
  conn->answer("SELECT enum_name", {}, 1);
  conn->refuse("SELECT enum_name", "", 1);
  bool exists = false;
  std::string name;
  bool is_default = false;
  // The constant is read first and the name of its enumeration after it, so a missing enumeration
  // is noticed only once the constant has been found.
  EXPECT_FALSE(db.enumConstExists(1, 65536 | 4, exists, name, is_default));
  // The results are filled in before the failure, so they hold the constant even though the call
  // returns false.
  EXPECT_TRUE(exists);
  EXPECT_EQ(name, "red");
  EXPECT_TRUE(is_default);
  EXPECT_FALSE(db.enumConstExists(1, 65536, exists, name, is_default));
  EXPECT_EQ(db.getLocalError(),
            "StrataDB::enumConstExists: Enum with id_d 65536 did not exist.\n"
            "StrataDB::enumExists: Query '\nSELECT enum_name\nFROM enumerations\n"
            "WHERE enum_id = 65536\n' failed.\n"
            "StrataDB::enumConstExists: Getting name of enum using enumExists failed.\n\n");
}

}  // namespace
