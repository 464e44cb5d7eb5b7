// String-set caches: pairs, the reverse lookup, the loaded flag and the map of caches.
#include "stratos/storage/string_set_cache.h"

#include <gtest/gtest.h>

#include <string>

#include "stratos/storage/monads.h"
#include "stratos/storage/string_list.h"

// Checks a cache that maps an id_d to a text for one feature of one object type, and the
// collection that hands out such caches by that pair. Pairs go in through addPair and come back by
// id_d or by text; once the reverse map for the text lookup is built, it must follow later
// changes. Adding a pair clears the loaded flag, so a loader has to set the flag after its last
// pair.
TEST(StringSetCache, LooksUpBothWays) {
  StringSetCache cache(0x10000, "stf_gloss");
  cache.addPair(5, "red");
  cache.addPair(9, "red");
  cache.addPair(7, "blue");

  // A failed lookup returns false and leaves the output argument as it was.
  std::string text = "untouched";
  EXPECT_FALSE(cache.getString(6, text));
  EXPECT_EQ(text, "untouched");
  EXPECT_TRUE(cache.getString(7, text));
  EXPECT_EQ(text, "blue");
  EXPECT_EQ(cache.findString(6), nullptr);
  // This pointer is kept to show below that a replaced text is written into the same string, so
  // earlier pointers see the new one.
  const std::string* found = cache.findString(7);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(*found, "blue");

  id_d id = -1;
  EXPECT_TRUE(cache.getID_D("red", id));
  EXPECT_EQ(id, 9);  // the larger id_d wins
  EXPECT_FALSE(cache.getID_D("green", id));
  EXPECT_EQ(id, 9);

  // Once the reverse map is built, new pairs go into it at once.
  cache.addPair(3, "green");
  EXPECT_TRUE(cache.getID_D("green", id));
  EXPECT_EQ(id, 3);
  cache.addPair(7, "violet");  // an existing id_d gets the new text
  EXPECT_TRUE(cache.getString(7, text));
  EXPECT_EQ(text, "violet");
  EXPECT_EQ(cache.findString(7), found);  // in the same place
  EXPECT_EQ(*found, "violet");
  EXPECT_TRUE(cache.getID_D("violet", id));
  EXPECT_EQ(id, 7);
  EXPECT_FALSE(cache.getID_D("blue", id));  // the old text went with it
}

TEST(StringSetCache, ATextReplacedUnderOneIdIsFoundUnderAnother) {
  StringSetCache cache(0x10000, "stf_gloss");
  cache.addPair(2, "red");
  cache.addPair(8, "red");
  id_d id = 0;
  // This lookup comes before the replacement so that the reverse map already holds 8 for "red" and
  // has to be corrected to 2, the other id_d with that text.
  ASSERT_TRUE(cache.getID_D("red", id));
  EXPECT_EQ(id, 8);

  cache.addPair(8, "rose");
  EXPECT_TRUE(cache.getID_D("red", id));
  EXPECT_EQ(id, 2);
  EXPECT_TRUE(cache.getID_D("rose", id));
  EXPECT_EQ(id, 8);

  cache.addPair(8, "rose");  // the same pair again changes nothing
  cache.addPair(9, "red");   // a new id_d joins the built reverse map at once
  EXPECT_TRUE(cache.getID_D("red", id));
  EXPECT_EQ(id, 9);
}

TEST(StringSetCache, ListsIdsAndStringsInIdOrder) {
  StringSetCache cache(0x10000, "stf_gloss");
  cache.addPair(9, "c");
  cache.addPair(4, "a");
  cache.addPair(5, "b");

  SetOfMonads ids(1, 1);
  cache.getIDDs(ids);
  SetOfMonads expected(1, 1);
  expected.add(4, 5);
  expected.add(9);
  EXPECT_EQ(ids, expected);

  StringList strings;
  // getStrings appends after the existing entry, and the order follows 4, 5, 9 rather than the
  // order of adding.
  strings.append("before");
  cache.getStrings(strings);
  EXPECT_EQ(strings.getDelimitedString("|"), "|before|a|b|c|");
}

TEST(StringSetCache, EveryAddedPairClearsTheLoadedFlag) {
  StringSetCache cache(0x10000, "stf_gloss");
  EXPECT_FALSE(cache.getIsLoaded());
  cache.addPair(1, "a");
  cache.setIsLoaded(true);
  EXPECT_TRUE(cache.getIsLoaded());
  cache.addPair(2, "b");
  EXPECT_FALSE(cache.getIsLoaded());

  StringSetCaches caches;
  caches.getCache(1, "stf_x")->setIsLoaded(true);
  caches.addPair(1, "stf_x", 4, "d");
  EXPECT_FALSE(caches.getCache(1, "stf_x")->getIsLoaded());
}

TEST(StringSetCaches, KeepsOneCachePerObjectTypeAndFeature) {
  StringSetCaches caches;
  std::string text;
  id_d id = 0;
  EXPECT_FALSE(caches.getString(1, "stf_x", 4, text));
  EXPECT_FALSE(caches.getID_D(1, "stf_x", "d", id));

  StringSetCache* cache = caches.getCache(1, "stf_x");
  EXPECT_EQ(cache->getObjectTypeID(), 1);
  EXPECT_EQ(cache->getFeatureName(), "stf_x");
  EXPECT_EQ(caches.getCache(1, "stf_x"), cache);
  EXPECT_FALSE(caches.getString(1, "stf_x", 4, text));  // present but empty

  caches.addPair(1, "stf_x", 4, "d");
  // The same id_d 4 in three caches shows that object type and feature name both belong to the
  // key.
  caches.addPair(2, "stf_x", 4, "other type");
  caches.addPair(1, "stf_y", 4, "other feature");
  EXPECT_TRUE(caches.getString(1, "stf_x", 4, text));
  EXPECT_EQ(text, "d");
  EXPECT_TRUE(caches.getID_D(1, "stf_x", "d", id));
  EXPECT_EQ(id, 4);
  EXPECT_FALSE(caches.getID_D(1, "stf_y", "d", id));
  EXPECT_TRUE(caches.getString(2, "stf_x", 4, text));
  EXPECT_EQ(text, "other type");

  caches.clear();
  EXPECT_FALSE(caches.getString(1, "stf_x", 4, text));
  // After clear, getCache hands out an empty cache again.
  EXPECT_FALSE(caches.getCache(1, "stf_x")->getString(4, text));
}
