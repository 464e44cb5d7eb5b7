// CREATE, UPDATE and DROP ENUMERATION run through the pipeline's stages on a
// temporary database: the values and default they store, and their refusals.
#include "sift_enumeration_statements.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "clause_testing.h"
#include "statement_testing.h"

namespace {

// One written constant of CREATE ENUMERATION: "DEFAULT label = value".
struct Written {
  const char* label;
  bool has_value = false;
  int32_t value = 0;
  bool is_default = false;
};

Written valued(const char* label, int32_t value) { return {label, true, value, false}; }
Written marked(Written w) {
  w.is_default = true;
  return w;
}

ECDeclaration* constants(const std::vector<Written>& written) {
  ECDeclaration* head = nullptr;
  for (const Written& w : written) {
    head = new ECDeclaration(w.is_default, heap(w.label), w.has_value ? new int32_t(w.value) : nullptr,
                             head);
  }
  return head;
}

struct Change {
  eECUpdateKind kind;
  const char* label;
  int32_t value;
  bool is_default;
};

ECUpdate* changes(const std::vector<Change>& written) {
  ECUpdate* head = nullptr;
  for (const Change& c : written) {
    head = new ECUpdate(c.kind, heap(c.label), c.value, c.is_default, head);
  }
  return head;
}

class EnumerationStatements : public StatementDatabase {
 protected:
  // The constants of the enumeration as "label=value", the default marked with a *.
  std::vector<std::string> stored(const std::string& name) {
    bool exists = false;
    id_d id = NIL;
    EXPECT_TRUE(db.enumExists(name, exists, id));
    std::list<EnumConstInfo> list;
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
    const std::string name = "e" + std::to_string(n++);
    StatementOutcome r = create(name, c.written);
    ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
    EXPECT_THAT(stored(name), UnorderedElementsAreArray(c.stored)) << name;
  }
}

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

  r = run(new DropEnumerationStatement(&env, heap("mood")));
  EXPECT_FALSE(r.compiler_ok);
  EXPECT_EQ(r.errors, "Symbolchecking failed with compiler error\nEnumeration mood did not exist.\n");
}
