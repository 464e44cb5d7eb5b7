// Database-side feature restrictions built by the layer's factories: the rendered
// text of trees, their ownership, and trees too deep or too long for recursion.
#include "stratos/storage/strata_ffeatures.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "stratos/storage/sqlite3stratadb.h"
#include "stratos/storage/string_list.h"
#include "thrown_text.h"

namespace {

// A feature type whose values are rendered as bare numbers: the tests pair it with kEVEnum values
// and with lists of EnumConstInfo.
constexpr FEATURE_TYPE kEnumPos = 0x20000 | 4;

// The caller owns the list. Comparisons built from it do not free it, so the tests keep it in a
// unique_ptr beside the tree.
IntegerList* integers(std::initializer_list<int32_t> values) {
  IntegerList* list = new IntegerList();
  for (int32_t value : values) {
    list->append(value);
  }
  return list;
}

// A layer without a database file: rendering needs only its quoting and caches.
class RestrictionsTest : public ::testing::Test {
 protected:
  RestrictionsTest() : db("", "") {}

  // Ownership of value goes to the factory, and the result belongs to the caller until a factor
  // takes it. The result can be null: the factory gives no comparison for an ordering on a FROM
  // SET string. 0x10000 must stay the number that the string-set cache is filled under in the FROM
  // SET test, or the id of the string is not found there.
  StrataComparison* compare(const std::string& feature, FEATURE_TYPE type, eComparisonOp op,
                            StrataValue* value) {
    return db.newStrataComparison(feature, "", type, "Word", 0x10000, op, value);
  }
  StrataComparison* compareInt(const std::string& feature, eComparisonOp op, int32_t value) {
    return compare(feature, kFeatureKindInteger, op, new StrataValue(kEVInt, value));
  }
  StrataFFactor* factor(StrataComparison* comparison) { return db.newStrataFFactor(comparison); }
  // A disjunction of one term of one factor.
  StrataFFeatures* single(StrataFFactor* f) {
    // A null first argument starts a chain; passing an earlier term or disjunction there instead
    // extends it with AND or OR.
    return db.newStrataFFeatures(nullptr, db.newStrataFTerm(nullptr, f));
  }
  // Takes over the comparison: root frees it on return, so a comparison can be rendered this way
  // only once. The text is returned by value and outlives the tree.
  std::string render(StrataComparison* comparison) {
    std::unique_ptr<StrataFFeatures> root(single(factor(comparison)));
    return root->getConstraints(&db);
  }

