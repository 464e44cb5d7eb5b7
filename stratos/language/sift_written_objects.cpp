// The compact objects of CREATE OBJECTS: building them as the parser reads them,
// their checks stage by stage, and their writing in batches.
#include "sift_written_objects.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "sift_statement_support.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/storage/arena.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/strata_value.h"
#include "stratos/storage/stratadb.h"
#include "stratos/storage/string_func.h"
#include "stratos/storage/token.h"

namespace {

// The objects handed to the storage layer at once: their instance objects and
// values are made for each batch and freed after it.
constexpr size_t kObjectsPerBatch = 65536;

// The text that refuses two objects of the statement one id_d, written for both or
// written for one and drawn for the other.
std::string sharedID_D(id_d object_id_d) {
  return "Two of the objects to create would have the id_d " + id_d2string(object_id_d) +
         ".  Cannot create two objects with the same id_d.\n";
}

// The items of a chain along getNext (the item written last first) in written order.
template <class T>
std::vector<T*> inWrittenOrder(T* head) {
  std::vector<T*> items;
  for (T* item = head; item != nullptr; item = item->getNext()) {
    items.push_back(item);
  }
  std::reverse(items.begin(), items.end());
  return items;
}

std::string incompatible(const std::string& feature, const std::string& value) {
  return "There was type incompatibility between the feature " + feature +
         " and its assignment '" + value + "'\n";
}

// Storage for one value or one instance object, made in place.
struct alignas(StrataValue) ValueSlot {
  // Raw bytes, so that allocating an array of slots makes no values. Size and alignment are those
  // of StrataValue, which lets writeInBatches treat neighbouring slots as an array of values.
  unsigned char bytes[sizeof(StrataValue)];
};
struct alignas(InstObject) ObjectSlot {
  unsigned char bytes[sizeof(InstObject)];
};

// Replaces the value in slot by one that shares text.
void placeShared(StrataValue& slot, const std::string* text) {
  // The old value is ended by hand before the new one is built in its place, or whatever it holds
  // would be lost. The slot must therefore hold a live value on entry, and text must outlive the
  // new one.
  slot.~StrataValue();
  new (&slot) StrataValue(StrataValue::SharedText{}, text);
}

// Destroys the instance objects of a batch, also when an exception leaves it.
class BatchObjects {
 public:
  BatchObjects() = default;
  ~BatchObjects() { destroy(); }
  BatchObjects(const BatchObjects&) = delete;
  BatchObjects& operator=(const BatchObjects&) = delete;

  std::list<InstObject*>& list() { return m_list; }
  // Calls the destructors without freeing memory, since the objects were placed in slots that
  // belong to writeInBatches. Clearing the list lets a second call, such as the one from the
  // destructor, find nothing.
  void destroy() {
    for (InstObject* object : m_list) {
      object->~InstObject();
    }
    m_list.clear();
  }

 private:
  std::list<InstObject*> m_list;
};

}  // namespace

// ---- Values as the parser hands them over ----

WrittenValue writtenNumber(int32_t number) {
  return WrittenValue{WrittenValue::kValueNumber, number, nullptr, nullptr};
}

WrittenValue writtenToken(WrittenValue::eKind kind, Token* token) {
  return WrittenValue{kind, 0, token, nullptr};
}

WrittenValue writtenExpression(Expression* expression) {
  return WrittenValue{WrittenValue::kValueOther, 0, nullptr, expression};
}

void deleteWrittenValue(WrittenValue& value) {
  deleteToken(value.token);
  value.token = nullptr;
  delete value.expression;
  value.expression = nullptr;
}

// ---- Names and texts ----

uint32_t WrittenObjects::Names::find(const char* text, size_t length) {
  // Looks a name up and enters it if it is new. Numbers are dense and follow first appearance:
  // "lemma", "pos", "lemma" gives 0, 1, 0, so tables such as m_feature_of_name can be indexed by
  // them.
  std::string name(text, length);
  auto found = m_numbers.find(name);
  if (found != m_numbers.end()) {
    return found->second;
  }
  const uint32_t number = static_cast<uint32_t>(m_names.size());
  m_names.push_back(name);
  m_numbers.emplace(std::move(name), number);
  return number;
}

char* WrittenObjects::Blocks::add(size_t bytes) {
  // aligned_alloc wants a size that is a multiple of the alignment, so bytes is rounded up: one
  // byte more than kBlockBytes takes twice kBlockBytes.
  const size_t size = (bytes + kBlockBytes - 1) / kBlockBytes * kBlockBytes;
  m_blocks.emplace_back();
  char* block = static_cast<char*>(std::aligned_alloc(kBlockBytes, size));
  if (block == nullptr) {
    m_blocks.pop_back();
    throw std::bad_alloc();
  }
  m_blocks.back().reset(block);
  preferLargePages(block, size);
  prefaultPages(block, size);
  return block;
}

