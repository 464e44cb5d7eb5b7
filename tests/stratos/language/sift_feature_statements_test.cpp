// GET FEATURES and GET SET FROM FEATURE run through the pipeline's stages on a
// temporary database, with their result tables printed in each output kind, and
// the test that tells FROM SET string features.
#include "sift_feature_statements.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "clause_testing.h"
#include "sift_statement_clauses.h"
#include "statement_testing.h"

namespace {

// The parser's feature list: the item written last in front.
FeatureListItem* featureList(const std::vector<std::string>& written) {
  // Each new item takes the current head as its successor, so {"surface", "pos", "tags"} becomes
  // the chain tags, pos, surface. The printed tables still have the columns in written order, so
  // this reversal has to stay. An empty vector gives a null list.
  FeatureListItem* head = nullptr;
  for (const std::string& name : written) {
    head = new FeatureListItem(heap(name), nullptr, head);
  }
  return head;
}

// Both helpers build a statement on the fixture's environment and hand it to run, which reports
// how far the stages came. printed() then renders the table of the statement run last, so a test
// has to read its output before it runs another.
class FeatureStatements : public StatementDatabase {
 protected:
  StatementOutcome getFeatures(const std::vector<std::string>& features,
                               const std::vector<id_d>& ids, const std::string& object_type) {
    // The constructor takes the id_ds before the features, the other way round from this helper's
    // parameters.
    return run(new GetFeaturesStatement(&env, idList(ids), featureList(features), heap(object_type)));
  }
  StatementOutcome getSet(const std::string& feature, const std::string& object_type) {
    // Both names are passed as plain text, feature first; swapping them would still compile and
    // would look up the wrong names.
    return run(new GetSetFromFeatureStatement(&env, heap(feature), heap(object_type)));
  }
};

}  // namespace

TEST(FeatureTypeIsFromSet, OnlyStringKindsWithTheFlag) {
  // The rows that give true have bit 0x200 set and a low byte of 1 or 2. Bits 0x100 and 0x10000
  // make no difference, as 0x301 and 0x10201 show. 0x203 has both low bits set and still gives
  // false, so the low part has to be compared as a value, not tested bit by bit.
  const struct {
    FEATURE_TYPE type;
    bool from_set;
  } cases[] = {{0x201, true},  {0x202, true},  {0x301, true},  {0x302, true},
               {0x001, false}, {0x002, false}, {0x200, false}, {0x204, false},
               {0x203, false}, {0x20C, false}, {0x10201, true}};
  for (const auto& c : cases) {
    // Printing in hex makes a failing case readable against the table above, which is written in
    // hex too.
    EXPECT_EQ(featureTypeIsFromSet(c.type), c.from_set) << std::hex << c.type;
  }
}

// The object type is written "Word" here and "word" in the refusals below; both are found, so the
// lookup ignores case.
TEST_F(FeatureStatements, GetFeaturesPrintsItsTable) {
  // The id_ds 3, 1, 3 ask for objects 1 and 3, once each.
  StatementOutcome r = getFeatures({"surface", "pos", "tags"}, {3, 1, 3}, "Word");
  // Without a result there is nothing to print, so the test stops here and shows the texts of both
  // the compiler and the database.
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  // A column is as wide as its longest entry, here the heading: "1" is padded to the 11 characters
  // of "id_d : id_d". The list value carries a blank of its own at both ends, which is why two
  // blanks stand before "noun verb".
  EXPECT_EQ(printed(kOKConsole),
            "+-------------+------------------+----------------------------+-------------------------------------+\n"
            "| id_d : id_d | surface : string | pos : enum(part_of_speech) | tags : list_of_enum(part_of_speech) |\n"
            "+-------------+------------------+----------------------------+-------------------------------------+\n"
            "| 1           | In               | verb                       |  noun verb                          |\n"
            "| 3           | erat             | noun                       |  noun verb                          |\n"
            "+-------------+------------------+----------------------------+-------------------------------------+\n");
  // The expected text starts with a line feed, because the raw string opens right before one, and
  // has none after the closing tag. The enum's name is an attribute of its own here instead of
  // standing in parentheses.
  EXPECT_EQ(printed(kOKXML), R"(
<table>
   <theader>
      <theadercolumn><tcaption>id_d</tcaption><ttype type="id_d"/></theadercolumn>
      <theadercolumn><tcaption>surface</tcaption><ttype type="string"/></theadercolumn>
      <theadercolumn><tcaption>pos</tcaption><ttype type="enum" enum_type="part_of_speech"/></theadercolumn>
      <theadercolumn><tcaption>tags</tcaption><ttype type="list_of_enum" enum_type="part_of_speech"/></theadercolumn>
   </theader>
   <trow>
      <tcolumn>1</tcolumn>
      <tcolumn>In</tcolumn>
      <tcolumn>verb</tcolumn>
      <tcolumn> noun verb </tcolumn>
   </trow>
   <trow>
      <tcolumn>3</tcolumn>
      <tcolumn>erat</tcolumn>
      <tcolumn>noun</tcolumn>
      <tcolumn> noun verb </tcolumn>
   </trow>
</table>)");
  // The output is a named member without braces around it, so it is not a complete JSON document
  // by itself. Cell values are quoted strings, the id_d included.
  EXPECT_EQ(printed(kOKJSON), R"("table": {
   "theader": [
      {
         "tcaption": "id_d",
         "ttype": "id_d"
      },
      {
         "tcaption": "surface",
         "ttype": "string"
      },
      {
         "tcaption": "pos",
         "ttype": "enum",
         "enum_type": "part_of_speech"
      },
      {
         "tcaption": "tags",
         "ttype": "list_of_enum",
         "enum_type": "part_of_speech"
      }
   ],
   "trows": [
      {
         "tcolumns": [
            "1",
            "In",
            "verb",
            " noun verb "
         ]
      },
      {
         "tcolumns": [
            "3",
            "erat",
            "noun",
            " noun verb "
         ]
      }
   ]
})");
}

