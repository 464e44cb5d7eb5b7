// Sheaves and flat sheaves printed as XML, JSON and console text, and the
// declarations of their XML form. Only what the query asked to retrieve is printed:
// a matched object that is not retrieved prints nothing, not even its inner sheaf.
#include <charconv>
#include <map>
#include <string>
#include <string_view>

#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_query.h"
#include "stratos/query/sift_query_clauses.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/strata_output.h"
#include "stratos/storage/strata_value.h"
#include "stratos/storage/string_func.h"
#include "stratos/storage/string_list.h"

namespace {

const char kSource[] = "sift_sheaf";

// The constant name of value, "" for a value the enumeration does not know.
std::string_view constantName(const FeatureRequest& request, int32_t value) {
  auto name = request.getEnumConstants().find(value);
  return name != request.getEnumConstants().end() ? std::string_view(name->second)
                                                  : std::string_view();
}

// Every element preceded by a blank, and a blank after the last; "" for none.
std::string delimitedList(const StrataValue* value, const FeatureRequest* constants) {
  const IntegerList* list = value->getIntegerList();
  if (list == nullptr) {
    return std::string();
  }
  if (constants == nullptr) {
    return list->getDelimitedString(" ");
  }
  std::string text;
  for (ParserListConstIterator<int32_t> it = list->const_iterator(); it.hasNext();) {
    text += ' ';
    text += constantName(*constants, it.next());
  }
  return text.empty() ? text : text + " ";
}

// The label of a feature's type in XML and JSON; a kind without one throws.
const char* featureLabel(const FeatureRequest& request, bool console) {
  switch (featureKind(request.getType())) {
    case kFeatureKindInteger:
      return "integer";
    case kFeatureKindString:
    case kFeatureKindASCII:
      return "string";
    case kFeatureKindID_D:
      return "id_d";
    case kFeatureKindEnum:
      return "enum";
    case kFeatureKindSetOfMonads:
      return "set_of_monads";
    case kFeatureKindListOfInteger:
      return "list_of_integer";
    case kFeatureKindListOfID_D:
      return "list_of_id_d";
    case kFeatureKindListOfEnum:
      return "list_of_enum";
    default:
      if (console) {
        STRATOS_THROW(StratosException, kSource,
                      "At this point, we only know how to do integers and id_ds. This is "
                      "something else.");
      }
      STRATOS_THROW(StratosException, kSource, "Unknown FEATURE_TYPE.");
  }
}

// A feature's value as text ("" for none); console text escapes strings and sets of
// monads. Strings and constant names are read where they are, not copied.
class ValueText {
 public:
  ValueText(const FeatureRequest& request, const StrataValue* value, bool console) {
    if (value == nullptr) {
      return;
    }
    switch (featureKind(request.getType())) {
      case kFeatureKindInteger:
      case kFeatureKindID_D: {
        const char* end = std::to_chars(m_digits, m_digits + sizeof m_digits, value->getInt()).ptr;
        m_text = std::string_view(m_digits, static_cast<size_t>(end - m_digits));
        break;
      }
      case kFeatureKindString:
      case kFeatureKindASCII:
        if (console) {
          own(string2hexescaped(value->getString()));
        } else {
          m_text = value->getString();
        }
        break;
      case kFeatureKindEnum:
        m_text = constantName(request, value->getInt());
        break;
      case kFeatureKindSetOfMonads:
        own(console ? string2hexescaped(value->getSOM().toString()) : value->getSOM().toString());
        break;
      case kFeatureKindListOfEnum:
        own(delimitedList(value, &request));
        break;
      default:
        own(delimitedList(value, nullptr));
        break;
    }
  }
  ValueText(const ValueText&) = delete;
  ValueText& operator=(const ValueText&) = delete;

  std::string_view text() const { return m_text; }

 private:
  void own(std::string text) {
    m_owned = std::move(text);
    m_text = m_owned;
  }