void WrittenObjects::Blocks::Release::operator()(char* block) const { std::free(block); }

// A text is laid down as its length in four bytes, then its characters, padded to a multiple of
// four. The 32-bit number returned names the place, and valueText and writeInBatches read the text
// back through it.
uint32_t WrittenObjects::TextStore::add(const char* text, size_t length) {
  if (length > static_cast<size_t>(INT32_MAX) - 2 * sizeof(uint32_t)) {
    STRATOS_THROW(StratosException, "sift_written_objects", "A string value is too long.");
  }
  // Counted in units of four bytes and rounded up: 5 characters need (4 + 5 + 3) / 4 = 3 units, an
  // empty text needs 1. The limit tested above keeps the sum within 32 bits.
  const uint32_t units = static_cast<uint32_t>((sizeof(uint32_t) + length + 3) / 4);
  if (units > m_room - m_used) {
    if (m_blocks.size() >= (size_t{1} << (32 - kPlaceBits))) {
      STRATOS_THROW(StratosException, "sift_written_objects",
                    "The string values of the statement take too much room.");
    }
    const uint32_t room = std::max(units, static_cast<uint32_t>(Blocks::kBlockBytes / 4));
    m_blocks.add(4 * static_cast<size_t>(room));
    m_used = 0;
    m_room = room;
  }
  // The upper bits hold the block and the lower kPlaceBits the unit inside it: unit 5 of block 2
  // is (2 << kPlaceBits) | 5. This is why the number of blocks is limited above.
  const uint32_t stored =
      (static_cast<uint32_t>(m_blocks.size() - 1) << kPlaceBits) | m_used;
  char* place = m_blocks.back() + 4 * static_cast<size_t>(m_used);
  const uint32_t stored_length = static_cast<uint32_t>(length);
  std::memcpy(place, &stored_length, sizeof(stored_length));
  // memcpy must not be given a null pointer, even for zero bytes.
  if (length > 0) {
    std::memcpy(place + sizeof(uint32_t), text, length);
  }
  m_used += units;
  return stored;
}

size_t WrittenObjects::TextStore::length(uint32_t stored) const {
  uint32_t length = 0;
  std::memcpy(&length, at(stored), sizeof(length));
  return length;
}

// ---- Building ----

WrittenObjects::WrittenObjects() = default;

WrittenObjects::~WrittenObjects() = default;

void WrittenObjects::addObject(SiftMonadSetElement* monads, id_d id) {
  // Nothing is taken over until nothing more can fail.
  Object object{id, 0, 0, 0};
  // A single element is stored in the object itself: {5-7} gives first 5 and last 7. Several
  // elements, or none, go to m_sets; first is then the index there, and the kSetApart bit in count
  // says so. Code that reads first has to look at that bit before it knows which of the two it
  // has.
  const bool apart = monads == nullptr || monads->getNext() != nullptr;
  if (apart) {
    object.first = static_cast<monad_m>(m_sets.size());
    object.count = kSetApart;
    m_sets.emplace_back();
  } else {
    object.first = monads->first();
    object.last = monads->last();
  }
  m_objects.push_back(object);
  m_position = 0;
  if (apart) {
    m_sets.back().elements.reset(monads);
  } else {
    delete monads;
  }
}

// A cheap comparison that spares the lookup in m_names. m_position moves only on a hit, so after a
// miss the same position can be tried again with the lowered spelling or filled by nameNumber.
bool WrittenObjects::recentName(const char* text, size_t length, uint32_t* number) {
  if (m_position < m_recent_names.size()) {
    const std::string& recent = m_names.at(m_recent_names[m_position]);
    if (recent.size() == length && std::memcmp(recent.data(), text, length) == 0) {
      *number = m_recent_names[m_position++];
      return true;
    }
  }
  return false;
}

uint32_t WrittenObjects::nameNumber(const char* text, size_t length) {
  // Objects mostly assign the same features in the same order: the name at this
  // position in the object before is tried first.
  uint32_t recent = 0;
  if (recentName(text, length, &recent)) {
    return recent;
  }
  const uint32_t number = m_names.find(text, length);
  // After a miss the guess is replaced, so the next object is compared with the latest use: after
  // one object with a, b and one with a, c the list is a, c. A position past the end appends.
  if (m_position < m_recent_names.size()) {
    m_recent_names[m_position] = number;
  } else {
    m_recent_names.push_back(number);
  }
  ++m_position;
  return number;
}

