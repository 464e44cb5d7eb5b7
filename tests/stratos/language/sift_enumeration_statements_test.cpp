// CREATE, UPDATE and DROP ENUMERATION run through the pipeline's stages on a
// temporary database: the values and default they store, their refusals, and their
// transactions: a statement that fails, or whose writer is killed, leaves the
// enumeration as it was or whole.
#include "sift_enumeration_statements.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "clause_testing.h"
#include "recording_vfs.h"
#include "statement_testing.h"
#include "stratos/language/sift_execute.h"

namespace {

// One written constant of CREATE ENUMERATION: "DEFAULT label = value".
struct Written {
  // Points at the caller's text and owns nothing; the tables in the tests fill it with string
  // literals.
  const char* label;
  // False means no value was written, which differs from a written 0: constants() then passes a
  // null pointer and leaves the numbering to the statement.
  bool has_value = false;
  int32_t value = 0;
  bool is_default = false;
};

Written valued(const char* label, int32_t value) { return {label, true, value, false}; }
// Takes its argument by value and returns the changed copy, so it can wrap a braced label or the
// result of valued() inside a case table.
Written marked(Written w) {
  w.is_default = true;
  return w;
}

// Builds the list back to front: each node receives the previous head as its last argument, so the
// pointer returned is the constant written last. For {a, b, c} that is c, with a handed over
// first. No constants give a null list. Nothing is freed here; the nodes go to the statement being
// built.
ECDeclaration* constants(const std::vector<Written>& written) {
  ECDeclaration* head = nullptr;
  for (const Written& w : written) {
    // A null value pointer stands for "no value written", so valued("c", 0) must still allocate an
    // int32_t holding 0.
    head = new ECDeclaration(w.is_default, heap(w.label), w.has_value ? new int32_t(w.value) : nullptr,
                             head);
  }
  return head;
}

// One change of UPDATE ENUMERATION. A removal has no use for a value or a default mark, so the
// tables write 0 and false there.
struct Change {
  eECUpdateKind kind;
  const char* label;
  int32_t value;
  bool is_default;
};

// Links the changes in the same way as constants(): the node returned is the last change written,
// and an empty table gives null.
ECUpdate* changes(const std::vector<Change>& written) {
  ECUpdate* head = nullptr;
  for (const Change& c : written) {
    head = new ECUpdate(c.kind, heap(c.label), c.value, c.is_default, head);
  }
  return head;
}

// Fails CreateEnumConst for one label, as a database failure would.
class FailingConstantsDB : public SQLite3StrataDB {
 public:
  using SQLite3StrataDB::SQLite3StrataDB;

  bool CreateEnumConst(id_d enum_id, const std::string& enum_name,
                       const EnumConstInfo& constant) override {
    // The label is tested first, so for the refused one the base class is not called and its
    // constant does not reach the table. The caller just sees false, while other labels are stored
    // as usual.
    return constant.getName() != refused_label &&
           SQLite3StrataDB::CreateEnumConst(enum_id, enum_name, constant);
  }

