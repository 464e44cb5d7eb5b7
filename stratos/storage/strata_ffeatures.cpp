// Database-side feature restrictions: construction, the SQL text of each node, and
// the loops that render and destroy a tree without recursion.
#include "stratos/storage/strata_ffeatures.h"

#include <cstddef>
#include <cstring>
#include <set>
#include <vector>

#include "stratadb_internal.h"
#include "stratadb_sql.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/storage/recycler.h"
#include "stratos/storage/stratadb.h"
#include "stratos/storage/string_func.h"
#include "stratos/storage/string_list.h"
#include "stratos/storage/walk_stack.h"

namespace {

// Expects a kind that has already been through featureKind, not the raw feature type, as
// appendValueText passes it.
bool isListKind(FEATURE_TYPE kind) {
  return kind == kFeatureKindListOfInteger || kind == kFeatureKindListOfID_D ||
         kind == kFeatureKindListOfEnum;
}

// These are the values read through getInt, whether they stand for integers, enum constants or
// id_ds, and so they can be written as bare decimal numbers.
bool isScalar(eEVkind kind) { return kind == kEVInt || kind == kEVEnum || kind == kEVID_D; }

// The comparison of a restriction that is nothing but "number column = number";
// null for any other.
const StrataComparison* numberEquality(const StrataFFeatures& restriction) {
  const StrataFTerm* term = restriction.getTerm();
  // A previous node on either level means that an OR or an AND precedes this one, so the
  // restriction would hold more than one comparison.
  if (restriction.getPrevious() != nullptr || term == nullptr || term->getPrevious() != nullptr ||
      term->getFactor() == nullptr) {
    return nullptr;
  }
  // A factor built as NOT or as a parenthesised group has a null comparison, so both are turned
  // away here along with empty factors.
  const StrataComparison* comparison = term->getFactor()->getComparison();
  if (comparison == nullptr || comparison->getComparisonOp() != kEqual ||
      comparison->getValue() == nullptr || !isScalar(comparison->getValue()->getKind())) {
    return nullptr;
  }
  // The value's kind was tested above and the column's kind is tested here. Both are needed,
  // because a number can also be compared with a list column, which is rendered as a text pattern
  // and could not join an IN list.
  const FEATURE_TYPE kind = featureKind(comparison->getFeatureType());
  return kind == kFeatureKindInteger || kind == kFeatureKindEnum || kind == kFeatureKindID_D
             ? comparison
             : nullptr;
}

// text with its letters A-Z lower-cased.
std::string lowerCopy(const std::string& text) {
  // Only the 26 ASCII letters change, whatever the locale; all other bytes are copied as they are.
  std::string lowered(text);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return lowered;
}

}  // namespace

// The explicit-stack walks over a tree: rendering in written order and destruction.
class StrataFTreeWalk {
 public:
  // Each caller passes one node as the root and null for the other two. The walk only reads the
  // nodes, so an exception on the way leaves the tree as it was.
  static std::string render(StrataDB* db, StrataFFeatures* features, StrataFTerm* term,
                            StrataFFactor* factor);
  // Deletes every node reachable from the given ones; each may be null.
  static void destroy(StrataFFeatures* features, StrataFTerm* term, StrataFFactor* factor);

 private:
  enum eKind { kText, kComparison, kFactor, kTerm, kFeatures };
  // The kind says which type node points to, and the walks cast by it alone, so the two must
  // agree. A kText item uses only text, which points to a string literal and is never freed.
  struct Item {
    eKind kind;
    const char* text;
    void* node;
  };
  using Stack = WalkStack<Item, 16>;

  static Item text(const char* t) { return Item{kText, t, nullptr}; }
  static Item node(eKind kind, void* n) { return Item{kind, nullptr, n}; }
};