  SQLite3StrataDB db;
};

TEST_F(RestrictionsTest, TheTreeOfAnAndWithANegatedBracketedOrRendersInWrittenOrder) {
  // a = 1 AND NOT (b IN (2, 3) OR c <> 4)
  std::unique_ptr<IntegerList> b_values(integers({2, 3}));
  // The tree is built from the leaves up with raw pointers, each handed to the node made next.
  // Only the finished root goes into a unique_ptr; holding an inner node in one as well would free
  // it twice.
  StrataFFactor* a = factor(compareInt("a", kEqual, 1));
  StrataFFeatures* d1 = single(factor(
      db.newStrataComparison("b", "", kFeatureKindInteger, "word", 0x10000, b_values.get())));
  StrataFFeatures* d2 =
      db.newStrataFFeatures(d1, db.newStrataFTerm(nullptr, factor(compareInt("c", kNotEqual, 4))));
  // The overload decides the meaning: a factor made from a disjunction is a bracket, a factor made
  // from a factor is a negation. The negation writes parentheses of its own, hence the doubled
  // ones in the expected text.
  StrataFFactor* negation = db.newStrataFFactor(db.newStrataFFactor(d2));
  StrataFTerm* t2 = db.newStrataFTerm(db.newStrataFTerm(nullptr, a), negation);
  std::unique_ptr<StrataFFeatures> root(db.newStrataFFeatures(nullptr, t2));

  EXPECT_EQ(root->getConstraints(&db),
            "OS.stf_a = 1 AND NOT ((OS.stf_b IN  (2,3) OR OS.stf_c <> 4))");
  // Deleting the root leaves the integer list alone: it is still readable here.
  root.reset();
  EXPECT_EQ(b_values->getDelimitedString(" "), " 2 3 ");
}

TEST_F(RestrictionsTest, AndBindsTighterThanOrSoTermsGetNoBrackets) {
  // a = 1 OR b = 2 AND NOT c = 3, and a negated bracketed c = 3.
  StrataFFeatures* first = single(factor(compareInt("a", kEqual, 1)));
  StrataFTerm* term =
      db.newStrataFTerm(db.newStrataFTerm(nullptr, factor(compareInt("b", kEqual, 2))),
                        db.newStrataFFactor(factor(compareInt("c", kEqual, 3))));
  std::unique_ptr<StrataFFeatures> root(db.newStrataFFeatures(first, term));
  // The negation of a plain comparison has one pair of parentheses, its own. The bracketed factor
  // below adds a second pair around the same comparison.
  EXPECT_EQ(root->makeConstraints(&db), "OS.stf_a = 1 OR OS.stf_b = 2 AND NOT (OS.stf_c = 3)");

  std::unique_ptr<StrataFFactor> bracketed(
      db.newStrataFFactor(db.newStrataFFactor(single(factor(compareInt("c", kEqual, 3))))));
  EXPECT_EQ(bracketed->makeConstraints(&db), "NOT ((OS.stf_c = 3))");
}

TEST_F(RestrictionsTest, ValuesAreWrittenByTheFeaturesKind) {
  std::unique_ptr<IntegerList> ids(integers({5, 7}));
  std::list<EnumConstInfo> constants = {EnumConstInfo("noun", 1, true),
                                        EnumConstInfo("verb", 12, false)};
  // Monads 1 to 3 and 7, so the set has a gap. The expected text calls toCompactString, which
  // leaves the compact format itself outside this test.
  SetOfMonads spans(1, 3);
  spans.add(7);
  struct Case {
    StrataComparison* comparison;
    std::string text;
  };
  // Names are lowered and prefixed, so Pos becomes stf_pos, while self maps to the column
  // object_id_d. In the LIKE patterns the blanks on both sides keep whole numbers apart: '% 5 %'
  // finds 5 in ' 2 5 ' but not in ' 15 '. The two blanks after IN belong to the exact text.
  const std::vector<Case> cases = {
      {compare("surface", kFeatureKindString, kEqual, new StrataValue(std::string("O'Neil"))),
       "OS.stf_surface = 'O''Neil'"},
      {compare("surface", kFeatureKindASCII, kLessThan, new StrataValue(std::string("b"))),
       "OS.stf_surface < 'b'"},
      {db.newStrataComparison("self", "", kFeatureKindID_D, "word", 0x10000, ids.get()),
       "OS.object_id_d IN  (5,7)"},
      {db.newStrataComparison("Pos", "", kEnumPos, "word", 0x10000, constants),
       "OS.stf_pos IN  (1,12)"},
      {compare("parents", kFeatureKindListOfInteger, kHas, new StrataValue(kEVInt, 5)),
       "OS.stf_parents LIKE '% 5 %'"},
      {compare("tags", kFeatureKindListOfEnum, kHas, new StrataValue(kEVEnum, 3)),
       "OS.stf_tags LIKE '% 3 %'"},
      {compare("pos", kEnumPos, kGreaterThanOrEqual, new StrataValue(kEVEnum, 2)),
       "OS.stf_pos >= 2"},
      {compare("self", kFeatureKindID_D, kNotEqual, new StrataValue(kEVID_D, 9)),
       "OS.object_id_d <> 9"},
      {compare("count", kFeatureKindInteger, kLessThanOrEqual, new StrataValue(kEVInt, -4)),
       "OS.stf_count <= -4"},
      {compare("span", 5, kEqual, new StrataValue(spans)),
       "OS.stf_span = '" + spans.toCompactString() + "'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(render(c.comparison), c.text);
  }
}

TEST_F(RestrictionsTest, FromSetStringsCompareByIdOnlyForEqualityAndInequality) {
  const FEATURE_TYPE lemma = kFeatureKindString | kFeatureFromSet;
  // The cache is keyed by the column name stf_lemma, not by the feature name lemma. With this
  // entry in place amo is rendered as its id, 17, instead of as a quoted string.
  db.addStringToStringSetCache(0x10000, "stf_lemma", 17, "amo");

  EXPECT_EQ(render(compare("lemma", lemma, kEqual, new StrataValue(std::string("amo")))),
            "OS.stf_lemma = 17");
  EXPECT_EQ(render(compare("lemma", lemma, kNotEqual, new StrataValue(std::string("amo")))),
            "OS.stf_lemma <> 17");

  // The ids follow the order of insertion, not of the strings: an ordering has no
  // SQL form, and the factory says so with a null comparison (freeing the value).
  for (eComparisonOp op : {kLessThan, kGreaterThan, kLessThanOrEqual, kGreaterThanOrEqual}) {
    for (FEATURE_TYPE type : {lemma, kFeatureKindASCII | kFeatureFromSet}) {
      EXPECT_FALSE(StrataComparison::hasSQLForm(type, op)) << op;
      EXPECT_EQ(compare("lemma", type, op, new StrataValue(std::string("amo"))), nullptr) << op;
    }
    // The same operators are accepted once the FROM SET flag is gone, because the column then
    // holds the text itself.
    EXPECT_TRUE(StrataComparison::hasSQLForm(kFeatureKindString, op)) << op;
  }
  // A comparison built without the factory still refuses to render.
  StrataComparison direct("lemma", "", lemma, "word", 0x10000, kLessThan,
                          new StrataValue(std::string("amo")));
  EXPECT_THAT(thrownText([&] { direct.makeConstraints(&db); }),
              IsThrowText("StratosException", "strata_ffeatures",
                          "The FROM SET feature lemma holds string-set ids, which cannot be "
                          "ordered in SQL."));
}

TEST_F(RestrictionsTest, ATreeWithAMissingPartThrows) {
  // The cast selects the comparison overload; a bare nullptr would fit the factor and disjunction
  // overloads equally well. Building with a missing part succeeds, and the exception comes only
  // when the tree is rendered. The unique_ptr then still has to free the incomplete tree.
  std::unique_ptr<StrataFFactor> empty(
      db.newStrataFFactor(static_cast<StrataComparison*>(nullptr)));
  EXPECT_EQ(thrownText([&] { empty->makeConstraints(&db); }),
            "StratosException:strata_ffeatures:237:isFeatureComparison() must return true.");

  std::unique_ptr<StrataFTerm> term(
      db.newStrataFTerm(db.newStrataFTerm(nullptr, factor(compareInt("a", kEqual, 1))), nullptr));
  EXPECT_EQ(thrownText([&] { term->makeConstraints(&db); }),
            "StratosException:strata_ffeatures:272:Null-pointer violation.");

  std::unique_ptr<StrataFFeatures> features(
      db.newStrataFFeatures(single(factor(compareInt("a", kEqual, 1))), nullptr));
  EXPECT_EQ(thrownText([&] { features->makeConstraints(&db); }),
            "StratosException:strata_ffeatures:321:Null-pointer violation.");

  // A name that is no identifier would change what the SQL does.
  std::unique_ptr<StrataComparison> bad_name(compareInt("a = 1 OR 1", kEqual, 1));
  EXPECT_THAT(thrownText([&] { bad_name->makeConstraints(&db); }),
              IsThrowText("StratosException", "strata_ffeatures",
                          "'a = 1 OR 1' is not a name that a column can carry."));

  // This comparison has neither a value nor a list, so rendering takes the path for IN lists,
  // where kEqual is refused.
  std::unique_ptr<StrataComparison> in_without_in(compare("pos", kEnumPos, kEqual, nullptr));
  EXPECT_EQ(thrownText([&] { in_without_in->makeConstraints(&db); }),
            "StratosException:strata_ffeatures:171:m_comparison_op must be IN.");
}

// Counts its renderings.
class CountingComparison : public StrataComparison {
 public:
  // The counter is borrowed and must outlive the comparison; the value goes to the base class.
  CountingComparison(int* count)
      : StrataComparison("a", "", kFeatureKindInteger, "word", 0x10000, kEqual,
                         new StrataValue(kEVInt, 1)),
        m_count(count) {}
  std::string makeConstraints(StrataDB* db) override {
    ++*m_count;
    return StrataComparison::makeConstraints(db);
  }

 private:
  int* m_count;
};

TEST_F(RestrictionsTest, GetConstraintsRendersOnceAndKeepsTheText) {
  int count = 0;
  std::unique_ptr<StrataFFeatures> root(single(factor(new CountingComparison(&count))));
  EXPECT_EQ(root->getConstraints(&db), "OS.stf_a = 1");
  EXPECT_EQ(root->getConstraints(&db), "OS.stf_a = 1");
  EXPECT_EQ(count, 1);
  // makeConstraints bypasses the kept text and walks the tree again, which is why the count rises
  // to 2 here.
  EXPECT_EQ(root->makeConstraints(&db), "OS.stf_a = 1");
  EXPECT_EQ(count, 2);
}

TEST_F(RestrictionsTest, SeveralRestrictionsInOneSelectBecomeAnInListOnlyForNumberEqualities) {
  struct Case {
    std::vector<StrataFFeatures*> alternatives;  // owned by the case
    std::string text;
  };
  // Equalities with numbers on one column merge into an IN list, sorted and without duplicates:
  // 12, 1, 12 gives (1,12), with Pos and pos counted as one column. Another column, another
  // operator, a string value, a second factor or a negation leads to bracketed alternatives joined
  // by OR. Those are ordered by their text, not by input: y before x comes out as 'x', 'y'.
  std::vector<Case> cases = {
      {{single(factor(compare("pos", kEnumPos, kEqual, new StrataValue(kEVEnum, 12)))),
        single(factor(compare("Pos", kEnumPos, kEqual, new StrataValue(kEVEnum, 1)))),
        single(factor(compare("pos", kEnumPos, kEqual, new StrataValue(kEVEnum, 12))))},
       "OS.stf_pos IN (1,12)"},
      {{single(factor(compareInt("a", kEqual, -3)))}, "OS.stf_a IN (-3)"},
      {{single(factor(compareInt("a", kEqual, 1))),
        single(factor(compare("self", kFeatureKindID_D, kEqual, new StrataValue(kEVID_D, 7))))},
       "(OS.object_id_d = 7) OR (OS.stf_a = 1)"},
      {{single(factor(compareInt("a", kEqual, 1))),
        single(factor(compareInt("a", kGreaterThan, 3)))},
       "(OS.stf_a = 1) OR (OS.stf_a > 3)"},
      {{single(factor(compare("surface", kFeatureKindString, kEqual,
                              new StrataValue(std::string("y"))))),
        single(factor(compare("surface", kFeatureKindString, kEqual,
                              new StrataValue(std::string("x")))))},
       "(OS.stf_surface = 'x') OR (OS.stf_surface = 'y')"},
      {{single(factor(compareInt("a", kEqual, 2))),
        db.newStrataFFeatures(nullptr,
                              db.newStrataFTerm(db.newStrataFTerm(nullptr, factor(compareInt(
                                                                               "a", kEqual, 1))),
                                                factor(compareInt("b", kEqual, 3))))},
       "(OS.stf_a = 1 AND OS.stf_b = 3) OR (OS.stf_a = 2)"},
      {{single(factor(compareInt("a", kEqual, 2))),
        single(db.newStrataFFactor(factor(compareInt("a", kEqual, 1))))},
       "(NOT (OS.stf_a = 1)) OR (OS.stf_a = 2)"},
  };
  for (Case& c : cases) {
    EXPECT_EQ(makeAnyOfConstraints(&db, c.alternatives), c.text);
    // makeAnyOfConstraints only reads the alternatives, so they are freed here.
    for (StrataFFeatures* alternative : c.alternatives) {
      delete alternative;
    }
  }
}

TEST_F(RestrictionsTest, LongChainsAndDeepNestingRenderAndFreeWithoutRecursion) {
  const int n = 100000;
  // a = 0 OR a = 1 OR ... built left to right, each term a chain of two factors.
  StrataFFeatures* chain = nullptr;
  // Each round makes the newest node the root, with the earlier ones behind it. The first term
  // written is therefore 100000 links away, and following the links recursively could exhaust the
  // stack.
  for (int i = 0; i < n; ++i) {
    StrataFTerm* term = db.newStrataFTerm(nullptr, factor(compareInt("a", kEqual, i)));
    term = db.newStrataFTerm(term, factor(compareInt("b", kEqual, i)));
    chain = db.newStrataFFeatures(chain, term);
  }
  std::unique_ptr<StrataFFeatures> root(chain);
  std::string text = root->getConstraints(&db);
  // The first 46 characters cover the whole first term (29), the OR with its blanks (4), the next
  // comparison (12) and one blank.
  EXPECT_EQ(text.substr(0, 46), "OS.stf_a = 0 AND OS.stf_b = 0 OR OS.stf_a = 1 ");
  std::string last =
      " OR OS.stf_a = " + std::to_string(n - 1) + " AND OS.stf_b = " + std::to_string(n - 1);
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
  // Freed here on purpose: destroying the long chain is as much a part of the test as rendering
  // it.
  root.reset();

  // NOT (NOT (... (a = 1) ...)) nested n deep, each inside a bracketed disjunction.
  StrataFFactor* nested = factor(compareInt("a", kEqual, 1));
  for (int i = 0; i < n; ++i) {
    // Each round wraps the factor in a disjunction, a bracket and a negation, so the depth grows
    // by several nodes at a time.
    nested = db.newStrataFFactor(db.newStrataFFactor(single(nested)));
  }
  std::unique_ptr<StrataFFactor> deep(nested);
  std::string deep_text = deep->makeConstraints(&db);
  // Each level adds 8 characters, six for "NOT ((" and two for "))", around the 12 of "OS.stf_a =
  // 1": 800012 in all.
  EXPECT_EQ(deep_text.size(), static_cast<size_t>(n) * 8 + 12);
  EXPECT_EQ(deep_text.substr(0, 14), "NOT ((NOT ((NO");
}

}  // namespace