  // Compared exactly, case included. While empty it refuses none of the labels used here, so the
  // database behaves like its base class.
  std::string refused_label;
};

// The constants of the enumeration in the table, as "label=value", the default
// marked with a *.
std::vector<std::string> stored(StrataDB& db, const std::string& name) {
  bool exists = false;
  id_d id = NIL;
  EXPECT_TRUE(db.enumExists(name, exists, id));
  std::list<EnumConstInfo> list;
  // An enumeration that does not exist gives an empty result and no test failure, which lets
  // callers compare the state before a CREATE or after a DROP. The lookup itself must still
  // succeed.
  if (exists) {
    EXPECT_TRUE(db.getEnumConstants(id, list));
  }
  std::vector<std::string> out;
  for (const EnumConstInfo& constant : list) {
    out.push_back((constant.getIsDefault() ? "*" : "") + constant.getName() + "=" +
                  std::to_string(constant.getValue()));
  }
  return out;
}

// The labels among those asked for that the enumeration has, in the same form, as
// the lookups that answer from the caches first find them.
std::vector<std::string> found(StrataDB& db, const std::string& name,
                               const std::vector<std::string>& labels) {
  bool exists = false;
  id_d id = NIL;
  EXPECT_TRUE(db.enumExists(name, exists, id));
  std::vector<std::string> out;
  // The result follows the order of the labels asked for, not that of the table, so two results
  // for the same labels can be compared with ==.
  for (const std::string& label : labels) {
    // Declared inside the loop so that a label that is not found cannot inherit the answer of the
    // one before it.
    bool has = false;
    int32_t value = 0;
    bool is_default = false;
    if (exists) {
      EXPECT_TRUE(db.enumConstExists(label, id, has, value, is_default)) << label;
    }
    if (has) {
      out.push_back((is_default ? "*" : "") + label + "=" + std::to_string(value));
    }
  }
  return out;
}

// The constants of the enumeration in the database file, read by a connection of
// its own.
std::vector<std::string> storedIn(const std::string& path, const std::string& name) {
  // A new connection starts without what the fixture's connection has cached or left uncommitted,
  // so the result reflects what the file holds.
  SQLite3StrataDB other(path, queryTestKey());
  EXPECT_TRUE(other.connectionOk());
  return stored(other, name);
}

// Runs a Sift text on the database file through a connection of its own.
void runOn(const std::string& path, const std::string& text) {
  SQLite3StrataDB other(path, queryTestKey());
  SiftExecEnv other_env(&other, nullptr);
  // Required by the call but dropped, like the returned status. Callers judge a run by the
  // constants it leaves in the file, so a text that fails goes unnoticed here.
  bool compiler_ok = false;
  siftExecuteString(&other_env, text, compiler_ok, false, false, nullptr);
}

// Runs statements built directly from the tables, without parsing Sift text, on a database that
// can be told to refuse one label. The tests share the enumeration part_of_speech, which starts as
// noun=1, verb=2 (the default) and adverb=3.
class EnumerationStatements : public StatementDatabaseOf<FailingConstantsDB> {
 protected:
  // Hides the free function of the same name inside the tests, so reading through another
  // connection has to be written ::stored.
  std::vector<std::string> stored(const std::string& name) { return ::stored(db, name); }

  // A copy of the database file in a fresh folder of that name; its path.
  std::string copyOfDatabase(const std::string& name) {
    const std::filesystem::path dir = folder.path() / name;
    // The kill test asks for the same folder name again and again. copy_file refuses to overwrite,
    // and a journal left by a killed writer must not lie beside the next copy, where SQLite could
    // apply it.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directory(dir);
    // Only the database file itself is copied, so no transaction may be open on db at this point.
    std::filesystem::copy_file(path, dir / "query.db");
    return (dir / "query.db").string();
  }

  // Whether the connection runs no transaction: a new one can begin.
  bool noTransactionOpen() { return db.beginTransaction() && db.abortTransaction(); }

  StatementOutcome create(const std::string& name, const std::vector<Written>& written) {
    return run(new CreateEnumerationStatement(&env, heap(name), constants(written)));
  }
  StatementOutcome update(const std::string& name, const std::vector<Change>& written) {
    return run(new UpdateEnumerationStatement(&env, heap(name), changes(written)));
  }
};

using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;

}  // namespace

// The first constant without a value gets 1 and a later one gets its predecessor's value plus one:
// after b = 10, c becomes 11, and after a = -2, b becomes -1. Where no constant is marked, the
// first one is the default.
TEST_F(EnumerationStatements, CreateStoresValuesAndDefault) {
  const struct {
    std::vector<Written> written;
    std::vector<std::string> stored;
  } cases[] = {
      {{{"a"}, {"b"}, {"c"}}, {"*a=1", "b=2", "c=3"}},
      {{{"a"}, valued("b", 10), {"c"}}, {"*a=1", "b=10", "c=11"}},
      {{valued("a", -2), marked({"b"}), valued("c", 0)}, {"a=-2", "*b=-1", "c=0"}},
      // Labels that differ by case are different labels.
      {{{"a"}, {"A"}}, {"*a=1", "A=2"}},
  };
  int n = 0;
  for (const auto& c : cases) {
    // Each case needs a name of its own, e0, e1 and so on, because creating a name that exists is
    // refused.
    const std::string name = "e" + std::to_string(n++);
    StatementOutcome r = create(name, c.written);
    ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
    EXPECT_THAT(stored(name), UnorderedElementsAreArray(c.stored)) << name;
  }
}