std::string StrataFTreeWalk::render(StrataDB* db, StrataFFeatures* features, StrataFTerm* term,
                                    StrataFFactor* factor) {
  // A single comparison, the common restriction, is its own text.
  if (features != nullptr && term == nullptr && factor == nullptr &&
      features->m_previous == nullptr && features->m_term != nullptr &&
      features->m_term->m_previous == nullptr && features->m_term->m_factor != nullptr &&
      features->m_term->m_factor->m_negated == nullptr &&
      features->m_term->m_factor->m_features == nullptr &&
      features->m_term->m_factor->m_comparison != nullptr) {
    // The conditions repeat the order in which the walk looks at a factor, so this shortcut
    // returns the same text as the walk would, without a stack or a second string.
    return features->m_term->m_factor->m_comparison->makeConstraints(db);
  }
  std::string out;
  Stack stack;
  if (features != nullptr) stack.push(node(kFeatures, features));
  if (term != nullptr) stack.push(node(kTerm, term));
  if (factor != nullptr) stack.push(node(kFactor, factor));
  // Pieces are pushed in reverse, so that they come off the stack in written order.
  while (!stack.empty()) {
    const Item item = stack.pop();
    switch (item.kind) {
      case kText:
        out += item.text;
        break;
      case kComparison: {
        std::string text = static_cast<StrataComparison*>(item.node)->makeConstraints(db);
        if (out.empty()) {
          out.swap(text);  // the whole text, for a single comparison
        } else {
          out += text;
        }
        break;
      }
      case kFactor: {
        StrataFFactor* f = static_cast<StrataFFactor*>(item.node);
        // Each constructor of a factor sets one child and nulls the other two, so at most one of
        // these branches has anything to render.
        if (f->m_negated != nullptr) {
          stack.push(text(")"));
          stack.push(node(kFactor, f->m_negated));
          // The parentheses make NOT cover the whole inner factor. If that factor is itself the
          // group a OR b, it adds its own pair, and the result is NOT ((a OR b)).
          stack.push(text("NOT ("));
        } else if (f->m_features != nullptr) {
          stack.push(text(")"));
          stack.push(node(kFeatures, f->m_features));
          stack.push(text("("));
        } else if (f->m_comparison != nullptr) {
          stack.push(node(kComparison, f->m_comparison));
        } else {
          // Reached when a factor was built from a null pointer. The text collected so far is
          // dropped with the exception.
          STRATOS_THROW_AT(StratosException, "strata_ffeatures", 237,
                           "isFeatureComparison() must return true.");
        }
        break;
      }
      case kTerm: {
        StrataFTerm* t = static_cast<StrataFTerm*>(item.node);
        if (t->m_factor == nullptr) {
          STRATOS_THROW_AT(StratosException, "strata_ffeatures", 272, "Null-pointer violation.");
        }
        // The chain is linked backwards: m_previous holds what was written before this factor. For
        // a AND b the node holds b, pushes b, then " AND ", then the term of a, and they come off
        // as a, " AND ", b. A long chain therefore costs stack entries, not call depth.
        stack.push(node(kFactor, t->m_factor));
        if (t->m_previous != nullptr) {
          stack.push(text(" AND "));
          stack.push(node(kTerm, t->m_previous));
        }
        break;
      }
      case kFeatures: {
        StrataFFeatures* d = static_cast<StrataFFeatures*>(item.node);
        if (d->m_term == nullptr) {
          STRATOS_THROW_AT(StratosException, "strata_ffeatures", 321, "Null-pointer violation.");
        }
        // Terms need no parentheses around them, because AND binds tighter than OR in SQL: a AND b
        // OR c already reads as (a AND b) OR c. Where the grouping differs, a factor holding a
        // StrataFFeatures supplies them.
        stack.push(node(kTerm, d->m_term));
        if (d->m_previous != nullptr) {
          stack.push(text(" OR "));
          stack.push(node(kFeatures, d->m_previous));
        }
        break;
      }
    }
  }
  return out;
}