uint32_t WrittenObjects::expressionNumber() const {
  if (m_expressions.size() > UINT32_MAX) {
    STRATOS_THROW(StratosException, "sift_written_objects", "Too many values.");
  }
  return static_cast<uint32_t>(m_expressions.size() - 1);
}

// The assignments of all objects lie in one vector in written order, and an object holds just its
// count. The stages find an object's assignments by adding up the counts before it, so a record
// can be added only to the newest object.
void WrittenObjects::addAssignmentRecord(uint32_t name, uint32_t kind, uint32_t payload) {
  if (m_objects.empty()) {
    STRATOS_THROW(StratosException, "sift_written_objects", "An assignment without an object.");
  }
  // The name is shifted up by kKindBits to share a word with the kind; a number too large would
  // lose its upper bits.
  if (name >= kMaxNames) {
    STRATOS_THROW(StratosException, "sift_written_objects", "Too many feature names.");
  }
  Object& object = m_objects.back();
  // The count shares its field with the kSetApart bit, so it has to stop at the mask: one more
  // increment would carry into the bits above.
  if ((object.count & kCountMask) == kCountMask) {
    STRATOS_THROW(StratosException, "sift_written_objects", "Too many assignments.");
  }
  m_assignments.push_back(Assignment{(name << kKindBits) | kind, payload});
  ++object.count;
}

// Takes over value.expression only, and only after the last step that can throw. Tokens stay with
// the caller, which deletes them, so after an exception everything in value is still the caller's.
void WrittenObjects::addValue(uint32_t name, const WrittenValue& value) {
  switch (value.kind) {
    case WrittenValue::kValueNumber:
      addAssignmentRecord(name, kAssignedNumber, static_cast<uint32_t>(value.number));
      return;
    case WrittenValue::kValueString: {
      const std::string* text = value.token != nullptr ? value.token->m_pString : nullptr;
      const uint32_t stored =
          text != nullptr ? m_texts.add(text->data(), text->size()) : m_texts.add("", 0);
      addAssignmentRecord(name, kAssignedString, stored);
      return;
    }
    case WrittenValue::kValueIdentifier: {
      const std::string* text = value.token != nullptr ? value.token->m_pString : nullptr;
      const uint32_t number = text != nullptr ? m_identifiers.find(text->data(), text->size())
                                              : m_identifiers.find("", 0);
      addAssignmentRecord(name, kAssignedIdentifier, number);
      return;
    }
    case WrittenValue::kValueOther:
      m_expressions.emplace_back();
      addAssignmentRecord(name, kAssignedOther, expressionNumber());
      m_expressions.back().reset(value.expression);
      return;
  }
}

void WrittenObjects::addAssignment(Token* name, WrittenValue value) {
  // Nothing is taken over until nothing more can fail.
  std::string* text = name->m_pString;
  uint32_t number = 0;
  // A name token without a string stands for the feature monads. Other names are lowered, so
  // "Lemma" and "lemma" share one number.
  if (text == nullptr) {
    number = nameNumber("monads", 6);
  } else {
    str_tolower(*text);
    number = nameNumber(text->data(), text->size());
  }
  addValue(number, value);
  deleteToken(name);
  deleteToken(value.token);
}

// Takes value over at once, even when it throws, unlike the overload above. Integers, strings and
// identifiers are copied into the compact form and their Expression is freed on return; other
// kinds keep theirs in m_expressions.
void WrittenObjects::addAssignment(const std::string& name, Expression* value) {
  std::unique_ptr<Expression> owned(value);
  const std::string lower = str_tolower(name);
  const uint32_t number = nameNumber(lower.data(), lower.size());
  switch (owned->getKind()) {
    case kExprInteger:
      addAssignmentRecord(number, kAssignedNumber, static_cast<uint32_t>(owned->getInteger()));
      return;
    case kExprString: {
      const std::string& text = owned->getString();
      addAssignmentRecord(number, kAssignedString, m_texts.add(text.data(), text.size()));
      return;
    }
    case kExprIdentifier: {
      const std::string& text = owned->getIdentifier();
      addAssignmentRecord(number, kAssignedIdentifier, m_identifiers.find(text.data(), text.size()));
      return;
    }
    default:
      m_expressions.emplace_back();
      addAssignmentRecord(number, kAssignedOther, expressionNumber());
      m_expressions.back() = std::move(owned);
      return;
  }
}

void WrittenObjects::readPlainObjects(SiftScanner* scanner) {
  // The next scan fills the same m_plain, so addPlainObject has to copy whatever it keeps.
  while (scanner->scanPlainObject(&m_plain)) {
    addPlainObject(m_plain);
  }
}

