// Sheaves and flat sheaves printed as XML, JSON and console text, and the
// declarations of their XML form. Only what the query asked to retrieve is printed:
// a matched object that is not retrieved prints nothing, not even its inner sheaf.
#include <map>
#include <string>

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
std::string constantName(const FeatureRequest& request, int32_t value) {
  auto name = request.getEnumConstants().find(value);
  return name != request.getEnumConstants().end() ? name->second : std::string();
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
    text += " " + constantName(*constants, it.next());
  }
  return text.empty() ? text : text + " ";
}

// The label of a feature's type in XML and JSON ("" for a kind without one) and its
// value as text; console text escapes strings and sets of monads.
struct FeatureText {
  std::string label;
  std::string value;
};

FeatureText featureText(const FeatureRequest& request, const StrataValue* value, bool console) {
  const FEATURE_TYPE kind = featureKind(request.getType());
  FeatureText text;
  switch (kind) {
    case kFeatureKindInteger:
      text.label = "integer";
      break;
    case kFeatureKindString:
    case kFeatureKindASCII:
      text.label = "string";
      break;
    case kFeatureKindID_D:
      text.label = "id_d";
      break;
    case kFeatureKindEnum:
      text.label = "enum";
      break;
    case kFeatureKindSetOfMonads:
      text.label = "set_of_monads";
      break;
    case kFeatureKindListOfInteger:
      text.label = "list_of_integer";
      break;
    case kFeatureKindListOfID_D:
      text.label = "list_of_id_d";
      break;
    case kFeatureKindListOfEnum:
      text.label = "list_of_enum";
      break;
    default:
      if (console) {
        STRATOS_THROW(StratosException, kSource,
                      "At this point, we only know how to do integers and id_ds. This is "
                      "something else.");
      }
      STRATOS_THROW(StratosException, kSource, "Unknown FEATURE_TYPE.");
  }
  if (value == nullptr) {
    return text;
  }
  switch (kind) {
    case kFeatureKindInteger:
    case kFeatureKindID_D:
      text.value = long2string(value->getInt());
      break;
    case kFeatureKindString:
    case kFeatureKindASCII:
      text.value = console ? string2hexescaped(value->getString()) : value->getString();
      break;
    case kFeatureKindEnum:
      text.value = constantName(request, value->getInt());
      break;
    case kFeatureKindSetOfMonads:
      text.value = console ? string2hexescaped(value->getSOM().toString())
                           : value->getSOM().toString();
      break;
    case kFeatureKindListOfEnum:
      text.value = delimitedList(value, &request);
      break;
    default:
      text.value = delimitedList(value, nullptr);
      break;
  }
  return text;
}

XMLAttributeList attributes(
    std::initializer_list<std::pair<std::string, std::string>> pairs) {
  XMLAttributeList list;
  for (const auto& pair : pairs) {
    list.append(pair);
  }
  return list;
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
  XMLAttributeList attrs = attributes({{"object_type_name", getObjectTypeName()},
                                       {"focus", bool2string(getFocus())}});
  if (!getMarks().empty()) {
    attrs.append({"marks", getMarks()});
  }
  attrs.append({"id_d", isGapOrEmpty() ? std::string("nil") : id_d2string(getID_D())});
  out->startTag("matched_object", &attrs, true);
  getMonads().printXML(out);
  if (hasValues()) {
    out->startTag("features", true);
    for (int32_t i = 0; i < featureCount(); ++i) {
      const FeatureRequest& request = *m_pObjectBlock->getFeatureRetrievalFeature(i);
      const FeatureText text = featureText(request, getStrataValue(i), false);
      XMLAttributeList feature = attributes(
          {{"feature_name", request.getHumanReadableName()}, {"type", text.label}});
      if (!request.getEnumName().empty()) {
        feature.append({"enum_name", request.getEnumName()});
      }
      out->newline();
      out->startTag("feature", &feature, false);
      out->printXMLCharData(text.value);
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
  out->printJSONString(getObjectTypeName());
  out->printJSONKey("focus");
  out->printJSONBool(getFocus());
  if (!getMarks().empty()) {
    out->printJSONKey("marks");
    out->printJSONString(getMarks());
  }
  out->printJSONKey("id_d");
  if (isGapOrEmpty()) {
    out->printJSONNull();
  } else {
    out->printJSONId_d(getID_D());
  }
  out->printJSONKey("monad_set");
  getMonads().printJSON(out);
  if (hasValues()) {
    out->printJSONKey("features");
    out->startJSONList();
    for (int32_t i = 0; i < featureCount(); ++i) {
      const FeatureRequest& request = *m_pObjectBlock->getFeatureRetrievalFeature(i);
      const FeatureText text = featureText(request, getStrataValue(i), false);
      out->startJSONObject();
      out->printJSONKey("feature_name");
      out->printJSONString(request.getHumanReadableName());
      out->printJSONKey("feature_type");
      out->printJSONString(text.label);
      if (!request.getEnumName().empty()) {
        out->printJSONKey("enum_name");
        out->printJSONString(request.getEnumName());
      }
      out->printJSONKey("feature_value");
      out->printJSONString(text.value);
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
      text += request.getHumanReadableName() + "=\"" +
              featureText(request, getStrataValue(i), true).value + "\"";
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
    XMLAttributeList attrs = attributes({{"object_type_name", straw->getObjectTypeName()}});
    out->startTag("flatstraw", &attrs, true);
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