// Enumeration names are matched without regard to case, so Part_Of_Speech collides with
// part_of_speech, while the message repeats the name as written. In the last case b would need
// 2147483648, one more than an int32_t holds, and is refused instead of wrapping round.
TEST_F(EnumerationStatements, CreateRefusals) {
  const struct {
    const char* name;
    std::vector<Written> written;
    const char* errors;
  } cases[] = {
      {"e", {marked({"a"}), {"b"}, marked({"c"})},
       "Weeding failed with compiler error\nYou cannot have more than one default\n"},
      {"Part_Of_Speech", {{"a"}},
       "Symbolchecking failed with compiler error\nEnumeration Part_Of_Speech exists already!\n"},
      {"e", {valued("a", 5), marked({"b"}), valued("c", 5)},
       "Symbolchecking failed with compiler error\n"
       "Value 5 is assigned to more than one label.\nThis is not allowed.\n"},
      {"e", {{"a"}, {"b"}, valued("a", 7)},
       "Symbolchecking failed with compiler error\n"
       "Enumeration constant a is declared more than once.\nThis is not allowed.\n"},
      {"e", {valued("a", 2147483647), {"b"}},
       "Symbolchecking failed with compiler error\n"
       "Enumeration constant b would take a value beyond 2147483647.\n"},
  };
  for (const auto& c : cases) {
    StatementOutcome r = create(c.name, c.written);
    // A refusal is a compiler error: the database did its work, so db_ok stays true.
    EXPECT_TRUE(r.db_ok);
    EXPECT_FALSE(r.compiler_ok);
    EXPECT_EQ(r.errors, c.errors);
  }
  // Nothing was stored.
  std::list<std::string> names;
  ASSERT_TRUE(db.getEnumerations(names));
  EXPECT_THAT(names, UnorderedElementsAre("part_of_speech"));
}

TEST_F(EnumerationStatements, UpdateChanges) {
  const struct {
    std::vector<Change> written;
    std::vector<std::string> stored;
  } cases[] = {
      // ADD written without ADD is an ADD.
      {{{kECAdd, "pronoun", 4, false}}, {"noun=1", "*verb=2", "adverb=3", "pronoun=4"}},
      // A swap of values: uniqueness is judged after all changes.
      {{{kECUpdate, "noun", 2, false}, {kECUpdate, "verb", 1, true}},
       {"noun=2", "*verb=1", "adverb=3"}},
      {{{kECRemove, "verb", 0, false}, {kECAdd, "particle", 7, true}},
       {"noun=1", "adverb=3", "*particle=7"}},
      {{{kECUpdate, "adverb", 9, true}}, {"noun=1", "verb=2", "*adverb=9"}},
      // A value added before the constant holding it moves away.
      {{{kECAdd, "pronoun", 2, false}, {kECUpdate, "verb", 5, true}},
       {"noun=1", "*verb=5", "adverb=3", "pronoun=2"}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written.front().label);
    const std::string name = "pos" + std::to_string(n++);
    // A fresh enumeration per case keeps the changes from adding up; each expected list starts
    // from noun=1, *verb=2, adverb=3. Marking another constant takes the mark from verb, and verb
    // may be removed once particle is the new default.
    ASSERT_TRUE(create(name, {{"noun"}, marked({"verb"}), {"adverb"}}).compiler_ok);
    StatementOutcome r = update(name, c.written);
    ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
    EXPECT_THAT(stored(name), UnorderedElementsAreArray(c.stored));
  }
}

TEST_F(EnumerationStatements, UpdateRefusals) {
  const struct {
    const char* name;
    std::vector<Change> written;
    const char* errors;
  } cases[] = {
      {"mood", {{kECAdd, "x", 1, false}},
       "Symbolchecking failed with compiler error\nEnumeration mood did not exist.\n"},
      {"part_of_speech", {{kECAdd, "a", 5, true}, {kECUpdate, "noun", 6, true}},
       "Weeding failed with compiler error\nYou cannot have more than one default\n"},
      {"part_of_speech", {{kECAdd, "pronoun", 4, false}, {kECAdd, "noun", 5, false}},
       "Symbolchecking failed with compiler error\n"
       "Enumeration constant noun exists already.  Cannot add.\n"},
      {"part_of_speech", {{kECUpdate, "pronoun", 4, false}},
       "Symbolchecking failed with compiler error\n"
       "Enumeration constant pronoun does not exist.  Cannot update.\n"},
      {"part_of_speech", {{kECRemove, "pronoun", 0, false}},
       "Symbolchecking failed with compiler error\n"
       "Enumeration constant pronoun does not exist.  Cannot remove.\n"},
      {"part_of_speech", {{kECRemove, "verb", 0, false}},
       "Symbolchecking failed with compiler error\n"
       "Default is removed without specifying new default.\n"},
      // Every clash after the changes is reported.
      {"part_of_speech",
       {{kECAdd, "pronoun", 1, false}, {kECUpdate, "adverb", 2, false}},
       "Symbolchecking failed with compiler error\n"
       "Value 2 would exist for more than one label after update.\nThis is not allowed.\n"
       "Value 1 would exist for more than one label after update.\nThis is not allowed.\n"},
  };
  for (const auto& c : cases) {
    // The cases share one part_of_speech, so each depends on the refusals before it having changed
    // nothing. In the last case pronoun joins noun at 1 and adverb joins verb at 2, so both values
    // clash; the exact comparison also fixes the order of the two messages.
    StatementOutcome r = update(c.name, c.written);
    EXPECT_TRUE(r.db_ok);
    EXPECT_FALSE(r.compiler_ok);
    EXPECT_EQ(r.errors, c.errors);
  }
  EXPECT_THAT(stored("part_of_speech"), UnorderedElementsAre("noun=1", "*verb=2", "adverb=3"));
}

