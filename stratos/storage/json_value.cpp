// The JSON value tree: construction, reading and the destruction of a subtree.
#include "stratos/storage/json_value.h"

#include <memory>
#include <utility>
#include <vector>

#include "stratos/storage/token.h"

JSONValue::JSONValue() : m_payload(std::monostate()) {}

JSONValue::JSONValue(bool value) : m_payload(value) {}

JSONValue::JSONValue(int64_t value) : m_payload(value) {}

// The emptied string goes back to the strings kept for the next token texts.
JSONValue::JSONValue(std::string* text) : m_payload(std::string()) {
  std::unique_ptr<std::string, TokenStringRelease> owned(text);
  if (owned) {
    std::get<std::string>(m_payload).swap(*owned);
  }
}

JSONValue::JSONValue(List&& values) : m_payload(std::move(values)) {}

JSONValue::JSONValue(Object&& members) : m_payload(std::move(members)) {}

// Nesting may be as deep as a document allows, so the subtree is taken apart
// with an explicit list instead of by recursive destructors.
JSONValue::~JSONValue() {
  if (m_payload.index() != kJSONList && m_payload.index() != kJSONObject) {
    return;
  }
  std::vector<JSONValue*> pending;
  detachChildren(pending);
  while (!pending.empty()) {
    JSONValue* value = pending.back();
    pending.pop_back();
    value->detachChildren(pending);
    delete value;
  }
}

void JSONValue::detachChildren(std::vector<JSONValue*>& pending) {
  if (List* list = std::get_if<List>(&m_payload)) {
    pending.insert(pending.end(), list->begin(), list->end());
  } else if (Object* object = std::get_if<Object>(&m_payload)) {
    for (const auto& member : *object) {
      pending.push_back(member.second);
    }
  }
  m_payload = std::monostate();
}

eJSONKind JSONValue::getKind() const { return static_cast<eJSONKind>(m_payload.index()); }

bool JSONValue::getBoolean() const {
  const bool* value = std::get_if<bool>(&m_payload);
  return value != nullptr && *value;
}

int64_t JSONValue::getInteger() const {
  const int64_t* value = std::get_if<int64_t>(&m_payload);
  return value == nullptr ? 0 : *value;
}

std::string JSONValue::getString() const {
  const std::string* value = std::get_if<std::string>(&m_payload);
  return value == nullptr ? std::string() : *value;
}

const JSONValue::List& JSONValue::getList() const {
  static const List kEmpty;
  const List* value = std::get_if<List>(&m_payload);
  return value == nullptr ? kEmpty : *value;
}

const JSONValue::Object& JSONValue::getObject() const {
  static const Object kEmpty;
  const Object* value = std::get_if<Object>(&m_payload);
  return value == nullptr ? kEmpty : *value;
}

std::list<std::string> JSONValue::getObjectKeys() const {
  std::list<std::string> keys;
  if (const Object* object = std::get_if<Object>(&m_payload)) {
    for (const auto& member : *object) {
      keys.push_back(member.first);
    }
  }
  return keys;
}

const JSONValue* JSONValue::getObjectValue(const std::string& key) const {
  const Object* object = std::get_if<Object>(&m_payload);
  if (object == nullptr) {
    return nullptr;
  }
  auto found = object->find(key);
  return found == object->end() ? nullptr : found->second;
}

bool JSONValue::hasObjectKey(const std::string& key) const {
  const Object* object = std::get_if<Object>(&m_payload);
  return object != nullptr && object->count(key) != 0;
}