TEST_F(FeatureStatements, GetFeaturesRefusals) {
  StatementOutcome r = getFeatures({"surface"}, {1}, "lexeme");
  EXPECT_FALSE(r.compiler_ok);
  EXPECT_EQ(r.stage, kStageSymbol);
  EXPECT_EQ(r.errors,
            "Symbolchecking failed with compiler error\nObject type name 'lexeme' does not exist.\n");

  // The list mixes a feature that exists with one that does not; the good one does not save the
  // statement, and the message names just the missing one.
  r = getFeatures({"surface", "mood"}, {1}, "word");
  EXPECT_FALSE(r.compiler_ok);
  EXPECT_EQ(r.errors, "Symbolchecking failed with compiler error\n"
                      "Feature 'mood' does not exist for the given object type.\n");
}

TEST_F(FeatureStatements, GetSetFromFeature) {
  id_d lexeme = NIL;
  // The flag is joined to the kind by OR. The same value describes lemma when the type is created
  // and again with the objects' values, so the two must stay in step.
  const FEATURE_TYPE from_set = kFeatureKindString | kFeatureFromSet;
  ASSERT_TRUE(db.createObjectType("lexeme", {FeatureInfo("lemma", "", from_set, ""),
                                             FeatureInfo("gloss", "", kFeatureKindString, "")},
                                  kMultipleRangeObjects, kNonUniqueMonads, lexeme));
  // The value "sum" is stored twice so that the result can show that duplicates collapse.
  const char* const lemmas[] = {"sum", "in", "sum"};
  // Both offsets hang on the start value 20: id_d 21 gets monad 21 - 19 = 2 and lemma 21 - 20 = 1,
  // "in". A longer loop needs more entries in lemmas, or the index runs past its end.
  for (id_d id = 20; id < 23; ++id) {
    ASSERT_TRUE(db.createObject(id, "lexeme", lexeme, SetOfMonads(id - 19, id - 19),
                                kMultipleRangeObjects,
                                {FeatureInfo("lemma", "", from_set, lemmas[id - 20]),
                                 FeatureInfo("gloss", "", kFeatureKindString, "")}))
        << db.errorMessage();
  }
  StatementOutcome r = getSet("lemma", "lexeme");
  ASSERT_TRUE(r.db_ok && r.compiler_ok) << r.errors << db.errorMessage();
  // Three objects give two rows. The comparison is exact, so the order counts too: "sum" comes
  // before "in", which is not alphabetical. The column is headed "value", not with the feature's
  // name.
  EXPECT_EQ(printed(kOKConsole),
            "+----------------+\n"
            "| value : string |\n"
            "+----------------+\n"
            "| sum            |\n"
            "| in             |\n"
            "+----------------+\n");
  EXPECT_EQ(printed(kOKXML), R"(
<table>
   <theader>
      <theadercolumn><tcaption>value</tcaption><ttype type="string"/></theadercolumn>
   </theader>
   <trow>
      <tcolumn>sum</tcolumn>
   </trow>
   <trow>
      <tcolumn>in</tcolumn>
   </trow>
</table>)");
  EXPECT_EQ(printed(kOKJSON), R"("table": {
   "theader": [
      {
         "tcaption": "value",
         "ttype": "string"
      }
   ],
   "trows": [
      {
         "tcolumns": [
            "sum"
         ]
      },
      {
         "tcolumns": [
            "in"
         ]
      }
   ]
})");

  // The first two cases stop at the symbol stage because a name is unknown. The last two get past
  // it, since their features exist, and stop at the type stage for want of FROM SET.
  const struct {
    const char* feature;
    const char* object_type;
    int32_t stage;
    const char* errors;
  } refusals[] = {
      {"lemma", "noun", kStageSymbol,
       "Symbolchecking failed with compiler error\nObject type name 'noun' does not exist.\n"},
      {"stem", "lexeme", kStageSymbol,
       "Symbolchecking failed with compiler error\n"
       "The feature name 'stem' does not exist on object type 'lexeme'.\n"},
      {"gloss", "lexeme", kStageType,
       "Typechecking failed with compiler error\n"
       "The feature name 'gloss' on object type 'lexeme' was not declared FROM SET.  Thus you "
       "cannot get any set from it.\n"},
      {"frequency", "word", kStageType,
       "Typechecking failed with compiler error\n"
       "The feature name 'frequency' on object type 'word' was not declared FROM SET.  Thus you "
       "cannot get any set from it.\n"},
  };
  for (const auto& c : refusals) {
    r = getSet(c.feature, c.object_type);
    // A refusal is the fault of the statement, not of the database, so this flag stays true while
    // the compiler's one turns false.
    EXPECT_TRUE(r.db_ok);
    EXPECT_FALSE(r.compiler_ok);
    EXPECT_EQ(r.stage, c.stage) << c.feature;
    EXPECT_EQ(r.errors, c.errors);
  }
}