// Takes ownership of the nodes passed in. Each node must come from new and hang below one parent
// only, since a node reached twice would be deleted twice. The order of deletion does not matter,
// as no node looks at another while it is destroyed.
void StrataFTreeWalk::destroy(StrataFFeatures* features, StrataFTerm* term,
                              StrataFFactor* factor) {
  Stack stack;
  if (features != nullptr) stack.push(node(kFeatures, features));
  if (term != nullptr) stack.push(node(kTerm, term));
  if (factor != nullptr) stack.push(node(kFactor, factor));
  // Each node's children are taken onto the stack before it is deleted, so that
  // its destructor finds nothing left to delete.
  while (!stack.empty()) {
    const Item item = stack.pop();
    switch (item.kind) {
      case kText:
        break;
      case kComparison:
        // A comparison is a leaf with no tree nodes below it, so deleting it cannot lead back into
        // this walk.
        delete static_cast<StrataComparison*>(item.node);
        break;
      case kFactor: {
        StrataFFactor* f = static_cast<StrataFFactor*>(item.node);
        if (f->m_negated != nullptr) stack.push(node(kFactor, f->m_negated));
        if (f->m_features != nullptr) stack.push(node(kFeatures, f->m_features));
        if (f->m_comparison != nullptr) stack.push(node(kComparison, f->m_comparison));
        // Were these pointers left set, the destructor run by the delete below would start a
        // nested destroy on children that are also waiting on this stack, and they would be freed
        // twice.
        f->m_negated = nullptr;
        f->m_features = nullptr;
        f->m_comparison = nullptr;
        delete f;
        break;
      }
      case kTerm: {
        StrataFTerm* t = static_cast<StrataFTerm*>(item.node);
        if (t->m_factor != nullptr) stack.push(node(kFactor, t->m_factor));
        if (t->m_previous != nullptr) stack.push(node(kTerm, t->m_previous));
        t->m_factor = nullptr;
        t->m_previous = nullptr;
        delete t;
        break;
      }
      case kFeatures: {
        StrataFFeatures* d = static_cast<StrataFFeatures*>(item.node);
        if (d->m_term != nullptr) stack.push(node(kTerm, d->m_term));
        if (d->m_previous != nullptr) stack.push(node(kFeatures, d->m_previous));
        d->m_term = nullptr;
        d->m_previous = nullptr;
        delete d;
        break;
      }
    }
  }
}

// ---------------------------------------------------------------------------
// StrataFNodeMemory

namespace {

// Has the signature the recycler calls for a block it gives up; the size is not needed to free it.
void discardNode(void* block, size_t) noexcept { ::operator delete(block); }

// Freed nodes by size in steps of 16 bytes, up to 240 bytes; a few of each size
// are kept.
Recycler& nodeRecycler() {
  // Built on the first call, so a node created while other static objects are being initialised
  // already finds it ready.
  static Recycler recycler(16, 240, 32, &discardNode);
  return recycler;
}

}  // namespace

void* StrataFNodeMemory::operator new(size_t size) {
  Recycler& recycler = nodeRecycler();
  if (void* kept = recycler.take(size)) {
    return kept;
  }
  // The block gets the recycler's rounded size rather than the size asked for, because once kept
  // it may be handed out again for a larger node of the same step.
  return ::operator new(recycler.blockSize(size));
}

// The size must match the one given to operator new, as the recycler files the block by it. When
// keep returns false the block was not taken and is freed here.
void StrataFNodeMemory::operator delete(void* block, size_t size) noexcept {
  if (block != nullptr && !nodeRecycler().keep(block, size)) {
    ::operator delete(block);
  }
}

// ---------------------------------------------------------------------------
// StrataComparison

StrataComparison::StrataComparison(const std::string& feature_name,
                                   const std::string& parameter_name,
                                   FEATURE_TYPE feature_type,
                                   const std::string& object_type_name, id_d object_type_id,
                                   IntegerList* values)
    : m_feature_name(feature_name), m_parameter_name(parameter_name),
      m_feature_type(feature_type), m_object_type_name(lowerCopy(object_type_name)),
      m_object_type_id(object_type_id), m_comparison_op(kIn), m_integer_list(values) {}

// The operator is fixed to IN, and the null m_integer_list is what tells appendValueText to write
// the enum constants instead.
StrataComparison::StrataComparison(const std::string& feature_name,
                                   const std::string& parameter_name,
                                   FEATURE_TYPE feature_type,
                                   const std::string& object_type_name, id_d object_type_id,
                                   const std::list<EnumConstInfo>& constants)
    : m_feature_name(feature_name), m_parameter_name(parameter_name),
      m_feature_type(feature_type), m_object_type_name(lowerCopy(object_type_name)),
      m_object_type_id(object_type_id), m_comparison_op(kIn), m_enum_constants(constants),
      m_integer_list(nullptr) {}

// Here the caller chooses the operator. The value should not be null unless the operator is IN:
// without a value appendValueText goes on to the list forms, which throw for any other operator.
StrataComparison::StrataComparison(const std::string& feature_name,
                                   const std::string& parameter_name,
                                   FEATURE_TYPE feature_type,
                                   const std::string& object_type_name, id_d object_type_id,
                                   eComparisonOp op, StrataValue* value)
    : m_feature_name(feature_name), m_parameter_name(parameter_name),
      m_feature_type(feature_type), m_object_type_name(lowerCopy(object_type_name)),
      m_object_type_id(object_type_id), m_comparison_op(op), m_value(value),
      m_integer_list(nullptr) {}