// A plain object has one monad, stored as a range with equal ends, so it needs no set apart: monad
// 8 gives first 8 and last 8.
void WrittenObjects::addPlainObject(const SiftPlainObject& object) {
  // As addObject and addAssignment add what the parser reads.
  m_objects.push_back(Object{object.id, object.monad, object.monad, 0});
  m_position = 0;
  for (const SiftPlainObject::Assignment& assignment : object.assignments) {
    uint32_t name = 0;
    if (assignment.name == nullptr) {
      name = nameNumber("monads", 6);
    } else if (!recentName(assignment.name, assignment.name_length, &name)) {
      // Stored names are in lower case, so a text that matched as written needs no lowering. After
      // "lemma" in the object before, "Lemma" misses, is lowered in the reused buffer and gets its
      // second try in nameNumber.
      m_lowered.assign(assignment.name, assignment.name_length);
      str_tolower(m_lowered);
      name = nameNumber(m_lowered.data(), m_lowered.size());
    }
    switch (assignment.kind) {
      case SiftPlainObject::kNumber:
        addAssignmentRecord(name, kAssignedNumber, static_cast<uint32_t>(assignment.number));
        break;
      case SiftPlainObject::kString:
        addAssignmentRecord(name, kAssignedString, m_texts.add(assignment.text, assignment.length));
        break;
      case SiftPlainObject::kIdentifier:
        addAssignmentRecord(name, kAssignedIdentifier,
                            m_identifiers.find(assignment.text, assignment.length));
        break;
    }
  }
}

// Takes over head: the guard deletes the chain on every way out, an exception included. What each
// spec hands over is released from it first, so the chain does not delete it too.
void WrittenObjects::addChain(ObjectSpecNoOT* head) {
  struct Release {
    ObjectSpecNoOT* head;
    ~Release() { deleteObjectSpecNoOTChain(head); }
  } release{head};
  for (ObjectSpecNoOT* spec : inWrittenOrder(head)) {
    std::unique_ptr<SiftMonadSetElement> elements(spec->releaseElements());
    addObject(elements.get(), spec->getID_D());
    elements.release();
    std::unique_ptr<FeatureAssignment> assignments(spec->releaseAssignments());
    if (assignments == nullptr) {
      continue;
    }
    for (FeatureAssignment* item : inWrittenOrder(assignments.get())) {
      addAssignment(item->getName(), item->releaseExpression());
    }
  }
}

// ---- The stages ----

void WrittenObjects::weed(SiftExecEnv* env, bool& ok) {
  // One mark for each name: 0 not asked yet, 1 can be assigned, 2 read-only. Many objects can use
  // the same names, and each name is judged only once.
  m_read_only.assign(m_names.size(), 0);
  size_t index = 0;
  for (size_t o = 0; o < m_objects.size(); ++o) {
    const Object& object = m_objects[o];
    const uint32_t count = object.count & kCountMask;
    ok = true;
    for (uint32_t i = 0; i < count; ++i, ++index) {
      const Assignment& assignment = m_assignments[index];
      unsigned char& read_only = m_read_only[assignment.name()];
      if (read_only == 0) {
        read_only = getComputedFeatureKind(m_names.at(assignment.name())) == kCFKNone ? 1 : 2;
      }
      if (read_only == 2) {
        appendError(env, "Cannot assign to feature '" + m_names.at(assignment.name()) +
                             "', since this feature is read-only.\n");
        ok = false;
        return;
      }
      if (assignment.kind() == kAssignedOther) {
        m_expressions[assignment.payload]->weed(env, ok);
        if (!ok) {
          return;
        }
      }
    }
    if ((object.count & kSetApart) != 0) {
      SiftMonadSetElement::weed(m_sets[static_cast<size_t>(object.first)].elements.get(), env,
                                true, ok);
    } else {
      const SiftMonadSetElement element(object.first, object.last, nullptr, false);
      SiftMonadSetElement::weed(&element, env, true, ok);
    }
    if (!ok) {
      return;
    }
  }
}

void WrittenObjects::resolveFeatureIndices(const FeatureEnv& features) {
  // Resolved once for each name, not for each assignment, so all objects must have been added
  // before. Negative entries mark names that features lacks, and symbol refuses an object that
  // assigns one.
  m_feature_of_name.resize(m_names.size());
  for (size_t i = 0; i < m_names.size(); ++i) {
    m_feature_of_name[i] = features.findFeatureIndex(m_names.at(static_cast<uint32_t>(i)));
  }
}

