// The statement clause classes: construction, ownership and accessors.
#include "sift_statement_clauses.h"

#include <utility>
#include <vector>

#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_chain.h"
#include "stratos/storage/string_func.h"

namespace {

// Builds the nodes that make up parsed statements and guards access to what they hold. In
// Expression, SiftType and FeatureUpdate a kind or task fixed at construction decides which other
// fields carry a value, and getters throw when asked for the wrong one. Chained nodes are linked
// through m_next and release the rest of their chain when deleted, except ObjectSpecNoOT, whose
// chains go through deleteObjectSpecNoOTChain. FeatureEnv is a table that must be sized with reset
// before addFeature fills it and the lookups read it.
const char kSource[] = "sift_helper_classes";

}  // namespace

// ---- Expression ----

Expression::Expression(int32_t integer)
    : m_kind(kExprInteger), m_integer(integer), m_enum_type_code(0), m_enum_value(0) {}

// One field serves both kinds of text, so the kind alone tells a string from an identifier.
Expression::Expression(std::string* text, eExprKind kind)
    : m_kind(kind), m_pString(text), m_integer(0), m_enum_type_code(0), m_enum_value(0) {
  if (kind != kExprString && kind != kExprIdentifier) {
    STRATOS_THROW(StratosException, kSource, "Type was neither kExprString nor kExprIdentifier");
  }
}

Expression::Expression(IntegerList* integers)
    : m_kind(kExprListOfInteger), m_integer(0), m_enum_type_code(0), m_enum_value(0),
      m_pIntegers(integers) {}

Expression::Expression(SiftMonadSetElement* elements)
    : m_kind(kExprSetOfMonads), m_integer(0), m_enum_type_code(0), m_enum_value(0),
      m_pElements(elements) {}

// An empty list can be made here or with the default constructor, so code that meets
// kExprEmptyList should go by the kind and not by the identifier list.
Expression::Expression(StringList* identifiers, eExprKind kind)
    : m_kind(kind), m_integer(0), m_enum_type_code(0), m_enum_value(0),
      m_pIdentifiers(identifiers) {
  if (kind != kExprListOfIdentifier && kind != kExprEmptyList) {
    STRATOS_THROW(StratosException, kSource,
                  "Type was neither kExprListOfIdentifier nor kExprEmptyList");
  }
}

Expression::Expression()
    : m_kind(kExprEmptyList), m_integer(0), m_enum_type_code(0), m_enum_value(0) {}

Expression::~Expression() = default;

int32_t Expression::getInteger() const {
  // m_integer is 0 in every other kind, so without this check a wrong call would quietly read 0.
  if (m_kind != kExprInteger) {
    STRATOS_THROW(StratosException, kSource, "type was not kExprInteger");
  }
  return m_integer;
}

const std::string& Expression::getString() const {
  // Identifiers keep their text in m_pString too; without the check one could be read as a string.
  if (m_kind != kExprString) {
    STRATOS_THROW(StratosException, kSource, "type was not kExprString");
  }
  return *m_pString;
}

const std::string& Expression::getIdentifier() const {
  if (m_kind != kExprIdentifier) {
    STRATOS_THROW(StratosException, kSource, "Type was not kExprIdentifier");
  }
  return *m_pString;
}

const SetOfMonads& Expression::getSetOfMonads() const {
  if (m_kind != kExprSetOfMonads) {
    STRATOS_THROW(StratosException, kSource, "type was not kExprSetOfMonads");
  }
  // No constructor fills m_pSOM, not even the one that takes the elements, so the set can be read
  // only after weed has run.
  if (!m_pSOM) {
    STRATOS_THROW(StratosException, kSource, "m_pSOM was nil. Weed wasn't called on Expression.");
  }
  return *m_pSOM;
}

// Returns a fresh copy that the caller must delete. There is no kind check: only the integer list
// constructor sets m_pIntegers, so any other kind gives null.
IntegerList* Expression::getIntegerList() const {
  return m_pIntegers ? new IntegerList(*m_pIntegers) : nullptr;
}

// ---- SiftType ----

SiftType::SiftType(std::string* enum_name, bool is_list, bool with_index)
    : m_kind(is_list ? kListOfEnumeration : kEnumeration), m_pEnumName(enum_name),
      m_type_code(0), m_with_index(with_index), m_from_set(false),
      m_range_type(kMultipleRangeObjects) {}

// This form keeps the given range type. A kSetOfMonads made from a kind and with_index has
// kMultipleRangeObjects instead, but can carry the index flag.
SiftType::SiftType(eObjectRangeType range_type)
    : m_kind(kSetOfMonads), m_type_code(0), m_with_index(false), m_from_set(false),
      m_range_type(range_type) {}