// The SharedText tag sets this overload apart from the one that takes a StrataValue pointer. The
// value is constructed in place inside the comparison, so none has to be allocated separately.
StrataComparison::StrataComparison(const std::string& feature_name,
                                   const std::string& parameter_name,
                                   FEATURE_TYPE feature_type,
                                   const std::string& object_type_name, id_d object_type_id,
                                   eComparisonOp op, StrataValue::SharedText,
                                   const std::string* text)
    : m_feature_name(feature_name), m_parameter_name(parameter_name),
      m_feature_type(feature_type), m_object_type_name(lowerCopy(object_type_name)),
      m_object_type_id(object_type_id), m_comparison_op(op),
      m_shared_text(std::in_place, StrataValue::SharedText{}, text), m_integer_list(nullptr) {}

StrataComparison::~StrataComparison() {}

// A FROM SET column holds the number of a string, not the string. Equal strings can be found by
// comparing numbers, but the order of the numbers says nothing about the order of the strings.
// makeConstraints throws for the combinations refused here, so callers can ask first.
bool StrataComparison::hasSQLForm(FEATURE_TYPE feature_type, eComparisonOp op) {
  if (!isFromSetString(feature_type)) {
    return true;
  }
  return op != kLessThan && op != kGreaterThan && op != kLessThanOrEqual &&
         op != kGreaterThanOrEqual;
}