// Marks the features that an object's assignments cover and answers whether one is left over. A
// feature assigned twice counts once: with 3 features and assignments to 0, 2, 0, marked is 2 and
// the answer is true. A new stamp for each object saves clearing m_assigned; it must not be 0, the
// cleared state.
bool WrittenObjects::markAssigned(size_t first, uint32_t count, uint32_t stamp,
                                  size_t features) {
  size_t marked = 0;
  for (size_t i = first; i < first + count; ++i) {
    const int32_t feature = m_feature_of_name[m_assignments[i].name()];
    if (feature >= 0 && m_assigned[static_cast<size_t>(feature)] != stamp) {
      m_assigned[static_cast<size_t>(feature)] = stamp;
      ++marked;
    }
  }
  return marked < features;
}

bool WrittenObjects::symbol(SiftExecEnv* env, const std::string& object_type_name,
                            const FeatureEnv& features, bool& ok) {
  const size_t feature_count = static_cast<size_t>(features.getFeatureCount());
  m_defaults.clear();
  m_defaults.resize(feature_count);
  m_default_checked.assign(feature_count, false);
  m_assigned.assign(feature_count, 0);
  size_t first = 0;
  uint32_t stamp = 0;
  for (size_t o = 0; o < m_objects.size(); ++o) {
    const Object& object = m_objects[o];
    const uint32_t count = object.count & kCountMask;
    ok = true;
    // Runs backwards so that missing features are reported from the one written last, as
    // ObjectSpecBase::symbolAssignedFeaturesExist does. The test comes before the decrement, so
    // first = 0 is no problem for the unsigned index: with first 4 and count 3, i is 6, 5, 4.
    for (size_t i = first + count; i-- > first;) {
      const uint32_t name = m_assignments[i].name();
      if (m_feature_of_name[name] < 0) {
        appendError(env, "Object type " + object_type_name + " does not have feature " +
                             m_names.at(name) + ".\n");
        ok = false;
      }
    }
    if (!ok) {
      return true;
    }
    // Defaults matter only when the object leaves a feature out, and each is made once for all
    // objects. A feature that no object leaves out gets none, nor does a computed one, so later
    // stages must expect null in m_defaults.
    if (markAssigned(first, count, ++stamp, feature_count)) {
      for (size_t feature = 0; feature < feature_count; ++feature) {
        if (m_assigned[feature] == stamp || m_defaults[feature] != nullptr) {
          continue;
        }
        const FeatureInfo& record = features.getFeatureInfoConstRef(static_cast<int32_t>(feature));
        if (!record.getIsComputed()) {
          m_defaults[feature].reset(
              Expression::makeFromStoredDefault(record.getType(), record.getDefaultValue()));
        }
      }
    }
    first += count;
  }
  ok = true;
  return true;
}

std::string WrittenObjects::valueText(const Assignment& assignment) const {
  switch (assignment.kind()) {
    case kAssignedNumber:
      return long2string(assignment.number());
    case kAssignedString: {
      return std::string(m_texts.bytes(assignment.payload), m_texts.length(assignment.payload));
    }
    case kAssignedIdentifier:
      return m_identifiers.at(assignment.payload);
    default:
      return std::string();
  }
}

bool WrittenObjects::typeAssignment(SiftExecEnv* env, const FeatureEnv& features,
                                    Assignment& assignment, bool& ok) {
  const int32_t feature = m_feature_of_name[assignment.name()];
  const SiftType& type = *features.findSiftType(feature);
  const eSiftTypeKind kind = type.getKind();
  ok = false;
  switch (assignment.kind()) {
    case kAssignedNumber:
      if (kind == kInteger) {
        ok = true;
      } else if (kind == kID_D) {
        // 0 is accepted and -1 refused. A refusal leaves two texts, this one and the general one
        // about incompatibility below.
        ok = assignment.number() >= 0;
        if (!ok) {
          appendError(env, "You cannot assign a number below 0 to an id_d.\n");
        }
      }
      break;
    case kAssignedString:
      ok = kind == kString || kind == kASCII;
      break;
    case kAssignedIdentifier: {
      if (kind != kEnumeration) {
        break;
      }
      // The feature takes the upper 32 bits and the identifier's number the lower: feature 2 with
      // identifier 5 gives 8589934597. The feature belongs in the key because one name can have
      // different values in two enumerations.
      const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(feature)) << 32) |
                           assignment.payload;
      auto known = m_constants.find(key);
      int32_t value = 0;
      if (known != m_constants.end()) {
        ok = true;
        value = known->second;
      } else {
        const std::string& name = m_identifiers.at(assignment.payload);
        // The value is sought first in m_constants, then among the constants the type knows, then
        // in the database, whose answer is handed to the type. A name that is not found is not
        // remembered in m_constants.
        ok = type.findKnownConstant(name, value);
        if (!ok) {
          bool is_default = false;
          if (!env->m_pDB->enumConstExists(name, type.getTypeCode(), ok, value, is_default)) {
            return false;
          }
          if (ok) {
            type.addKnownConstant(name, value);
          }
        }
        if (ok) {
          m_constants.emplace(key, value);
        }
      }
      if (ok) {
        // From here on the assignment carries the constant's number and no longer the
        // identifier's. writeInBatches depends on this, as it has no case for an unresolved
        // identifier.
        assignment.resolve(value);
      }
      break;
    }
    case kAssignedConstant:
      ok = kind == kEnumeration;
      break;
    case kAssignedOther:
      if (!m_expressions[assignment.payload]->typeCompatibleWith(env, type, ok)) {
        return false;
      }
      break;
  }
  if (!ok) {
    std::string text;
    if (assignment.kind() == kAssignedOther) {
      if (!m_expressions[assignment.payload]->toValueString(env, text, false)) {
        return false;
      }
    } else {
      text = valueText(assignment);
    }
    appendError(env, incompatible(m_names.at(assignment.name()), text));
  }
  return true;
}