  char m_digits[16];
  std::string m_owned;
  std::string_view m_text;
};

// The monads of an object kept as one range, as SetOfMonads prints them.
void printRangeXML(StrataOutput* out, monad_m first, monad_m last) {
  out->startTag("monad_set", true);
  MonadSetElement(first, last).printXML(out);
  out->endTag("monad_set", true);
}

void printRangeJSON(StrataOutput* out, monad_m first, monad_m last) {
  out->startJSONList();
  MonadSetElement(first, last).printJSON(out);
  out->endJSONList();
}

// getObjectTypeName and getMarks without a copy.
std::string_view typeNameOf(const MatchedObject& mo) {
  return mo.isGapOrEmpty() ? std::string_view("pow_m")
                           : std::string_view(mo.getObjectBlock()->getObjectTypeName());
}

std::string_view marksOf(const MatchedObject& mo) {
  return mo.getCode() == kMOEmpty ? std::string_view()
                                  : std::string_view(mo.getObjectBlock()->getMark());
}

}  // namespace

// ---- Matched objects ----

const Sheaf& MatchedObject::sheafToPrint(bool print_inner_sheaf) const {
  return print_inner_sheaf && !sheafIsEmpty() ? *m_pSheaf : emptySheaf();
}

void MatchedObject::printXML(StrataOutput* out, bool print_inner_sheaf) const {
  if (!getRetrieved()) {
    return;
  }
  char digits[16];
  std::string_view id("nil");
  if (!isGapOrEmpty() && getID_D() != NIL) {
    const char* end = std::to_chars(digits, digits + sizeof digits, getID_D()).ptr;
    id = std::string_view(digits, static_cast<size_t>(end - digits));
  }
  XMLAttribute attrs[4] = {{"object_type_name", typeNameOf(*this)},
                           {"focus", getFocus() ? "true" : "false"}};
  int32_t count = 2;
  if (!marksOf(*this).empty()) {
    attrs[count++] = {"marks", marksOf(*this)};
  }
  attrs[count++] = {"id_d", id};
  out->startTag("matched_object", attrs, count, true);
  if (m_pMonads) {
    m_pMonads->printXML(out);
  } else {
    printRangeXML(out, m_first, m_last);
  }
  if (hasValues()) {
    out->startTag("features", true);
    for (int32_t i = 0; i < featureCount(); ++i) {
      const FeatureRequest& request = *m_pObjectBlock->getFeatureRetrievalFeature(i);
      const char* label = featureLabel(request, false);
      const ValueText value(request, getStrataValue(i), false);
      const std::string name = request.getHumanReadableName();
      XMLAttribute feature[3] = {{"feature_name", name}, {"type", label}};
      int32_t feature_count = 2;
      if (!request.getEnumName().empty()) {
        feature[feature_count++] = {"enum_name", request.getEnumName()};
      }
      out->newline();
      out->startTag("feature", feature, feature_count, false);
      out->printXMLCharData(value.text());
      out->endTag("feature", false);
    }
    out->endTag("features", true);
  }
  sheafToPrint(print_inner_sheaf || isGapOrEmpty()).printXML(out);
  out->endTag("matched_object", true);
}

void MatchedObject::printJSON(StrataOutput* out, bool print_inner_sheaf) const {
  if (!getRetrieved()) {
    return;
  }
  out->startJSONObject();
  out->printJSONKey("object_type_name");
  out->printJSONString(typeNameOf(*this));
  out->printJSONKey("focus");
  out->printJSONBool(getFocus());
  if (!marksOf(*this).empty()) {
    out->printJSONKey("marks");
    out->printJSONString(marksOf(*this));
  }
  out->printJSONKey("id_d");
  if (isGapOrEmpty()) {
    out->printJSONNull();
  } else {
    out->printJSONId_d(getID_D());
  }
  out->printJSONKey("monad_set");
  if (m_pMonads) {
    m_pMonads->printJSON(out);
  } else {
    printRangeJSON(out, m_first, m_last);
  }
  if (hasValues()) {
    out->printJSONKey("features");
    out->startJSONList();
    for (int32_t i = 0; i < featureCount(); ++i) {
      const FeatureRequest& request = *m_pObjectBlock->getFeatureRetrievalFeature(i);
      const char* label = featureLabel(request, false);
      const ValueText value(request, getStrataValue(i), false);
      out->startJSONObject();
      out->printJSONKey("feature_name");
      out->printJSONString(request.getHumanReadableName());
      out->printJSONKey("feature_type");
      out->printJSONString(label);
      if (!request.getEnumName().empty()) {
        out->printJSONKey("enum_name");
        out->printJSONString(request.getEnumName());
      }
      out->printJSONKey("feature_value");
      out->printJSONString(value.text());
      out->endJSONObject();
    }
    out->endJSONList();
  }
  sheafToPrint(print_inner_sheaf || isGapOrEmpty()).printJSON(out);
  out->endJSONObject();
}

