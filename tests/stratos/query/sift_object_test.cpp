// The retrieved-feature map: one entry per readable name, positions, names and the
// values of the object last set.
#include "sift_object.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "query_testing.h"
#include "stratos/storage/strata_value.h"
#include "thrown_text.h"

// Names are compared without regard to case and the first spelling stays. A monad feature added
// without a parameter is listed with "(monads)", and is looked up by that readable name.
TEST(SiftObject, AFeatureIsListedOnceWhateverItsCase) {
  SiftObject object;
  object.addFeature(FeatureInfo("lemma", "", 1, ""));
  object.addFeature(FeatureInfo("first_monad", "", 0, ""));
  object.addFeature(FeatureInfo("Lemma", "", 1, ""));
  EXPECT_EQ(object.getFeatureInfos().size(), 2u);
  EXPECT_EQ(object.getFeatureIndex("LEMMA"), 0);
  EXPECT_EQ(object.getFeatureIndex("first_monad(monads)"), 1);
  EXPECT_EQ(object.getFeatureNames(), (std::vector<std::string>{"lemma", "first_monad(monads)"}));
  object.addFeature(FeatureInfo("gloss", "", 1, ""));
  // The names were already read before gloss was added, so this second read must reflect the
  // longer list. The new feature's value is null because no object has been set.
  EXPECT_EQ(object.getFeatureNames().size(), 3u);
  EXPECT_EQ(object.getValues().size(), 3u);
  EXPECT_EQ(object.getValues()[2], nullptr);
  // Unlike a search that answers -1, asking for an unlisted feature throws.
  EXPECT_THAT(thrownText([&] { object.getFeatureIndex("surface"); }),
              IsThrowText("StratosException", "sift_object",
                          "We shouldn't get here, since it should have been in m_feature_infos"));
}

TEST(SiftObject, AddingAFeatureTellsItsPositionNewOrListed) {
  SiftObject object;
  EXPECT_EQ(object.addFeature(FeatureInfo("lemma", "", 1, "")), 0);
  EXPECT_EQ(object.addFeature(FeatureInfo("monad_count", "", 0, "")), 1);
  EXPECT_EQ(object.addFeature(FeatureInfo("LEMMA", "", 1, "")), 0);
  // An explicit "monads" parameter gives the same readable name as none at all, so this is the
  // entry at position 1 again.
  EXPECT_EQ(object.addFeature(FeatureInfo("Monad_Count", "monads", 0, "")), 1);
  EXPECT_EQ(object.addFeature(FeatureInfo("gloss", "", 1, "")), 2);
  EXPECT_EQ(object.getFeatureInfos().size(), 3u);
}

TEST(SiftObject, SetObjectKeepsTheValuesOfTheLastObject) {
  SiftObject object;
  object.addFeature(FeatureInfo("surface", "", 1, ""));
  object.addFeature(FeatureInfo("frequency", "", 0, ""));
  PlacedObject first(1, SetOfMonads(1, 1), {StrataValue("In"), StrataValue(kEVInt, 10)});
  PlacedObject second(2, SetOfMonads(2, 3), {StrataValue("principio"), StrataValue(kEVInt, 20)});
  // Values follow the order in which the features were added. The second call replaces both values
  // of the first.
  object.setObject(first.object());
  object.setObject(second.object());
  EXPECT_EQ(object.getValues()[0]->getString(), "principio");
  EXPECT_EQ(object.getValues()[1]->getInt(), 20);

  // One value against two retrieved features: the object is refused, because a value would be
  // missing for position 1.
  PlacedObject bare(3, SetOfMonads(4, 4), {StrataValue("erat")});
  EXPECT_THAT(thrownText([&] { object.setObject(bare.object()); }),
              IsThrowText("StratosException", "sift_object",
                          "The object carries 1 values, but 2 features are retrieved."));
}