bool WrittenObjects::type(SiftExecEnv* env, const FeatureEnv& features, bool& ok) {
  const size_t feature_count = static_cast<size_t>(features.getFeatureCount());
  // The stamps start again from 1, so marks left by symbol would pass for marks of this stage.
  m_assigned.assign(feature_count, 0);
  size_t first = 0;
  uint32_t stamp = 0;
  for (size_t o = 0; o < m_objects.size(); ++o) {
    const Object& object = m_objects[o];
    const uint32_t count = object.count & kCountMask;
    for (size_t i = first; i < first + count; ++i) {
      if (!typeAssignment(env, features, m_assignments[i], ok)) {
        return false;
      }
      if (!ok) {
        return true;
      }
    }
    if (markAssigned(first, count, ++stamp, feature_count)) {
      for (size_t feature = 0; feature < feature_count; ++feature) {
        // Passed over are features the object assigns, defaults checked for an earlier object, and
        // features without a default. A default of the wrong type thus refuses the statement only
        // if some object needs it.
        if (m_assigned[feature] == stamp || m_default_checked[feature] ||
            m_defaults[feature] == nullptr) {
          continue;
        }
        Expression& value = *m_defaults[feature];
        const int32_t index = static_cast<int32_t>(feature);
        if (!value.typeCompatibleWith(env, *features.findSiftType(index), ok)) {
          return false;
        }
        if (!ok) {
          std::string text;
          if (!value.toValueString(env, text, false)) {
            return false;
          }
          appendError(env,
                      incompatible(str_tolower(features.getFeatureInfoConstRef(index).getName()),
                                   text));
          return true;
        }
        m_default_checked[feature] = true;
      }
    }
    first += count;
  }
  return true;
}

const SetOfMonads& WrittenObjects::setOf(const Object& object) const {
  return m_sets[static_cast<size_t>(object.first)].monads;
}

bool WrittenObjects::monads(SiftExecEnv* env, eObjectRangeType range_type, bool& ok) {
  for (size_t o = 0; o < m_objects.size(); ++o) {
    const Object& object = m_objects[o];
    ok = true;
    // A single stretch can fail only under kSingleMonadObjects, and only when its ends differ. The
    // set is built just for that refusal and its text: 4-6 needs one, 4-4 does not.
    if ((object.count & kSetApart) == 0) {
      // One written range, which the weed check found monotonic.
      if (range_type == kSingleMonadObjects && object.first != object.last &&
          !monadsSuitRangeType(env, SetOfMonads(object.first, object.last), range_type)) {
        ok = false;
        return true;
      }
      continue;
    }
    SetApart& apart = m_sets[static_cast<size_t>(object.first)];
    // The elements are turned into a set once and then dropped, so a second pass finds the set
    // ready. An object written without elements keeps its empty set, which the check below judges.
    if (apart.elements != nullptr) {
      apart.elements->addToSetOfMonads(apart.monads);
      apart.elements.reset();
    }
    if (!monadsSuitRangeType(env, apart.monads, range_type)) {
      ok = false;
      return true;
    }
  }
  return true;
}

