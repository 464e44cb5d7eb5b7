// The enumeration-constant cache: adding, finding, defaults, changes and drops.
#include "stratos/storage/enum_const_cache.h"

#include <gtest/gtest.h>

#include "thrown_text.h"

namespace {

// Checks a cache of enumeration constants that can be searched by enumeration id with a value or a
// name, and by enumeration name with a value. Each test starts from the empty cache of the
// fixture, fills it through addEnumConst and then changes or drops entries. After a change the
// tests ask through more than one kind of lookup, because the views by name and by value have to
// stay in step. Comparing the pointers from find shows that the lookups lead to one shared entry,
// not to copies.
const int32_t kColour = 0x10000;
const int32_t kCase = 0x20000;

class EnumConstCacheTest : public ::testing::Test {
 protected:
  void addColours() {
    cache.addEnumConst(kColour, "colour", EnumConstInfo("red", 1, false));
    cache.addEnumConst(kColour, "colour", EnumConstInfo("green", 2, false));
    cache.addEnumConst(kColour, "colour", EnumConstInfo("blue", 3, false));
  }

  EnumConstCache cache;
};

}  // namespace

TEST_F(EnumConstCacheTest, AddsEachValueOnce) {
  EXPECT_TRUE(cache.addEnumConst(kColour, "colour", EnumConstInfo("red", 1, true)));
  // A value already present gives false, not an exception; only the name decides whether the next
  // cases throw.
  EXPECT_FALSE(cache.addEnumConst(kColour, "colour", EnumConstInfo("red", 1, false)));
  EXPECT_TRUE(cache.find(kColour, 1)->getIsDefault());  // the first copy stays

  // The value is taken: nothing added.
  EXPECT_FALSE(cache.addEnumConst(kColour, "colour", EnumConstInfo("blue", 1, false)));
  EXPECT_EQ(cache.find(kColour, "blue"), nullptr);

  // A known name under a new value.
  EXPECT_EQ(
      thrownText([&] { cache.addEnumConst(kColour, "colour", EnumConstInfo("red", 2, false)); }),
      "StratosException:enum_const_cache:126:It was there.");
  // The exception comes before anything is stored, so value 2 is still free.
  EXPECT_EQ(cache.find(kColour, 2), nullptr);

  // The same name in another enumeration is another constant.
  EXPECT_TRUE(cache.addEnumConst(kCase, "case", EnumConstInfo("red", 2, false)));
}

TEST_F(EnumConstCacheTest, FindsByNameAndValue) {
  addColours();
  cache.addEnumConst(kCase, "case", EnumConstInfo("nominative", 1, false));

  EnumConstInfo* green = cache.find(kColour, "green");
  ASSERT_NE(green, nullptr);
  EXPECT_EQ(green->getValue(), 2);
  EXPECT_EQ(cache.find(kColour, 2), green);
  EXPECT_EQ(cache.find("colour", 2), green);
  EXPECT_EQ(cache.find("case", 1)->getName(), "nominative");

  EXPECT_EQ(cache.find(kColour, "Green"), nullptr);  // names compare exactly
  EXPECT_EQ(cache.find("Colour", 2), nullptr);
  EXPECT_EQ(cache.find("mood", 1), nullptr);
  EXPECT_EQ(cache.find(kCase, "red"), nullptr);
  EXPECT_EQ(cache.find(0x70000, 1), nullptr);
}

TEST_F(EnumConstCacheTest, Defaults) {
  addColours();
  // None of the colours was added with the default flag, and an enumeration not yet cached gives
  // null as well.
  EXPECT_EQ(cache.getDefault(kColour), nullptr);
  EXPECT_EQ(cache.getDefault(kCase), nullptr);

  cache.addEnumConst(kCase, "case", EnumConstInfo("genitive", 7, true));
  cache.addEnumConst(kCase, "case", EnumConstInfo("dative", 5, true));
  // Dative was added last, so the order of adding does not decide.
  EXPECT_EQ(cache.getDefault(kCase)->getName(), "dative");  // the smaller value

  cache.setDefault(kColour, "blue");
  EXPECT_EQ(cache.getDefault(kColour)->getName(), "blue");
  EXPECT_FALSE(cache.find(kColour, "red")->getIsDefault());
  // An unknown name still takes the default away from blue, which leaves the enumeration without
  // one.
  cache.setDefault(kColour, "purple");
  EXPECT_EQ(cache.getDefault(kColour), nullptr);
  cache.setDefault(0x70000, "red");  // an unknown enumeration: nothing happens
}

TEST_F(EnumConstCacheTest, UpdateMovesTheConstantToItsNewValue) {
  addColours();
  EnumConstInfo* red = cache.find(kColour, "red");
  cache.updateEnumConst(kColour, "red", 5);
  // The entry itself moves from 1 to 5, so a pointer obtained before the update stays usable and
  // shows the new value.
  EXPECT_EQ(cache.find(kColour, 5), red);
  EXPECT_EQ(red->getValue(), 5);
  EXPECT_EQ(cache.find(kColour, 1), nullptr);
  EXPECT_EQ(cache.find("colour", 5), red);

  cache.updateEnumConst(kColour, "purple", 1);  // unknown name
  cache.updateEnumConst(kCase, "red", 1);       // unknown enumeration
  // Value 1 has been free since red moved to 5, and neither call above put anything there.
  EXPECT_EQ(cache.find(kColour, 1), nullptr);

  // A constant cached under the new value is dropped from both views.
  cache.updateEnumConst(kColour, "red", 2);
  // Red moves from 5 to 2, where green was, while blue at 3 is untouched.
  EXPECT_EQ(cache.find(kColour, 2), red);
  EXPECT_EQ(cache.find(kColour, "green"), nullptr);
  EXPECT_EQ(cache.find(kColour, "blue")->getValue(), 3);
}

TEST_F(EnumConstCacheTest, Drops) {
  addColours();
  cache.addEnumConst(kCase, "case", EnumConstInfo("nominative", 1, false));

  cache.dropEnumConst(kColour, "green");
  EXPECT_EQ(cache.find(kColour, "green"), nullptr);
  EXPECT_EQ(cache.find(kColour, 2), nullptr);
  // True needs both views to be clean: a leftover value would give false, a leftover name would
  // throw.
  EXPECT_TRUE(cache.addEnumConst(kColour, "colour", EnumConstInfo("green", 2, false)));
  cache.dropEnumConst(kColour, "purple");
  cache.dropEnumConst(0x70000, "red");

  cache.dropEnum(kColour);
  EXPECT_EQ(cache.find(kColour, "red"), nullptr);
  EXPECT_EQ(cache.find("colour", 1), nullptr);
  EXPECT_EQ(cache.find(kCase, 1)->getName(), "nominative");
  // Dropping an enumeration that is no longer cached does nothing.
  cache.dropEnum(kColour);

  // A dropped enumeration is registered afresh, under its new name.
  EXPECT_TRUE(cache.addEnumConst(kColour, "hue", EnumConstInfo("red", 1, false)));
  EXPECT_EQ(cache.find("hue", 1)->getName(), "red");

  cache.clear();
  EXPECT_EQ(cache.find(kCase, 1), nullptr);
  EXPECT_EQ(cache.find("hue", 1), nullptr);
  // The cache can be filled again after clear.
  EXPECT_TRUE(cache.addEnumConst(kCase, "case", EnumConstInfo("nominative", 1, false)));
}