void MatchedObject::printConsole(StrataOutput* out, bool print_inner_sheaf) const {
  if (!getRetrieved()) {
    return;
  }
  std::string text = isGapOrEmpty() ? std::string("[ pow_m")
                                    : "[ " + getObjectTypeName() + " " + long2string(getID_D());
  if (m_pMonads) {
    text += m_pMonads->toString();
  } else {
    text += " { " + long2string(m_first);
    if (m_first != m_last) {
      text += "-" + long2string(m_last);
    }
    text += " } ";
  }
  text += getFocus() ? "true " : "false ";
  if (!getMarks().empty()) {
    text += getMarks() + " ";
  }
  if (!isGapOrEmpty() && featureCount() > 0) {
    text += "(";
    for (int32_t i = 0; i < featureCount(); ++i) {
      const FeatureRequest& request = *m_pObjectBlock->getFeatureRetrievalFeature(i);
      if (i > 0) {
        text += ",";
      }
      featureLabel(request, true);
      text += request.getHumanReadableName() + "=\"";
      text += ValueText(request, getStrataValue(i), true).text();
      text += "\"";
    }
    text += ")";
  }
  out->outString(text);
  sheafToPrint(print_inner_sheaf).printConsole(out);
  out->outString(" ]\n");
}

// ---- Sheaves ----

void Sheaf::printXML(StrataOutput* out) const {
  if (isFail()) {
    return;
  }
  out->startTag("sheaf", true);
  for (LListConstIterator<Straw> straws = const_iterator(); straws.hasNext();) {
    out->startTag("straw", true);
    for (LListConstIterator<MatchedObject> mo = straws.next()->const_iterator(); mo.hasNext();) {
      mo.next()->printXML(out, true);
    }
    out->endTag("straw", true);
  }
  out->endTag("sheaf", true);
}

void Sheaf::printJSON(StrataOutput* out) const {
  if (!hasStraws()) {
    return;
  }
  out->printJSONKey("sheaf");
  out->startJSONObject();
  out->printJSONKey("straws");
  out->startJSONList();
  for (LListConstIterator<Straw> straws = const_iterator(); straws.hasNext();) {
    out->startJSONObject();
    out->printJSONKey("matched_objects");
    out->startJSONList();
    for (LListConstIterator<MatchedObject> mo = straws.next()->const_iterator(); mo.hasNext();) {
      mo.next()->printJSON(out, true);
    }
    out->endJSONList();
    out->endJSONObject();
  }
  out->endJSONList();
  out->endJSONObject();
}

void Sheaf::printConsole(StrataOutput* out) const {
  if (isFail()) {
    out->outString(" // \n");
    return;
  }
  if (!hasStraws()) {
    out->outString(" //  <  > \n");
    return;
  }
  out->outString(" // ");
  out->outString(" < ");
  for (LListConstIterator<Straw> straws = const_iterator(); straws.hasNext();) {
    out->outString(" < ");
    for (LListConstIterator<MatchedObject> mo = straws.next()->const_iterator(); mo.hasNext();) {
      mo.next()->printConsole(out, true);
    }
    out->outString(" > \n");
  }
  out->outString(" > \n");
}