TEST_F(EnumerationStatements, Drop) {
  // An enumeration that a feature uses stays, with its constants.
  StatementOutcome r = run(new DropEnumerationStatement(&env, heap("part_of_speech")));
  EXPECT_TRUE(r.db_ok);
  EXPECT_FALSE(r.compiler_ok);
  EXPECT_EQ(r.errors,
            "Symbolchecking failed with compiler error\nEnumeration part_of_speech cannot be "
            "dropped: feature pos of object type word uses it.\n");
  EXPECT_THAT(stored("part_of_speech"), UnorderedElementsAre("noun=1", "*verb=2", "adverb=3"));

  ASSERT_TRUE(create("mood", {{"indicative"}}).compiler_ok);
  r = run(new DropEnumerationStatement(&env, heap("mood")));
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  std::list<std::string> names;
  ASSERT_TRUE(db.getEnumerations(names));
  EXPECT_THAT(names, UnorderedElementsAre("part_of_speech"));

  // Dropping the same name again must fail as for an unknown one, which shows that the lookup by
  // name has forgotten it too.
  r = run(new DropEnumerationStatement(&env, heap("mood")));
  EXPECT_FALSE(r.compiler_ok);
  EXPECT_EQ(r.errors, "Symbolchecking failed with compiler error\nEnumeration mood did not exist.\n");
}