bool WrittenObjects::drawID_Ds(SiftExecEnv* env) {
  int64_t unnumbered = 0;
  std::vector<id_d> written;
  for (size_t o = 0; o < m_objects.size(); ++o) {
    if (m_objects[o].id == NIL) {
      ++unnumbered;
    } else {
      written.push_back(m_objects[o].id);
    }
  }
  // Sorting puts equal id_ds side by side: 7, 3, 7 becomes 3, 7, 7, and 7 is refused.
  // drawUnnumbered also needs this order for its searches.
  std::sort(written.begin(), written.end());
  const auto twice = std::adjacent_find(written.begin(), written.end());
  if (twice != written.end()) {
    appendError(env, sharedID_D(*twice));
    return false;
  }
  if (unnumbered > 0 && !drawUnnumbered(env, written)) {
    return false;
  }
  id_d in_use = NIL;
  if (!env->m_pDB->claimObjectID_Ds(written, in_use)) {
    return false;
  }
  if (in_use != NIL) {
    appendError(env, objectExistsAlready(in_use));
    return false;
  }
  return true;
}

bool WrittenObjects::drawUnnumbered(SiftExecEnv* env, const std::vector<id_d>& written) {
  id_d next = NIL;
  if (!env->m_pDB->getNextObjectID_D(next)) {
    return false;
  }
  // One draw and one raise of the sequence past the last id_d given stand for all
  // the draws, when every object finds an id_d.
  const int64_t largest = giveUnnumbered(next, written, false);
  // The trial run stored nothing, so when the id_ds do not fit, the objects are still unnumbered
  // and can be served one by one. No raise is needed when largest is next, the id_d that the
  // sequence has just given.
  if (largest <= INT32_MAX) {
    giveUnnumbered(next, written, true);
    return largest == next ||
           env->m_pDB->setObjectID_DSequencePast(static_cast<id_d>(largest));
  }
  return drawOneByOne(env, next, written);
}

// Works out the id_ds that separate draws would give and stores them only if give is set. An
// object takes the lowest id_d from floor on that is not in written, which must be sorted: with
// first_drawn 10 and two unnumbered objects followed by a written 11, they get 10 and 12. The
// result is the last id_d given, or a number above INT32_MAX when they do not fit.
int64_t WrittenObjects::giveUnnumbered(id_d first_drawn, const std::vector<id_d>& written,
                                       bool give) {
  int64_t floor = first_drawn;  // the next id_d the sequence would give
  int64_t largest = first_drawn;
  auto ahead = written.begin();
  for (size_t o = 0; o < m_objects.size(); ++o) {
    Object& object = m_objects[o];
    if (object.id != NIL) {
      // A written id_d pushes later objects past it: after a written 20 the next one gets 21, even
      // if 10 is free. Held in 64 bits, the sum cannot overflow for the largest id_d.
      floor = std::max(floor, static_cast<int64_t>(object.id) + 1);
      continue;
    }
    int64_t id = floor;
    ahead = std::lower_bound(ahead, written.end(), id);
    for (; ahead != written.end() && *ahead == id; ++ahead) {
      ++id;
    }
    if (id > INT32_MAX) {
      return id;
    }
    if (give) {
      object.id = static_cast<id_d>(id);
    }
    largest = id;
    floor = id + 1;
  }
  return largest;
}

bool WrittenObjects::drawOneByOne(SiftExecEnv* env, id_d next, const std::vector<id_d>& written) {
  StrataDB* db = env->m_pDB;
  int64_t floor = next;
  bool unused = true;  // next is drawn and not given yet
  for (size_t o = 0; o < m_objects.size(); ++o) {
    Object& object = m_objects[o];
    if (object.id != NIL) {
      floor = std::max(floor, static_cast<int64_t>(object.id) + 1);
      continue;
    }
    // The first round tries the id_d that the caller has drawn; later rounds draw anew. A draw is
    // dropped when it is below floor or among written: with next 10 after a written 20, floor is
    // 21, so 10 is dropped, the sequence is raised past 20 and another is drawn.
    for (;; unused = false) {
      if (!unused) {
        // The objects written before this one would have raised the sequence
        // past their id_ds.
        if (floor - 1 > next && !db->setObjectID_DSequencePast(static_cast<id_d>(floor - 1))) {
          return false;
        }
        if (!db->getNextObjectID_D(next)) {
          return false;
        }
      }
      if (next >= floor && !std::binary_search(written.begin(), written.end(), next)) {
        break;
      }
    }
    // The break skips the loop's own step, so the flag is lowered here before the next object.
    unused = false;
    object.id = next;
    floor = static_cast<int64_t>(next) + 1;
  }
  return true;
}

