// The statement clause classes: construction, accessors with their refusals, and
// ownership of chains of any length.
#include "sift_statement_clauses.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "thread_clock.h"
#include "thrown_text.h"

namespace {

// Long enough that a destructor or a walk calling itself once per item would need a hundred
// thousand nested calls and run out of an ordinary stack.
const int kLongChain = 100000;

::testing::Matcher<std::string> thrownBy(const std::string& message) {
  // The clause classes throw the same exception type with the same source name, so the cases below
  // have to give just the message, which is compared with its exact spelling and capitals.
  return IsThrowText("StratosException", "sift_helper_classes", message);
}

}  // namespace

TEST(Expression, EachKindKeepsItsValue) {
  Expression integer(-7);
  EXPECT_EQ(integer.getKind(), kExprInteger);
  EXPECT_EQ(integer.getInteger(), -7);

  Expression text(new std::string("Lemma"), kExprString);
  EXPECT_EQ(text.getKind(), kExprString);
  EXPECT_EQ(text.getString(), "Lemma");

  Expression identifier(new std::string("noun"), kExprIdentifier);
  EXPECT_EQ(identifier.getIdentifier(), "noun");

  IntegerList* integers = new IntegerList();
  integers->append(3);
  integers->append(7);
  // The expression takes the list over; the pointer kept here serves merely to compare addresses
  // below.
  Expression list(integers);
  EXPECT_EQ(list.getKind(), kExprListOfInteger);
  // The accessor hands out a new list that the caller must free, hence the unique_ptr.
  std::unique_ptr<IntegerList> copy(list.getIntegerList());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy.get(), integers);
  EXPECT_EQ(copy->getDelimitedString(","), ",3,7,");
  // Asking another kind for its integer list gives null, whereas the accessors for strings,
  // identifiers, integers and monad sets throw.
  EXPECT_EQ(integer.getIntegerList(), nullptr);

  // Made without arguments, an expression is the empty list.
  EXPECT_EQ(Expression().getKind(), kExprEmptyList);
  EXPECT_EQ(Expression(new StringList(), kExprListOfIdentifier).getKind(), kExprListOfIdentifier);
  EXPECT_EQ(Expression(new SiftMonadSetElement(1, 5, nullptr, true)).getKind(), kExprSetOfMonads);
}