TEST_F(EnumerationStatements, AFailedStatementTakesBackWhatItStored) {
  // Mixes labels present from the start with ones the failing statements try to add, so a cache
  // that kept an undone addition shows up, as does one that lost a restored constant.
  const std::vector<std::string> labels = {"noun", "verb", "adverb", "pronoun", "particle",
                                           "indicative", "imperative"};
  const struct {
    const char* name;
    // Wrapped in a function so that the statement is built and run only after the state before it
    // was read and refused_label was set.
    std::function<StatementOutcome()> run;
    const char* refused_label;
    const char* errors;
  } cases[] = {
      {"mood",
       [this] {
         return create("mood", {{"indicative"}, {"subjunctive"}, {"imperative"}});
       },
       "imperative", "Executing failed with database error\nCould not create constants.\n"},
      // The second ADD of a label finds it taken by the first.
      {"part_of_speech",
       [this] {
         return update("part_of_speech",
                       {{kECAdd, "pronoun", 4, false}, {kECAdd, "pronoun", 5, false}});
       },
       "", "Executing failed with database error\n"},
      {"part_of_speech",
       [this] {
         // Combines a removal, a new value and an addition that is refused: afterwards adverb must
         // be back, noun must be 1 again and verb must still be the default.
         return update("part_of_speech", {{kECRemove, "adverb", 0, false},
                                          {kECUpdate, "noun", 5, false},
                                          {kECAdd, "particle", 7, true}});
       },
       "particle", "Executing failed with database error\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.errors);
    const std::vector<std::string> before = stored(c.name);
    const std::vector<std::string> before_found = found(db, c.name, labels);
    db.refused_label = c.refused_label;
    StatementOutcome r = c.run();
    // Cleared at once, so that the CREATE after the loop can store its constants.
    db.refused_label.clear();
    EXPECT_FALSE(r.db_ok);
    EXPECT_EQ(r.errors, c.errors);
    // The caches agree with the table, here and for another connection.
    EXPECT_EQ(found(db, c.name, labels), before_found);
    EXPECT_EQ(found(*secondConnection(), c.name, labels), before_found);
    EXPECT_EQ(stored(c.name), before);
    // Beginning a transaction would fail if the failed statement had left its own open.
    EXPECT_TRUE(noTransactionOpen());
  }
  // The name is free again.
  StatementOutcome r = create("mood", {{"indicative"}});
  EXPECT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
}

TEST_F(EnumerationStatements, AKilledStatementLeavesTheEnumerationAsItWasOrWhole) {
  std::string create_text = "CREATE ENUMERATION big = { ";
  std::string update_text = "UPDATE ENUMERATION part_of_speech = { ";
  // Many constants make the statement write enough for kills to land at different depths. The
  // added values run from 10 to 309, clear of the 1 to 3 already taken, and the closing change
  // moves the default to noun, so a partial update is visible there as well.
  for (int i = 0; i < 300; ++i) {
    create_text += "k" + std::to_string(i) + ", ";
    update_text += "ADD a" + std::to_string(i) + " = " + std::to_string(10 + i) + ", ";
  }
  create_text += "DEFAULT kz = 9999 } GO";
  update_text += "UPDATE DEFAULT noun = 1 } GO";
  ASSERT_TRUE(create("mood", {{"indicative"}, {"subjunctive"}}).compiler_ok);
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"big", create_text},
      {"part_of_speech", update_text},
      {"mood", "DROP ENUMERATION mood GO"},
  };
  constexpr size_t kKills = 8;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> before = stored(c.name);
    // A run to the end tells how many changes reach the disk, and what it leaves.
    const std::string whole = copyOfDatabase("whole");
    recording_vfs::start(std::filesystem::path(whole).parent_path().string());
    runOn(whole, c.text);
    const size_t changes = recording_vfs::stop().size();
    const std::vector<std::string> after = storedIn(whole, c.name);
    // Guards the check below: if the complete run had changed nothing, before and after would be
    // equal and the kills would prove little. It also catches a text that failed, as runOn reports
    // nothing.
    ASSERT_NE(after, before);
    for (size_t k = 1; k < kKills; ++k) {
      // Spreads seven kills evenly over the run: with 100 changes they fall before 12, 25, 37, 50,
      // 62, 75 and 87. As k stays below kKills, the point lies before the end of the run.
      const size_t at = changes * k / kKills;
      const std::string killed = copyOfDatabase("killed");
      // SIGKILL ends a whole process, so the writer runs in a child and the test survives to
      // inspect the file.
      const pid_t child = fork();
      ASSERT_NE(child, -1);
      if (child == 0) {
        recording_vfs::start(std::filesystem::path(killed).parent_path().string());
        recording_vfs::killBefore(at);
        runOn(killed, c.text);
        // Reached only if the kill did not happen; the normal exit then fails the WIFSIGNALED
        // check in the parent. _exit keeps the child from running the rest of the tests or the
        // parent's exit handlers.
        _exit(0);
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
          << "the writer was not killed before change " << at << " (status " << status << ")";
      // Read only after waitpid, when the writer is gone. Opening and reading the file lets SQLite
      // undo an unfinished transaction, so this is the state the next user would find.
      const std::vector<std::string> left = storedIn(killed, c.name);
      EXPECT_TRUE(left == before || left == after)
          << "killed before change " << at << " of " << changes << ": " << left.size()
          << " constants left, " << before.size() << " before, " << after.size() << " after";
    }
  }
}

TEST_F(EnumerationStatements, InsideAUserTransactionTheUserCommitsOrAborts) {
  const std::vector<std::string> before = stored("part_of_speech");
  // The order matters: the aborted round leaves mood and pronoun absent, so the committed round
  // can create them. The other way round, the second CREATE would be refused.
  for (const bool commit : {false, true}) {
    SCOPED_TRACE(commit ? "committed" : "aborted");
    ASSERT_TRUE(db.beginTransaction());
    StatementOutcome r = create("mood", {{"indicative"}, {"subjunctive"}});
    ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
    // A failing statement leaves what it stored to the user too.
    r = update("part_of_speech", {{kECAdd, "pronoun", 4, false}, {kECAdd, "pronoun", 5, false}});
    EXPECT_FALSE(r.db_ok);
    // The first ADD stays visible inside the open transaction although the second one failed the
    // statement, so it is the user's commit or abort that decides its fate.
    EXPECT_THAT(stored("part_of_speech"), ::testing::Contains("pronoun=4"));
    if (commit) {
      ASSERT_TRUE(db.commitTransaction()) << db.errorMessage();
    } else {
      ASSERT_TRUE(db.abortTransaction()) << db.errorMessage();
    }
    std::unique_ptr<SQLite3StrataDB> other = secondConnection();
    const std::vector<std::string> mood =
        commit ? std::vector<std::string>{"*indicative=1", "subjunctive=2"}
               : std::vector<std::string>();
    EXPECT_EQ(::stored(*other, "mood"), mood);
    // Starting from three constants, the commit leaves four, with pronoun from the failed
    // statement among them, and the abort leaves three.
    EXPECT_EQ(::stored(*other, "part_of_speech").size(), before.size() + (commit ? 1 : 0));
  }
}