namespace {

// "stf_" and the lower-cased name: the column of a stored feature.
std::string columnName(const std::string& feature_name) {
  // The string is made at its final length and then overwritten in place: Part_Of_Speech, with 14
  // characters, becomes the 18 characters of stf_part_of_speech.
  std::string column(feature_name.size() + 4, ' ');
  char* out = &column[0];
  std::memcpy(out, "stf_", 4);
  out += 4;
  for (const char c : feature_name) {
    *out++ = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return column;
}

// Appends value in decimal, as long2string writes it.
void appendDecimal(int32_t value, std::string& out) {
  // The longest result, -2147483648, has 11 characters. Digits are written from the end of the
  // buffer towards its start, as the last digit is found first.
  char buffer[12];
  char* const end = buffer + sizeof(buffer);
  char* p = end;
  // Negation is done in unsigned arithmetic because 2147483648, the magnitude of the smallest
  // int32_t, does not fit in an int32_t.
  uint32_t rest = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  // The body runs at least once, so that 0 is written as "0" and not as an empty text.
  do {
    *--p = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  if (value < 0) {
    *--p = '-';
  }
  out.append(p, static_cast<size_t>(end - p));
}

}  // namespace

// Writes the column, the operator and the value, with blanks between. A stored integer feature
// Verse compared with 5 starts with OS.stf_verse and ends with 5. Both checks come before any text
// is made, so a comparison that SQL cannot express ends in an exception.
std::string StrataComparison::makeConstraints(StrataDB* db) {
  // The name becomes part of a column name in the SQL text.
  if (!is_identifier(m_feature_name)) {
    STRATOS_THROW(StratosException, "strata_ffeatures",
                  "'" + m_feature_name + "' is not a name that a column can carry.");
  }
  if (!hasSQLForm(m_feature_type, m_comparison_op)) {
    STRATOS_THROW(StratosException, "strata_ffeatures",
                  "The FROM SET feature " + m_feature_name +
                      " holds string-set ids, which cannot be ordered in SQL.");
  }
  // Made in one buffer: a comparison is rendered for every statement that has one.
  const eComputedFeatureKind kind = getComputedFeatureKind(m_feature_name);
  // Stays empty for a computed feature, which appendValueText takes as the sign that there is no
  // stored column to look up in the string-set cache.
  std::string column;
  std::string text;
  text.reserve(m_feature_name.size() + 40);
  if (kind == kCFKNone) {  // a stored feature is compared under its own name
    column = columnName(m_feature_name);
    text.append("OS.", 3).append(column);
  } else {
    text = encodeFeatureNameForPrequeryString(m_feature_name, m_parameter_name, m_feature_type);
  }
  text += ' ';
  text += db->eComparisonOp2SQLString(m_comparison_op);
  text += ' ';
  appendValueText(db, column, text);
  return text;
}

// The column's type is looked at before the value's kind, because it decides the form: the same
// value is written differently for a string-set column, a plain string column and a list column.
void StrataComparison::appendValueText(StrataDB* db, const std::string& column,
                                       std::string& out) const {
  if (const StrataValue* value = getValue()) {
    FEATURE_TYPE type_kind = featureKind(m_feature_type);
    // A string value is read where it is kept; any other is written out.
    std::string written;
    if (value->getKind() != kEVString) {
      written = value->toString();
    }
    const std::string& t = value->getKind() == kEVString ? value->getString() : written;
    if (isStringKind(type_kind)) {
      // The SQL must name the string's id, since that is what the column stores. The cache is
      // tried first, and the full lookup follows when it does not hold the string or the feature
      // is computed.
      if ((m_feature_type & kFeatureFromSet) != 0) {
        if (!column.empty()) {
          // A string the cache holds needs no record of the feature: the operation
          // makes sure the cache is current before it is asked.
          LayerOp op(db, "StrataDB::getID_DFromStringSetWithCache");
          id_d id = 0;
          if (db->getID_DFromStringSetCache(m_object_type_id, column, t, id)) {
            appendDecimal(id, out);
            return;
          }
        }
        std::string id = db->getID_DFromStringSetWithCache(
            m_object_type_name, m_object_type_id, false,
            FeatureInfo(m_feature_name, m_parameter_name, m_feature_type, t));
        // The id arrives as text and is turned into a number and back, so nothing but a decimal
        // number enters the SQL here.
        appendDecimal(string2long(id), out);
        return;
      }
      // This column holds the string itself, so the value goes in as an escaped literal behind the
      // prefix the database asks for.
      out += db->getBINARYPrefix();
      out += db->escapeStringForSQL(t);
      return;
    }
    // The blanks on both sides keep a number from matching inside another: " 15 57 " contains 5
    // twice, but nowhere " 5 ".
    if (isListKind(type_kind)) {
      // A list column holds " 1 5 7 "; HAS 5 matches it as the pattern '% 5 %'.
      out += db->escapeStringForSQL("% " + t + " %");
      return;
    }
    if (isScalar(value->getKind())) {
      appendDecimal(value->getInt(), out);
      return;
    }
    if (value->getKind() == kEVSetOfMonads) {
      // The column holds the compact form, which is the same for equal sets.
      out += db->escapeStringForSQL(value->getSOM().toCompactString());
      return;
    }
    out += db->escapeStringForSQL(t);
    return;
  }
  // No single value is present, so what follows is a list, and a list has a meaning only after IN.
  if (m_comparison_op != kIn) {
    // The number in the exception tells the two list forms apart: 151 for a list of integers, 171
    // for enum constants.
    STRATOS_THROW_AT(StratosException, "strata_ffeatures", m_integer_list != nullptr ? 151 : 171,
                     "m_comparison_op must be IN.");
  }
  // The values 3 and 7 give " (3,7)". They are written in list order, and duplicates are kept.
  out.append(" (", 2);
  bool first = true;
  if (m_integer_list != nullptr) {
    for (const ParserListNode<int32_t>* n = m_integer_list->head; n != nullptr; n = n->next) {
      if (!first) out += ',';
      appendDecimal(n->value, out);
      first = false;
    }
  } else {
    for (const EnumConstInfo& constant : m_enum_constants) {
      if (!first) out += ',';
      appendDecimal(constant.getValue(), out);
      first = false;
    }
  }
  out += ')';
}

// ---------------------------------------------------------------------------
// StrataFFactor, StrataFTerm, StrataFFeatures

StrataFFactor::StrataFFactor(StrataComparison* comparison)
    : m_negated(nullptr), m_features(nullptr), m_comparison(comparison) {}

StrataFFactor::StrataFFactor(StrataFFeatures* features)
    : m_negated(nullptr), m_features(features), m_comparison(nullptr) {}

StrataFFactor::StrataFFactor(StrataFFactor* negated)
    : m_negated(negated), m_features(nullptr), m_comparison(nullptr) {}

// The children are detached before the walk begins, so that it starts from this node's subtrees
// and never from the node itself. When destroy deletes the node, all three pointers are already
// null and nothing happens here.
StrataFFactor::~StrataFFactor() {
  if (m_negated != nullptr || m_features != nullptr || m_comparison != nullptr) {
    StrataFFactor* negated = m_negated;
    StrataFFeatures* features = m_features;
    m_negated = nullptr;
    m_features = nullptr;
    delete m_comparison;
    m_comparison = nullptr;
    StrataFTreeWalk::destroy(features, nullptr, negated);
  }
}

// Renders anew on each call; only StrataFFeatures::getConstraints keeps its text.
std::string StrataFFactor::makeConstraints(StrataDB* db) {
  return StrataFTreeWalk::render(db, nullptr, nullptr, this);
}

// The new term becomes the end of the chain and owns both the factor and everything before it, so
// deleting the last term deletes the whole chain.
StrataFTerm::StrataFTerm(StrataFTerm* previous, StrataFFactor* factor)
    : m_factor(factor), m_previous(previous) {}

StrataFTerm::~StrataFTerm() {
  if (m_factor != nullptr || m_previous != nullptr) {
    StrataFFactor* factor = m_factor;
    StrataFTerm* previous = m_previous;
    m_factor = nullptr;
    m_previous = nullptr;
    StrataFTreeWalk::destroy(nullptr, previous, factor);
  }
}

std::string StrataFTerm::makeConstraints(StrataDB* db) {
  return StrataFTreeWalk::render(db, nullptr, this, nullptr);
}

StrataFFeatures::StrataFFeatures(StrataFFeatures* previous, StrataFTerm* term)
    : m_term(term), m_previous(previous) {}

StrataFFeatures::~StrataFFeatures() {
  if (m_term != nullptr || m_previous != nullptr) {
    StrataFTerm* term = m_term;
    StrataFFeatures* previous = m_previous;
    m_term = nullptr;
    m_previous = nullptr;
    StrataFTreeWalk::destroy(previous, term, nullptr);
  }
}

std::string StrataFFeatures::makeConstraints(StrataDB* db) {
  return StrataFTreeWalk::render(db, this, nullptr, nullptr);
}

const std::string& StrataFFeatures::getConstraints(StrataDB* db) {
  // The flag is set only after rendering has succeeded, so a call that threw is tried again next
  // time. Once it is set, db is ignored and later changes to the tree do not show in the text. The
  // reference stays good as long as this node lives.
  if (!m_rendered) {
    m_constraints = makeConstraints(db);
    m_rendered = true;
  }
  return m_constraints;
}

// ---------------------------------------------------------------------------
// Several restrictions in one SELECT

std::string makeAnyOfConstraints(StrataDB* db, const std::vector<StrataFFeatures*>& alternatives) {
  // The sets drop duplicates and sort, so the same alternatives in another order yield the same
  // SQL.
  std::set<std::string> texts;  // rendered first: that checks every name
  std::set<int32_t> numbers;
  std::string column;
  bool one_column = true;
  for (StrataFFeatures* alternative : alternatives) {
    texts.insert(alternative->getConstraints(db));
    const StrataComparison* equality = numberEquality(*alternative);
    if (equality == nullptr) {
      // The loop goes on after this, because the remaining alternatives must still be rendered for
      // the general form below.
      one_column = false;
      continue;
    }
    const std::string own = encodeFeatureNameForPrequeryString(
        equality->getFeatureName(), equality->getParameterName(), equality->getFeatureType());
    // An empty column marks the first equality, which has nothing to agree with. After one
    // mismatch the flag stays false, so overwriting column below does no harm.
    one_column = one_column && (column.empty() || own == column);
    column = own;
    numbers.insert(equality->getValue()->getInt());
  }
  std::string condition;
  if (one_column) {
    // For one column compared with 7, 3 and 7 again, the set holds 3 and 7, and the condition is
    // the column followed by " IN (3,7)".
    for (int32_t number : numbers) {
      condition += (condition.empty() ? column + " IN (" : ",") + long2string(number);
    }
    return condition + ")";
  }
  // Two different texts a and b give "(a) OR (b)". There are no parentheses around the whole, so a
  // caller that joins it to another condition with AND has to add them.
  for (const std::string& text : texts) {
    condition += (condition.empty() ? "(" : " OR (") + text + ")";
  }
  return condition;
}