void Sheaf::printDTD(StrataOutput* out) {
  static const char* const kLines[] = {
      "  <!ELEMENT sheaf (straw)* >",
      "  <!ELEMENT straw (matched_object)* >",
      "  <!ELEMENT matched_object (monad_set, (features)?, (sheaf)?) >",
      "  <!ELEMENT monad_set (mse)+ >",
      "  <!ELEMENT mse EMPTY>",
      "  <!ELEMENT features (feature)+ >",
      "  <!ELEMENT feature (#PCDATA) >",
      "  <!ATTLIST sheaf >",
      "  <!ATTLIST straw >",
      "  <!ATTLIST matched_object ",
      "            object_type_name CDATA #REQUIRED ",
      "            focus (false | true) #REQUIRED",
      "            marks (CDATA) #IMPLIED",
      "            id_d CDATA \"nil\"",
      "  >",
      "  <!ATTLIST monad_set >",
      "  <!ATTLIST mse",
      "            first CDATA #REQUIRED",
      "            last  CDATA #REQUIRED",
      "  >",
      "  <!ATTLIST feature",
      "            feature_name CDATA #REQUIRED",
      ("            feature_type (string|integer|id_d|enum|list_of_integer|list_of_id_d|"
       "list_of_enum) #REQUIRED"),
      "            enum_type CDATA #IMPLIED ",
      "  >",
  };
  for (const char* line : kLines) {
    out->outString(line);
    out->newline();
  }
}

// ---- Flat sheaves ----

void FlatSheaf::printXML(StrataOutput* out) const {
  if (m_bFailed) {
    return;
  }
  out->startTag("flatsheaf", true);
  for (FlatSheafConstIterator straws = const_iterator(); straws.hasNext();) {
    const FlatStraw* straw = straws.next();
    const XMLAttribute attrs[] = {{"object_type_name", straw->getObjectTypeName()}};
    out->startTag("flatstraw", attrs, 1, true);
    for (FlatStrawConstIterator mo = straw->const_iterator(); mo.hasNext();) {
      mo.next()->printXML(out, false);
    }
    out->endTag("flatstraw", true);
  }
  out->endTag("flatsheaf", true);
}

void FlatSheaf::printJSON(StrataOutput* out) const {
  if (m_bFailed) {
    return;
  }
  out->printJSONKey("flatsheaf");
  out->startJSONObject();
  out->printJSONKey("straws");
  out->startJSONList();
  for (FlatSheafConstIterator straws = const_iterator(); straws.hasNext();) {
    const FlatStraw* straw = straws.next();
    out->startJSONObject();
    out->printJSONKey("object_type_name");
    out->printJSONString(straw->getObjectTypeName());
    out->printJSONKey("matched_objects");
    out->startJSONList();
    for (FlatStrawConstIterator mo = straw->const_iterator(); mo.hasNext();) {
      mo.next()->printJSON(out, false);
    }
    out->endJSONList();
    out->endJSONObject();
  }
  out->endJSONList();
  out->endJSONObject();
}

void FlatSheaf::printConsole(StrataOutput* out) const {
  if (m_bFailed) {
    out->outString(" // \n");
    return;
  }
  out->outString(" // < ");
  for (FlatSheafConstIterator straws = const_iterator(); straws.hasNext();) {
    out->outString(" < ");
    for (FlatStrawConstIterator mo = straws.next()->const_iterator(); mo.hasNext();) {
      mo.next()->printConsole(out, false);
    }
    out->outString(" > \n");
  }
  out->outString(" >\n");
}

void FlatSheaf::printDTD(StrataOutput* out) {
  static const char* const kLines[] = {
      "  <!ELEMENT flatsheaf (flatstraw)* >",
      "  <!ELEMENT flatstraw (matched_object)* >",
      "  <!ATTLIST flatstraw",
      "      object_type_name CDATA #REQUIRED >",
  };
  for (const char* line : kLines) {
    out->outString(line);
    out->newline();
  }
}