TEST(Expression, AccessorsAndConstructorsRefuseOtherKinds) {
  Expression integer(1);
  Expression text(new std::string("x"), kExprString);
  // Has the right kind, but its set is not there until weed has built it from the written
  // elements. The accessor tells the two situations apart, first by kind and then by the missing
  // set.
  Expression unweeded(new SiftMonadSetElement(1, 5, nullptr, true));
  const struct {
    std::function<void()> call;
    const char* message;
  } cases[] = {
      {[&] { text.getInteger(); }, "type was not kExprInteger"},
      {[&] { integer.getString(); }, "type was not kExprString"},
      {[&] { text.getIdentifier(); }, "Type was not kExprIdentifier"},
      {[&] { integer.getSetOfMonads(); }, "type was not kExprSetOfMonads"},
      {[&] { unweeded.getSetOfMonads(); }, "m_pSOM was nil. Weed wasn't called on Expression."},
      // The refused constructors still free what they were handed.
      {[] { Expression(new std::string("x"), kExprInteger); },
       "Type was neither kExprString nor kExprIdentifier"},
      {[] { Expression(new StringList(), kExprString); },
       "Type was neither kExprListOfIdentifier nor kExprEmptyList"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(thrownText(c.call), thrownBy(c.message));
  }
}

TEST(SiftType, ConstructorsGiveTheirKindsAndRefuseOthers) {
  // The first flag chooses between one constant and a list of them, the second is WITH INDEX.
  SiftType enumeration(new std::string("part_of_speech"), false, true);
  EXPECT_EQ(enumeration.getKind(), kEnumeration);
  EXPECT_EQ(enumeration.getEnumName(), "part_of_speech");
  EXPECT_TRUE(enumeration.getWithIndex());
  EXPECT_EQ(SiftType(new std::string("e"), true, false).getKind(), kListOfEnumeration);

  // The constructor is chosen by the enumeration its argument belongs to: a range type makes a set
  // of monads, while a kind given alone, as in kListOfID_D below, has to be one of the two list
  // kinds.
  SiftType single_range(kSingleRangeObjects);
  EXPECT_EQ(single_range.getKind(), kSetOfMonads);
  EXPECT_EQ(single_range.getRangeType(), kSingleRangeObjects);

  SiftType from_set(kASCII, true, false);
  EXPECT_EQ(from_set.getKind(), kASCII);
  EXPECT_TRUE(from_set.getFromSet());
  EXPECT_FALSE(from_set.getWithIndex());
  EXPECT_EQ(SiftType(kListOfID_D).getKind(), kListOfID_D);
  // Built from the kind instead of a range type, a set of monads allows multiple ranges.
  EXPECT_EQ(SiftType(kSetOfMonads, false).getRangeType(), kMultipleRangeObjects);

  // The first case names its object on purpose: SiftType(kInteger); as a statement would declare a
  // variable called kInteger instead of calling the constructor under test. With more than one
  // argument that reading is not possible.
  const struct {
    std::function<void()> call;
    const char* message;
  } cases[] = {
      {[] { SiftType type(kInteger); }, "type was neither kListOfInteger nor kListOfID_D"},
      {[] { SiftType(kInteger, false, false); }, "Type was neither kString nor kASCII"},
      {[] { SiftType(kString, false); }, "Type was neither kInteger nor kID_D nor kSetOfMonads"},
      {[&] { from_set.getEnumName(); }, "type is not enumeration or list of enumeration"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(thrownText(c.call), thrownBy(c.message));
  }
}

TEST(FeatureAssignment, NamesAreLowerCasedAndFoundAlongTheChain) {
  FeatureAssignment chain(new std::string("FOO"), new Expression(1),
                          new FeatureAssignment(new std::string("Bar"), new Expression(2), nullptr));
  EXPECT_EQ(chain.getName(), "foo");
  // No feature index is known before the names have been resolved against a FeatureEnv.
  EXPECT_EQ(chain.getIndex(), -1);
  EXPECT_TRUE(chain.hasFeatureName("foo"));
  EXPECT_TRUE(chain.hasFeatureName("bar"));
  // Stored names are in lower case but the name searched for is compared as it is, so callers have
  // to pass it in lower case.
  EXPECT_FALSE(chain.hasFeatureName("Bar"));
  // The search runs from the item it is called on towards the tail and does not see the items in
  // front of it.
  EXPECT_FALSE(chain.getNext()->hasFeatureName("foo"));
}

TEST(FeatureUpdate, AddAndRemoveItems) {
  // The constructor decides the task: a bare name removes a feature, a declaration adds one.
  FeatureUpdate remove(new std::string("gloss"), nullptr);
  EXPECT_EQ(remove.getTask(), kRemoveFeature);
  EXPECT_EQ(remove.getRemovedFeatureName(), "gloss");
  FeatureUpdate add(new FeatureDeclaration(new std::string("gloss"), new SiftType(kString, false, false),
                                           nullptr, false, nullptr),
                    nullptr);
  EXPECT_EQ(add.getTask(), kAddFeature);
  EXPECT_EQ(add.getDeclaration()->getName(), "gloss");
  EXPECT_THAT(thrownText([&] { add.getRemovedFeatureName(); }), thrownBy("not removing"));
}

TEST(ID_D, ListsComeOutInWrittenOrder) {
  // ID_DS = 10, 20, 30: the parser puts 30 in front.
  ID_D chain(30, new ID_D(20, new ID_D(10, nullptr)));
  std::list<id_d> ids;
  // The chain is headed by the item written last, so the list is filled from the tail.
  chain.fillList(ids);
  EXPECT_EQ(ids, (std::list<id_d>{10, 20, 30}));
  SetOfMonads set;
  chain.addToSetOfMonads(set);
  EXPECT_EQ(set.toString(), " { 10, 20, 30 } ");
}

// A written monad set or id_d list becomes its set in n log n whatever the order of
// its items: ranges taken alternately from the low and the high end (which once
// took a walk over half the set per item) cost about the thread's processor time
// that ranges in ascending order cost.
TEST(ClauseChains, LongListsBecomeTheirSetsInAnyWrittenOrder) {
  const int count = 40000;
  // Builds both chains before the clock starts and frees them after it stops, so the time covers
  // nothing but turning them into sets.
  auto seconds = [&](bool alternating, SetOfMonads& monads, SetOfMonads& id_ds) {
    SiftMonadSetElement* elements = nullptr;
    ID_D* ids = nullptr;
    for (int i = 0; i < count; ++i) {
      // The list is walked from the item made last: alternating, 0, count - 1, 1,
      // count - 2, ...; else ascending.
      const int j = count - 1 - i;
      const monad_m k = !alternating ? j : j % 2 == 0 ? j / 2 : count - 1 - j / 2;
      // Item k covers 3k+1 to 3k+2 and leaves 3k+3 out: 1-2, 4-5, 7-8. The id_ds below are odd
      // numbers for the same reason. No two items touch, so the sets really grow to 40000
      // stretches instead of merging into a few.
      elements = new SiftMonadSetElement(3 * k + 1, 3 * k + 2, elements, i == count - 1);
      ids = new ID_D(2 * k + 1, ids);
    }
    const double start = cpuSeconds();
    elements->addToSetOfMonads(monads);
    ids->addToSetOfMonads(id_ds);
    const double took = cpuSeconds() - start;
    delete elements;
    delete ids;
    return took;
  };
  SetOfMonads ascending_monads;
  SetOfMonads ascending_ids;
  const double ascending = seconds(false, ascending_monads, ascending_ids);
  SetOfMonads monads;
  SetOfMonads id_ds;
  const double alternating = seconds(true, monads, id_ds);
  // The factor allows for ordinary variation and the quarter of a second for times so short that
  // their ratio means little. A cost growing with the square of the length would go far beyond
  // both.
  EXPECT_LT(alternating, 5 * ascending + 0.25) << ascending << " s in ascending order";
  EXPECT_EQ(monads, ascending_monads);
  EXPECT_EQ(id_ds, ascending_ids);
  // Two monads for each item, 80000 in all; the largest k is 39999, so the last monad is 119999
  // and the last id_d 79999.
  EXPECT_EQ(monads.getCardinality(), 2 * count);
  EXPECT_EQ(monads.first(), 1);
  EXPECT_EQ(monads.last(), 3 * (count - 1) + 2);
  EXPECT_EQ(id_ds.getCardinality(), count);
  EXPECT_EQ(id_ds.last(), 2 * (count - 1) + 1);
  // Overlapping and touching items merge as ever.
  SiftMonadSetElement overlapping(
      5, 9, new SiftMonadSetElement(1, 4, new SiftMonadSetElement(7, 12, nullptr, false), false),
      true);
  SetOfMonads merged;
  overlapping.addToSetOfMonads(merged);
  // 5-9 goes in first, 1-4 touches it at 5, and 7-12 overlaps its end.
  EXPECT_EQ(merged.toString(), " { 1-12 } ");
}

// Each chain of a hundred thousand items is freed, and walked, in constant stack depth.
TEST(ClauseChains, LongChainsAreFreedWithoutRecursion) {
  FeatureDeclaration* declarations = nullptr;
  FeatureUpdate* updates = nullptr;
  FeatureAssignment* assignments = nullptr;
  ID_D* ids = nullptr;
  MonadSetChainElement* calculation = nullptr;
  SiftMonadSetElement* elements = nullptr;
  ObjectSpecNoOT* objects = nullptr;
  for (int i = 1; i <= kLongChain; ++i) {
    declarations = new FeatureDeclaration(new std::string("f"), new SiftType(kInteger, false),
                                          nullptr, false, declarations);
    updates = new FeatureUpdate(new std::string("f"), updates);
    assignments = new FeatureAssignment(new std::string("f"), new Expression(i), assignments);
    ids = new ID_D(i, ids);
    // Each link owns a monad set of a single element, so that element carries the head flag
    // itself. The first link has nothing before it to combine with and gets kSONone; the later
    // ones are joined to it by union.
    calculation = new MonadSetChainElement(new SiftMonadSetElement(i, nullptr, true),
                                           calculation == nullptr ? kSONone : kSOUnion,
                                           calculation);
    // The flag goes to the element made last, as the delete below starts there and has to free the
    // whole chain.
    elements = new SiftMonadSetElement(2 * i, elements, i == kLongChain);
    objects = new ObjectSpecNoOT(nullptr, i, nullptr, objects);
  }
  std::list<id_d> written;
  ids->fillList(written);
  EXPECT_EQ(written.size(), static_cast<size_t>(kLongChain));
  // The item made first is the tail of the chain, and it comes out first.
  EXPECT_EQ(written.front(), 1);
  SetOfMonads all;
  calculation->exec(all);
  EXPECT_EQ(all.getCardinality(), kLongChain);

  // Deleting the head of these six chains frees all their items. The objects need their own
  // function, since deleting one object spec leaves the others alive; it also sets the pointer to
  // null.
  delete declarations;
  delete updates;
  delete assignments;
  delete ids;
  delete calculation;
  delete elements;
  deleteObjectSpecNoOTChain(objects);
  EXPECT_EQ(objects, nullptr);
}

// Under the leak checker: a non-head element frees only itself; one object spec
// leaves the objects written before it alive.
TEST(ClauseChains, ElementsWithoutTheHeadFlagAndObjectSpecsFreeOnlyThemselves) {
  SiftMonadSetElement* tail = new SiftMonadSetElement(1, nullptr, false);
  delete new SiftMonadSetElement(5, tail, false);
  // Reading the tail after its predecessor is gone shows that it was not freed along with it.
  EXPECT_EQ(tail->first(), 1);
  delete tail;

  ObjectSpecNoOT* first = new ObjectSpecNoOT(new SiftMonadSetElement(1, nullptr, true), 0,
                                             nullptr, nullptr);
  ObjectSpecNoOT* second = new ObjectSpecNoOT(
      new SiftMonadSetElement(2, nullptr, true), 0,
      new FeatureAssignment(new std::string("f"), new Expression(1), nullptr), first);
  // Frees the monads and the assignment that belong to this object, but not the object it points
  // to.
  delete second;
  EXPECT_EQ(first->getElements()->first(), 1);

  // The surviving first object becomes the tail of a new chain of three, so one call frees it
  // together with the two made here.
  ObjectSpecNoOT* head = new ObjectSpecNoOT(nullptr, 3, nullptr,
                                            new ObjectSpecNoOT(nullptr, 2, nullptr, first));
  deleteObjectSpecNoOTChain(head);
  EXPECT_EQ(head, nullptr);
}

TEST(ObjectSpec, KeepsItsObjectTypeAndAssignments) {
  ObjectSpec spec(new std::string("word"),
                  new FeatureAssignment(new std::string("Surface"), new Expression(1), nullptr));
  EXPECT_EQ(spec.getObjectTypeName(), "word");
  EXPECT_EQ(spec.getAssignments()->getName(), "surface");
}

TEST(FeatureEnv, FindsFeaturesByNameAndRefusesIndexesOutOfRange) {
  FeatureEnv features;
  // Makes room for two features; addFeature then fills the places by index.
  features.reset(2);
  features.addFeature(0, FeatureInfo("surface", "", 1, ""), new SiftType(kString, false, false));
  // The name is used twice on purpose: a search by name finds the lower index.
  features.addFeature(1, FeatureInfo("surface", "", 0, "0"), new SiftType(kInteger, false));
  EXPECT_EQ(features.findFeatureIndex("surface"), 0);
  // Names are compared with their case, so a name has to be in lower case to find a feature stored
  // that way.
  EXPECT_EQ(features.findFeatureIndex("Surface"), -1);
  EXPECT_EQ(features.findFeatureIndex("gloss"), -1);
  EXPECT_EQ(features.findSiftType(1)->getKind(), kInteger);
  EXPECT_EQ(features.getFeatureInfoConstRef(1).getDefaultValue(), "0");

  // The index -1 is what findFeatureIndex returns for an unknown name, so an index used without
  // checking it ends in an exception rather than in a read outside the table. The upper limit is
  // the size given to reset.
  const struct {
    std::function<void()> call;
    const char* message;
  } cases[] = {
      {[&] { features.findSiftType(-1); },
       "Error in FeatureEnv::findSiftType(-1): Index out of range (2)."},
      {[&] { features.findSiftType(2); },
       "Error in FeatureEnv::findSiftType(2): Index out of range (2)."},
      {[&] { features.getFeatureInfoConstRef(2); },
       "Error in FeatureEnv::getFeatureInfoConstRef(2): Index out of range (2)."},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(thrownText(c.call), thrownBy(c.message));
  }
  // Empties the table: the name is no longer found, and even index 0 is out of range.
  features.reset(0);
  EXPECT_EQ(features.findFeatureIndex("surface"), -1);
  EXPECT_THAT(thrownText([&] { features.findSiftType(0); }),
              thrownBy("Error in FeatureEnv::findSiftType(0): Index out of range (0)."));
}
