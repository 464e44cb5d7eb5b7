// The JSON value tree: its kinds, the accessors' neutral answers on other kinds,
// and the destruction of deep trees.
#include "stratos/storage/json_value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <string>
#include <utility>

// {"list": [1], "int": 42, "str": "s", "obj": {"x": null}, "t": true}
TEST(JSONValue, AccessorsGiveNeutralAnswersOnOtherKinds) {
  JSONValue::List elements;
  // Spelling out int64_t selects the integer constructor rather than the bool one.
  elements.push_back(new JSONValue(int64_t{1}));
  JSONValue::Object nested;
  nested["x"] = new JSONValue();
  JSONValue::Object members;
  members["list"] = new JSONValue(std::move(elements));
  members["int"] = new JSONValue(int64_t{42});
  members["str"] = new JSONValue(new std::string("s"));
  members["obj"] = new JSONValue(std::move(nested));
  members["t"] = new JSONValue(true);
  // The root lives on the stack and owns every node allocated above, so the test deletes none of
  // them itself.
  const JSONValue object(std::move(members));
  const JSONValue* root = &object;
  ASSERT_EQ(root->getKind(), kJSONObject);
  // Keys come back sorted, not in the order of insertion, which began with list and int.
  EXPECT_EQ(root->getObjectKeys(), (std::list<std::string>{"int", "list", "obj", "str", "t"}));
  EXPECT_TRUE(root->hasObjectKey("obj"));
  EXPECT_FALSE(root->hasObjectKey("Obj"));
  // A missing key answers with a null pointer, unlike a member whose value is JSON null: that one,
  // read at the end through obj and x, is a real node of kind kJSONNull.
  EXPECT_EQ(root->getObjectValue("missing"), nullptr);
  EXPECT_TRUE(root->getList().empty());
  EXPECT_EQ(root->getString(), "");
  EXPECT_EQ(root->getInteger(), 0);
  EXPECT_FALSE(root->getBoolean());

  const JSONValue* list = root->getObjectValue("list");
  EXPECT_EQ(list->getObjectValue("x"), nullptr);
  EXPECT_FALSE(list->hasObjectKey("x"));
  EXPECT_TRUE(list->getObjectKeys().empty());

  const JSONValue* integer = root->getObjectValue("int");
  EXPECT_EQ(integer->getInteger(), 42);
  EXPECT_EQ(integer->getString(), "");
  EXPECT_FALSE(integer->getBoolean());

  const JSONValue* text = root->getObjectValue("str");
  EXPECT_TRUE(text->getList().empty());
  EXPECT_EQ(text->getInteger(), 0);

  EXPECT_TRUE(root->getObjectValue("t")->getBoolean());
  const JSONValue* inner = root->getObjectValue("obj")->getObjectValue("x");
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->getKind(), kJSONNull);
}

TEST(JSONValue, BuiltDirectlyAndFreedWithoutRecursion) {
  EXPECT_EQ(JSONValue().getKind(), kJSONNull);
  EXPECT_EQ(JSONValue(new std::string("t")).getString(), "t");
  // The cast picks the string constructor for a null pointer, and such a value reads as empty
  // text.
  EXPECT_EQ(JSONValue(static_cast<std::string*>(nullptr)).getString(), "");
  EXPECT_EQ(JSONValue(static_cast<int64_t>(-5)).getInteger(), -5);

  // A chain far deeper than any document: the destructor must not recurse.
  JSONValue* chain = new JSONValue(JSONValue::List());
  // Each round wraps the chain in an object and that object in a list, adding two levels: 200000
  // rounds on top of the first list give 400001. A destructor that called itself once per level
  // could exhaust the stack.
  for (int i = 0; i < 200000; ++i) {
    JSONValue::Object members;
    members["next"] = chain;
    JSONValue::List list;
    // The boolean sibling comes first, so the deep branch is not the list's first element.
    list.push_back(new JSONValue(true));
    list.push_back(new JSONValue(std::move(members)));
    chain = new JSONValue(std::move(list));
  }
  // The chain now points at the outermost list, which owns all the levels below, so one delete
  // must free them all.
  delete chain;
}
