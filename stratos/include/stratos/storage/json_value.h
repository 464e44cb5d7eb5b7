// JSONValue: one node of the tree that the JSON reader (json_parser.h) builds.
// Reading never throws: a value of another kind gives a neutral answer.
#ifndef JSON_VALUE_H_
#define JSON_VALUE_H_

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <variant>
#include <vector>

enum eJSONKind : int32_t {
  kJSONNull = 0,
  kJSONBool = 1,
  kJSONInteger = 2,
  kJSONString = 3,
  kJSONList = 4,
  kJSONObject = 5
};

// A value owns every value below it; deleting it deletes the whole subtree.
class JSONValue {
 public:
  // Elements in text order; owned.
  typedef std::list<JSONValue*> List;
  // Members by key in byte-wise order; the values are owned.
  typedef std::map<std::string, JSONValue*> Object;

  JSONValue();  // null
  explicit JSONValue(bool value);
  explicit JSONValue(int64_t value);
  explicit JSONValue(std::string* text);  // takes over text
  explicit JSONValue(List&& values);      // takes over the values
  explicit JSONValue(Object&& members);   // takes over the values
  // Would otherwise become a bool.
  explicit JSONValue(const char* text) = delete;
  ~JSONValue();
  JSONValue(const JSONValue&) = delete;
  JSONValue& operator=(const JSONValue&) = delete;

  eJSONKind getKind() const;
  bool getBoolean() const;       // false for any other kind
  int64_t getInteger() const;    // 0 for any other kind
  std::string getString() const;  // empty for any other kind
  // For any other kind, one shared empty list.
  const List& getList() const;
  // The keys in byte-wise order; empty for any other kind.
  std::list<std::string> getObjectKeys() const;
  // The members in key order; for any other kind, one shared empty object.
  const Object& getObject() const;
  // The member, still owned by this object, or null when this is no object or lacks the key.
  const JSONValue* getObjectValue(const std::string& key) const;
  bool hasObjectKey(const std::string& key) const;

 private:
  // Moves the values directly below this one into pending and leaves this value null.
  void detachChildren(std::vector<JSONValue*>& pending);

  // The alternatives stand in the order of eJSONKind.
  std::variant<std::monostate, bool, int64_t, std::string, List, Object> m_payload;
};

#endif  // JSON_VALUE_H_