// Hands the objects over in written order. write must be done with them when it returns, as they
// are destroyed then. A false from write ends the work, with the earlier batches already handed
// over.
bool WrittenObjects::writeInBatches(
    const FeatureEnv& features, const std::function<bool(const std::list<InstObject*>&)>& write) {
  const int32_t count = features.getFeatureCount();
  const size_t feature_count = static_cast<size_t>(count);
  std::vector<const SiftType*> types(feature_count);
  for (int32_t feature = 0; feature < count; ++feature) {
    types[static_cast<size_t>(feature)] = features.findSiftType(feature);
  }
  // The values of the defaults, made once; a string default is shared.
  std::vector<std::unique_ptr<StrataValue>> defaults(feature_count);
  for (size_t feature = 0; feature < feature_count; ++feature) {
    if (feature < m_defaults.size() && m_defaults[feature] != nullptr) {
      defaults[feature].reset(
          new StrataValue(makeStrataValue(*m_defaults[feature], *types[feature])));
    }
  }
  m_assigned.assign(feature_count, 0);

  const size_t batch = std::min(kObjectsPerBatch, m_objects.size());
  std::unique_ptr<ValueSlot[]> value_slots(count > 0 ? new ValueSlot[batch * feature_count]
                                                     : nullptr);
  std::unique_ptr<ObjectSlot[]> object_slots(new ObjectSlot[std::max<size_t>(batch, 1)]);
  // The strings of a batch's values, which the values share; kept from batch to
  // batch so that their buffers are reused.
  std::deque<std::string> texts;
  // Declared after the slots and the texts, and so destroyed before them: the objects live in the
  // slots, and their values point to the texts.
  BatchObjects objects;
  size_t first = 0;
  uint32_t stamp = 0;
  size_t next = 0;
  while (next < m_objects.size()) {
    size_t made = 0;
    size_t text_count = 0;
    for (; next < m_objects.size() && made < batch; ++next, ++made) {
      const Object& object = m_objects[next];
      StrataValue* values = nullptr;
      if (count > 0) {
        values = reinterpret_cast<StrataValue*>(&value_slots[made * feature_count]);
        for (size_t feature = 0; feature < feature_count; ++feature) {
          // Each slot needs a live value before anything is assigned to it or placeShared ends it.
          // A feature with neither an assignment nor a default keeps this 0.
          new (&values[feature]) StrataValue(kEVInt, 0);
        }
      }
      // An object of one stretch of monads carries it without a set of its own.
      void* place = &object_slots[made];
      if ((object.count & kSetApart) == 0) {
        objects.list().push_back(
            new (place) InstObject(object.id, object.first, object.last, values, count));
      } else {
        const SetOfMonads& set = setOf(object);
        objects.list().push_back(
            hasExactlyOneRange(set)
                ? new (place) InstObject(object.id, set.first(), set.last(), values, count)
                : new (place) InstObject(object.id, new SetOfMonads(set), values, count, false));
      }
      const uint32_t assignments = object.count & kCountMask;
      if (markAssigned(first, assignments, ++stamp, feature_count)) {
        for (size_t feature = 0; feature < feature_count; ++feature) {
          if (m_assigned[feature] == stamp || defaults[feature] == nullptr) {
            continue;
          }
          const StrataValue& value = *defaults[feature];
          if (value.getKind() == kEVString) {
            placeShared(values[feature], &value.getString());
          } else {
            values[feature] = value;
          }
        }
      }
      // In written order, so that of two assignments to one feature the later counts.
      for (size_t i = first; i < first + assignments; ++i) {
        const Assignment& assignment = m_assignments[i];
        const int32_t feature = m_feature_of_name[assignment.name()];
        StrataValue& slot = values[feature];
        const eSiftTypeKind kind = types[static_cast<size_t>(feature)]->getKind();
        switch (assignment.kind()) {
          case kAssignedNumber:
            slot = StrataValue(kind == kID_D ? kEVID_D : kEVInt,
                               assignment.number());
            break;
          case kAssignedString: {
            if (text_count == texts.size()) {
              // A deque does not move its elements when it grows at the end, so the pointers that
              // earlier values of the batch hold stay valid.
              texts.emplace_back();
            }
            std::string& text = texts[text_count++];
            text.assign(m_texts.bytes(assignment.payload), m_texts.length(assignment.payload));
            placeShared(slot, &text);
            break;
          }
          case kAssignedConstant:
            slot = StrataValue(kEVEnum, assignment.number());
            break;
          case kAssignedOther:
            slot = makeStrataValue(*m_expressions[assignment.payload],
                                   *types[static_cast<size_t>(feature)]);
            break;
          // Reached by an identifier that has not been resolved, so the type stage has to come
          // before the writing.
          default:
            STRATOS_THROW(StratosException, "sift_written_objects",
                          "Type is not kExprIdentifier");
        }
      }
      first += assignments;
    }
    const bool written = write(objects.list());
    // Done before the result is judged and before the next batch, which builds in the same slots
    // and overwrites the same texts.
    objects.destroy();
    if (!written) {
      return false;
    }
  }
  return true;
}