SiftType::SiftType(eSiftTypeKind kind)
    : m_kind(kind), m_type_code(0), m_with_index(false), m_from_set(false),
      m_range_type(kMultipleRangeObjects) {
  // kListOfEnumeration is refused because it needs an enumeration name, which this form cannot
  // supply and getEnumName would dereference.
  if (kind != kListOfInteger && kind != kListOfID_D) {
    STRATOS_THROW(StratosException, kSource, "type was neither kListOfInteger nor kListOfID_D");
  }
}

// Only this form can set m_from_set, so it is confined to the two text kinds.
SiftType::SiftType(eSiftTypeKind kind, bool from_set, bool with_index)
    : m_kind(kind), m_type_code(0), m_with_index(with_index), m_from_set(from_set),
      m_range_type(kMultipleRangeObjects) {
  if (kind != kString && kind != kASCII) {
    STRATOS_THROW(StratosException, kSource, "Type was neither kString nor kASCII");
  }
}

SiftType::SiftType(eSiftTypeKind kind, bool with_index)
    : m_kind(kind), m_type_code(0), m_with_index(with_index), m_from_set(false),
      m_range_type(kMultipleRangeObjects) {
  // The text kinds are turned away here because they also need from_set, which this form does not
  // take.
  if (kind != kInteger && kind != kID_D && kind != kSetOfMonads) {
    STRATOS_THROW(StratosException, kSource,
                  "Type was neither kInteger nor kID_D nor kSetOfMonads");
  }
}

SiftType::~SiftType() = default;

const std::string& SiftType::getEnumName() const {
  // Other kinds have no name stored, so the check also protects the dereference below.
  if (m_kind != kEnumeration && m_kind != kListOfEnumeration) {
    STRATOS_THROW(StratosException, kSource, "type is not enumeration or list of enumeration");
  }
  return *m_pEnumName;
}

// ---- Chains of declarations, updates and assignments ----

FeatureDeclaration::FeatureDeclaration(std::string* name, SiftType* type,
                                       Expression* default_value, bool computed,
                                       FeatureDeclaration* next)
    : m_next(next), m_pName(name), m_pType(type), m_pDefault(default_value),
      m_computed(computed) {}

// Deleting the head takes the whole chain with it, so a node must not be deleted on its own while
// another still links to it.
FeatureDeclaration::~FeatureDeclaration() { deleteChainRest(m_next, &FeatureDeclaration::m_next); }

// m_task tells the two forms apart: an added feature has only a declaration, a removed one only a
// name.
FeatureUpdate::FeatureUpdate(FeatureDeclaration* declaration, FeatureUpdate* next)
    : m_next(next), m_pDeclaration(declaration), m_removed_type(0), m_task(kAddFeature) {}

FeatureUpdate::FeatureUpdate(std::string* removed_name, FeatureUpdate* next)
    : m_next(next), m_pName(removed_name), m_removed_type(0), m_task(kRemoveFeature) {}

FeatureUpdate::~FeatureUpdate() { deleteChainRest(m_next, &FeatureUpdate::m_next); }

const std::string& FeatureUpdate::getRemovedFeatureName() const {
  // For an added feature m_pName is unset; its name is in the declaration.
  if (m_task != kRemoveFeature) {
    STRATOS_THROW(StratosException, kSource, "not removing");
  }
  return *m_pName;
}

// m_index starts at -1, which is also what FeatureEnv::findFeatureIndex gives for no match,
// because 0 is a valid index.
FeatureAssignment::FeatureAssignment(std::string* name, Expression* expression,
                                     FeatureAssignment* next)
    : m_next(next), m_pName(name), m_index(-1), m_pExpression(expression), m_computed(false) {
  // Stored names are in lower case, so "Part_Of" becomes "part_of". hasFeatureName compares
  // exactly and therefore has to be given a lower-case name.
  str_tolower(*m_pName);
}

FeatureAssignment::~FeatureAssignment() { deleteChainRest(m_next, &FeatureAssignment::m_next); }

// Searches from this node onwards. Call it on the head to cover all assignments; on a later node
// the earlier ones are missed.
bool FeatureAssignment::hasFeatureName(const std::string& name) const {
  for (const FeatureAssignment* item = this; item != nullptr; item = item->m_next) {
    if (*item->m_pName == name) {
      return true;
    }
  }
  return false;
}

// ---- id_d lists ----

ID_D::ID_D(id_d id, ID_D* next) : m_next(next), m_id_d(id), m_object_type_id(0) {}

ID_D::~ID_D() { deleteChainRest(m_next, &ID_D::m_next); }

// Appends to out without clearing it. The ids come in written order, which following m_next
// directly would not promise.
void ID_D::fillList(std::list<id_d>& out) const {
  for (const ID_D* item : chainInWrittenOrder(this, &ID_D::m_next)) {
    out.push_back(item->m_id_d);
  }
}

// Turns each id into a range of one monad, so ids 7 and 12 give 7-7 and 12-12. The ranges are
// gathered first and handed over together, with their ordering left to addRangesInOrder.
void ID_D::addToSetOfMonads(SetOfMonads& out) const {
  std::vector<std::pair<monad_m, monad_m>> ranges;
  for (const ID_D* item = this; item != nullptr; item = item->m_next) {
    ranges.emplace_back(item->m_id_d, item->m_id_d);
  }
  addRangesInOrder(ranges, out);
}

// ---- Monad-set calculations ----

MonadSetChainElement::MonadSetChainElement(SiftMonadSetElement* set, eSetOperation operation,
                                           MonadSetChainElement* next)
    : m_pSet(set), m_next(next), m_operation(operation) {}

MonadSetChainElement::~MonadSetChainElement() {
  deleteChainRest(m_next, &MonadSetChainElement::m_next);
}

// ---- Object specifications ----

ObjectSpecBase::ObjectSpecBase(FeatureAssignment* assignments) : m_pAssignments(assignments) {}

ObjectSpecBase::~ObjectSpecBase() = default;

// Only the name and the assignments are known at this point; the type id, range type and
// uniqueness hold default values, not facts about the object type.
ObjectSpec::ObjectSpec(std::string* object_type_name, FeatureAssignment* assignments)
    : ObjectSpecBase(assignments), m_pObjectTypeName(object_type_name), m_object_type_id(0),
      m_range_type(kMultipleRangeObjects), m_uniqueness(kNonUniqueMonads) {}

// The name goes first, then the assignments with the base.
ObjectSpec::~ObjectSpec() { m_pObjectTypeName.reset(); }

// Only the forward link is set. m_previous stays null even when next is given, so back links must
// be made separately before the chain is walked backwards.
ObjectSpecNoOT::ObjectSpecNoOT(SiftMonadSetElement* elements, id_d id,
                               FeatureAssignment* assignments, ObjectSpecNoOT* next)
    : ObjectSpecBase(assignments), ByMonads(elements), m_id_d(id), m_next(next),
      m_previous(nullptr) {}

// Leaves m_next alone, unlike the other chain nodes: deleting one spec does not free those after
// it.
ObjectSpecNoOT::~ObjectSpecNoOT() = default;

void deleteObjectSpecNoOTChain(ObjectSpecNoOT*& head) {
  ObjectSpecNoOT* spec = head;
  // The caller's pointer is cleared before anything is freed, so it never dangles. A null head, or
  // a second call, does nothing.
  head = nullptr;
  while (spec != nullptr) {
    // The link must be read before the delete, as it is gone with the node.
    ObjectSpecNoOT* next = spec->getNext();
    delete spec;
    spec = next;
  }
}

// ---- FeatureEnv ----

FeatureEnv::FeatureEnv() = default;

FeatureEnv::~FeatureEnv() = default;

// Drops all earlier entries, then makes slots 0 to count-1 with a null type and blank info. A
// count of 3 allows indexes 0, 1 and 2; a count below 1 leaves the table empty.
void FeatureEnv::reset(int32_t count) {
  m_names.clear();
  m_types.clear();
  m_infos.clear();
  if (count >= 1) {
    m_types.resize(static_cast<size_t>(count));
    m_infos.assign(static_cast<size_t>(count), FeatureInfo("", "", 0, ""));
  }
}

// Takes over type. The index must lie within the count given to reset: after reset(3), index 3
// makes at() throw.
void FeatureEnv::addFeature(int32_t index, const FeatureInfo& info, SiftType* type) {
  m_names.emplace(info.getHumanReadableFeatureName(), index);
  m_types.at(static_cast<size_t>(index)).reset(type);
  m_infos.at(static_cast<size_t>(index)) = info;
}

// Gives -1 for an unknown name. Callers have to test for it, since findSiftType and
// getFeatureInfoConstRef throw on a negative index.
int32_t FeatureEnv::findFeatureIndex(const std::string& name) const {
  const auto found = m_names.find(name);
  return found == m_names.end() ? -1 : found->second;
}

// The table keeps ownership, so the pointer is good only until the next reset or until addFeature
// replaces that slot. A slot not yet filled gives null, not an exception.
SiftType* FeatureEnv::findSiftType(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_types.size()) {
    STRATOS_THROW(StratosException, kSource,
                  "Error in FeatureEnv::findSiftType(" + long2string(index) +
                      "): Index out of range (" +
                      long2string(static_cast<int32_t>(m_types.size())) + ").");
  }
  return m_types[static_cast<size_t>(index)].get();
}

// The reference points into m_infos and must not be kept across a reset. A slot not yet filled
// gives blank info.
const FeatureInfo& FeatureEnv::getFeatureInfoConstRef(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_infos.size()) {
    STRATOS_THROW(StratosException, kSource,
                  "Error in FeatureEnv::getFeatureInfoConstRef(" + long2string(index) +
                      "): Index out of range (" +
                      long2string(static_cast<int32_t>(m_infos.size())) + ").");
  }
  return m_infos[static_cast<size_t>(index)];
}
