// Sheaf and flat-sheaf output: a hand-built sheaf printed in every output kind as
// the checked-in files under golden/ hold it, the failed and empty forms, the
// DTDs, and documents that strict XML and JSON parsers accept whatever bytes the
// feature values and marks hold.
//
// Set INFLECTA_UPDATE_GOLDEN=1 to rewrite the golden files from the current output.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "document_checker.h"
#include "sheaf_testing.h"
#include "stratos/query/sift_result.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/storage/strata_output.h"
#include "stratos/storage/table.h"
#include "temp_folder.h"
#include "thrown_text.h"

namespace {

// Each output kind is paired with the suffix of its golden file, so kOKCompactXML gives
// sheaf.compact.xml in one test and flatsheaf.compact.xml in the other. A kind added here is
// printed by both tests at once and therefore needs a golden file of either name.
const struct {
  eOutputKind kind;
  const char* suffix;
} kKinds[] = {{kOKXML, "xml"},
              {kOKCompactXML, "compact.xml"},
              {kOKConsole, "console.txt"},
              {kOKJSON, "json"},
              {kOKCompactJSON, "compact.json"}};

// The two JSON kinds print a member and not a whole document, so the callers here must put an
// object around it; the other kinds need no such frame.
bool isJSON(eOutputKind kind) { return kind == kOKJSON || kind == kOKCompactJSON; }

// What result prints in kind; JSON inside an object of its own, as the result
// envelope has one.
std::string printed(const SiftResult& result, eOutputKind kind) {
  std::ostringstream stream;
  StrataOutput out(kCSUTF8, &stream, kind, 3);
  // A sheaf prints as "sheaf":{...}, which is not JSON until braces surround it. The braces are
  // there even when the result prints nothing, so a failed sheaf gives {} in the compact kind.
  if (isJSON(kind)) out.startJSONObject();
  result.out(&out);
  if (isJSON(kind)) out.endJSONObject();
  // str() sees only what has reached the stream, so the output is flushed before the text is read.
  out.flush();
  return stream.str();
}

// Compares text with the golden file name, or rewrites the file when asked to.
void expectGolden(const std::string& name, const std::string& text) {
  const std::string path = std::string(SHEAF_GOLDEN_DIR) + "/" + name;
  // getenv gives null when the variable is unset, and a std::string must not be built from null,
  // hence the test before the comparison. Only the exact value 1 turns rewriting on; 0 or true
  // still compares.
  const char* update = std::getenv("INFLECTA_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    // Binary mode keeps line ends as printed, so that the bytes read back later match. The
    // temporary stream closes at the end of the statement. Nothing is compared in this mode: the
    // test passes whatever was printed, and the change shows only in the golden files.
    std::ofstream(path, std::ios::binary) << text;
    return;
  }
  EXPECT_EQ(text, readFileBytes(path)) << path;
}

// The storage layer with a feature whose type code no printer knows.
class OddTypeDB : public SQLite3StrataDB {
 public:
  using SQLite3StrataDB::SQLite3StrataDB;

  // Claims for a feature named "odd", on whatever object type, that it exists with type code 7 and
  // the default "0". The return value tells that the lookup worked, and result tells that the
  // feature is there. Other names go to the real storage layer, so ordinary features keep their
  // types.
  bool featureExists(const std::string& name, id_d type, bool& result, FEATURE_TYPE& code,
                     std::string& default_value, bool& computed) override {
    if (name == "odd") {
      result = true;
      code = 7;
      default_value = "0";
      computed = false;
      return true;
    }
    return SQLite3StrataDB::featureExists(name, type, result, code, default_value, computed);
  }
};

}  // namespace

// The matched objects refer to object blocks that the block makers collect in blocks. A test
// therefore builds the sheaf first, hands blocks to env, and only then prints through a
// SiftResult, which takes the sheaf over.
class SheafOutput : public SheafDatabase {
 protected:
  // straw 1: [phrase 10 {1-2, 4} MARK NP GET kind [word 1] [word 2]]
  //          gap {3} RETRIEVE MARK g1, with an inner sheaf that failed
  // straw 2: [clause 20 NORETRIEVE [word 4]] (prints nothing)
  //          [word 3 FOCUS GET surface], an empty match (prints nothing)
  // The word blocks ask for a string, an enumeration, lists and an integer.
  Sheaf* handBuilt() {
    // The blocks come first because every object that prints is made with a pointer to its block.
    // The block decides whether the object is retrieved, its focus, its marks and which features
    // its value slots stand for.
    ObjectBlockBase* word_block = resultBlock("word", wordFeatureNames());
    ObjectBlockBase* phrase_block = resultBlock("phrase", {"kind"}, kRetrieve, "NP");
    ObjectBlockBase* clause_block = resultBlock("phrase", {}, kNoRetrieve);
    ObjectBlockBase* focus_block = resultBlock("word", {"surface"}, kRetrieveFocus);
    ObjectBlockBase* gap_block = gapBlock(kRetrieve, "g1");

    // A sheaf made with false has an empty straw list to append to. One made with true has failed
    // and has no list at all, so getStrawList() would give null here.
    Sheaf* inner = new Sheaf(false);
    Straw* words = new Straw();
    words->append(matchedWord(1, SetOfMonads(1, 1), word_block, "In", 2));
    words->append(matchedWord(2, SetOfMonads(2, 2), word_block, "principio", 3));
    inner->getStrawList()->append(words);
    // Monads 1-2 and 4 leave a hole at 3, so the phrase prints two ranges. The gap in the same
    // straw fills that hole.
    SetOfMonads phrase_monads(1, 2);
    phrase_monads.add(4);
    MatchedObject* phrase_mo = new MatchedObject(10, phrase_monads, inner, phrase_block);
    // Slot 0 belongs to "kind", the first and only feature the phrase block asks for.
    phrase_mo->addStrataValue(0, new StrataValue("NP"));

    Straw* first = new Straw();
    first->append(phrase_mo);
    // The two flags mean retrieved and not focus. The inner sheaf has failed and not merely no
    // straws, so the printers meet that form inside an object too.
    first->append(new MatchedObject(SetOfMonads(3, 3), gap_block, true, false, new Sheaf(true)));

    Sheaf* hidden_inner = new Sheaf(false);
    Straw* hidden_words = new Straw();
    // This word belongs to a block that is retrieved elsewhere in the sheaf. That it stays out of
    // the sheaf output shows that an object which is not retrieved hides what is inside it as
    // well.
    hidden_words->append(matchedWord(4, SetOfMonads(4, 4), word_block, "verbum", 1));
    hidden_inner->getStrawList()->append(hidden_words);
    MatchedObject* focus_mo = new MatchedObject(3, SetOfMonads(3, 3), nullptr, focus_block);
    focus_mo->addStrataValue(0, new StrataValue("erat"));
    Straw* second = new Straw();
    second->append(new MatchedObject(20, SetOfMonads(1, 4), hidden_inner, clause_block));
    second->append(focus_mo);
    // An empty match is made from a monad alone and has no object block, so printing must pass
    // over it without asking for one.
    second->append(new MatchedObject(4));

    Sheaf* sheaf = new Sheaf(false);
    sheaf->getStrawList()->append(first);
    sheaf->getStrawList()->append(second);
    return sheaf;
  }
};

TEST_F(SheafOutput, AHandBuiltSheafPrintsAsTheGoldenFilesHoldIt) {
  Sheaf* sheaf = handBuilt();
  // release() empties the fixture's pointer, which leaves env as the one holder of the blocks.
  // They have to stay alive as long as result can print.
  env.setOBBVec(blocks.release());
  SiftResult result(sheaf, &env);
  // One result is printed in every kind of the table, so a print that changed the sheaf would show
  // in the kinds after it.
  for (const auto& k : kKinds) {
    expectGolden(std::string("sheaf.") + k.suffix, printed(result, k.kind));
  }
}

TEST_F(SheafOutput, ItsFlatSheafPrintsAsTheGoldenFilesHoldIt) {
  Sheaf* sheaf = handBuilt();
  env.setOBBVec(blocks.release());
  SiftResult result(sheaf, &env);
  // An assertion and not an expectation, since comparing or rewriting the flatsheaf files makes
  // sense only once flattening has worked.
  ASSERT_TRUE(result.flattenSheaf({}));
  for (const auto& k : kKinds) {
    expectGolden(std::string("flatsheaf.") + k.suffix, printed(result, k.kind));
  }
}

// The objects of one block print alike whatever comes before them, also when their
// shapes (one range or more, values or none, an inner sheaf or none) alternate.
TEST_F(SheafOutput, ObjectsOfOneBlockInEveryShapeOneAfterAnother) {
  ObjectBlockBase* block = resultBlock("word", {"surface"});
  // Builds a word whose value slot is filled only when surface is not null. A null surface gives
  // an object without values, which prints no features part at all, as id_d 3 below shows.
  const auto word = [&](id_d id, const SetOfMonads& monads, const char* surface,
                        Sheaf* inner = nullptr) {
    MatchedObject* mo = new MatchedObject(id, monads, inner, block);
    if (surface != nullptr) mo->addStrataValue(0, new StrataValue(std::string(surface)));
    return mo;
  };
  SetOfMonads two(2, 2);
  two.add(4);
  Sheaf* inner = new Sheaf(false);
  Straw* inner_straw = new Straw();
  // Object 5 is nested in object 4 and covers the same monad 6. Its shape is the plain one, so
  // plain objects are printed one level down as well.
  inner_straw->append(word(5, SetOfMonads(6, 6), "d"));
  inner->getStrawList()->append(inner_straw);
  Straw* straw = new Straw();
  straw->append(word(1, SetOfMonads(1, 1), "a"));
  straw->append(word(2, two, "b"));
  straw->append(word(3, SetOfMonads(5, 5), nullptr));
  straw->append(word(4, SetOfMonads(6, 6), "c", inner));
  // The text needs different escapes in the two forms: JSON turns the quote and the slash into \"
  // and \/ and leaves & and < alone, while XML escapes &, < and the quote and leaves the slash.
  straw->append(word(6, SetOfMonads(7, 7), "a&<\"/"));
  Sheaf* sheaf = new Sheaf(false);
  sheaf->getStrawList()->append(straw);
  env.setOBBVec(blocks.release());
  SiftResult result(sheaf, &env);

  // Everything before the id_d is the same for all objects of the block, so the expected texts
  // only append the number to this head.
  const std::string json_head = "{\"object_type_name\":\"word\",\"focus\":false,\"id_d\":";
  const auto json_value = [](const char* value) {
    return std::string(",\"features\":[{\"feature_name\":\"surface\",\"feature_type\":\"string\","
                       "\"feature_value\":\"") +
           value + "\"}]";
  };
  const auto json_range = [](const char* first, const char* last) {
    return std::string("{\"first\":") + first + ",\"last\":" + last + "}";
  };
  // The nested object is put together on its own because it appears inside the "sheaf" member of
  // object 4.
  const std::string json_five = json_head + "5,\"monad_set\":[" + json_range("6", "6") + "]" +
                                json_value("d") + "}";
  // JSON leaves absent parts out: object 3 has no "features" member, and only object 4 has a
  // "sheaf" member. Object 2 lists the ranges 2-2 and 4-4 separately.
  EXPECT_EQ(printed(result, kOKCompactJSON),
            "{\"sheaf\":{\"straws\":[{\"matched_objects\":[" + json_head + "1,\"monad_set\":[" +
                json_range("1", "1") + "]" + json_value("a") + "}," + json_head +
                "2,\"monad_set\":[" + json_range("2", "2") + "," + json_range("4", "4") + "]" +
                json_value("b") + "}," + json_head + "3,\"monad_set\":[" +
                json_range("5", "5") + "]}," + json_head + "4,\"monad_set\":[" +
                json_range("6", "6") + "]" + json_value("c") +
                ",\"sheaf\":{\"straws\":[{\"matched_objects\":[" + json_five + "]}]}}," +
                json_head + "6,\"monad_set\":[" + json_range("7", "7") + "]" +
                json_value("a&<\\\"\\/") + "}]}]}}");

  const auto xml_head = [](const char* id) {
    return std::string("<matched_object object_type_name=\"word\" focus=\"false\" id_d=\"") + id +
           "\"><monad_set>";
  };
  const auto xml_value = [](const char* value) {
    return std::string("<features>\n<feature feature_name=\"surface\" type=\"string\">") + value +
           "</feature></features>";
  };
  const auto xml_range = [](const char* first, const char* last) {
    return std::string("<mse first=\"") + first + "\" last=\"" + last + "\"/>";
  };
  // XML, unlike JSON, writes an empty sheaf element for an object without an inner sheaf, so this
  // end follows every object but number 4.
  const std::string xml_end = "<sheaf></sheaf></matched_object>";
  EXPECT_EQ(printed(result, kOKCompactXML),
            "<sheaf><straw>" + xml_head("1") + xml_range("1", "1") + "</monad_set>" +
                xml_value("a") + xml_end + xml_head("2") + xml_range("2", "2") +
                xml_range("4", "4") + "</monad_set>" + xml_value("b") + xml_end +
                xml_head("3") + xml_range("5", "5") + "</monad_set>" + xml_end +
                xml_head("4") + xml_range("6", "6") + "</monad_set>" + xml_value("c") +
                "<sheaf><straw>" + xml_head("5") + xml_range("6", "6") + "</monad_set>" +
                xml_value("d") + xml_end + "</straw></sheaf></matched_object>" + xml_head("6") +
                xml_range("7", "7") + "</monad_set>" + xml_value("a&amp;&lt;&quot;/") + xml_end +
                "</straw></sheaf>");
}

// The same values print alike whether an object is written straight into the
// buffer (one range, no inner sheaf, a few plain values) or part by part (two
// ranges), in every output kind: an empty string, an enumeration value without a
// constant, the smallest integer and an id_d 0.
TEST_F(SheafOutput, ValuesOfEveryKindPrintAlikeWhateverWayTheObjectIsWritten) {
  ObjectBlockBase* block = resultBlock("word", {"surface", "pos", "frequency", "self"});
  SetOfMonads two(3, 3);
  two.add(5);
  Straw* straw = new Straw();
  // The two objects differ only in their monads, 3 alone against 3 and 5. That difference picks
  // the way they are written, while id_d and values stay equal so that their features can be
  // compared as text.
  for (const SetOfMonads& monads : {SetOfMonads(3, 3), two}) {
    MatchedObject* mo = new MatchedObject(7, monads, nullptr, block);
    mo->addStrataValue(0, new StrataValue(std::string()));
    mo->addStrataValue(1, new StrataValue(kEVEnum, 99));
    // The smallest integer has no positive counterpart in 32 bits, so a printer that negates it
    // before writing the digits would overflow.
    mo->addStrataValue(2, new StrataValue(kEVInt, INT32_MIN));
    mo->addStrataValue(3, new StrataValue(kEVID_D, 0));
    straw->append(mo);
  }
  Sheaf* sheaf = new Sheaf(false);
  sheaf->getStrawList()->append(straw);
  env.setOBBVec(blocks.release());
  SiftResult result(sheaf, &env);
  // The features of each object, by the texts that open and close them.
  const auto features = [](const std::string& text, const std::string& open,
                           const std::string& close) {
    std::vector<std::string> found;
    // The search goes on one character after the last opening text, so neither object is missed or
    // found twice. The closing text is left out of each piece.
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
      found.push_back(text.substr(at, text.find(close, at) - at));
    }
    return found;
  };
  for (const auto& k : kKinds) {
    const std::string text = printed(result, k.kind);
    // Cutting at the first closing text works only because no value here contains it. A list
    // feature, which may bring brackets of its own, would end the piece too early.
    const std::vector<std::string> both =
        k.kind == kOKConsole ? features(text, "(surface", ")")
        : isJSON(k.kind)     ? features(text, "\"features\"", "]")
                             : features(text, "<features>", "</features>");
    // Both elements are indexed next, so the test has to stop if a kind printed fewer than two
    // feature groups.
    ASSERT_EQ(both.size(), 2u) << text;
    EXPECT_EQ(both[0], both[1]) << k.suffix;
  }
  // The comparison above proves only that both ways agree. This fixes what they agree on:
  // enumeration value 99 prints as empty text, and id_d 0 prints as "0", where getFeatureAsString
  // would give "nil".
  EXPECT_THAT(printed(result, kOKCompactJSON),
              testing::HasSubstr(
                  "\"features\":[{\"feature_name\":\"surface\",\"feature_type\":\"string\","
                  "\"feature_value\":\"\"},{\"feature_name\":\"pos\",\"feature_type\":\"enum\","
                  "\"enum_name\":\"part_of_speech\",\"feature_value\":\"\"},{\"feature_name\":"
                  "\"frequency\",\"feature_type\":\"integer\",\"feature_value\":\"-2147483648\"},"
                  "{\"feature_name\":\"self\",\"feature_type\":\"id_d\",\"feature_value\":\"0\"}]"));
}

TEST(SheafOutputForms, FailedAndEmptySheavesAndFlatSheaves) {
  // These sheaves hold no objects, so printing them needs nothing from a database and null
  // pointers are enough for the environment.
  SiftExecEnv env(nullptr, nullptr);
  FlatSheaf* failed_flat = new FlatSheaf();
  failed_flat->setFailed();
  SiftResult failed(new Sheaf(true), &env);
  SiftResult empty(new Sheaf(false), &env);
  SiftResult flat_failed(failed_flat, &env);
  SiftResult flat_empty(new FlatSheaf(), &env);
  // The table holds references, so the four results must outlive it. It also records where failed
  // and empty differ: an empty sheaf prints an element in XML but {} in JSON, just as a failed one
  // does, while an empty flat sheaf does print its member in JSON.
  const struct {
    const SiftResult& result;
    eOutputKind kind;
    const char* text;
  } cases[] = {
      {failed, kOKXML, ""},
      {failed, kOKCompactXML, ""},
      {failed, kOKJSON, "{\n   \n}"},
      {failed, kOKCompactJSON, "{}"},
      {failed, kOKConsole, " // \n"},
      {empty, kOKXML, "\n<sheaf>\n</sheaf>"},
      {empty, kOKCompactXML, "<sheaf></sheaf>"},
      {empty, kOKCompactJSON, "{}"},
      {empty, kOKConsole, " //  <  > \n"},
      {flat_failed, kOKXML, ""},
      {flat_failed, kOKCompactJSON, "{}"},
      {flat_failed, kOKConsole, " // \n"},
      {flat_empty, kOKCompactXML, "<flatsheaf></flatsheaf>"},
      {flat_empty, kOKCompactJSON, "{\"flatsheaf\":{\"straws\":[]}}"},
      {flat_empty, kOKConsole, " // <  >\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(printed(c.result, c.kind), c.text) << c.kind;
  }
}

TEST(SheafOutputForms, TheDTDs) {
  std::ostringstream stream;
  StrataOutput out(kCSUTF8, &stream, kOKXML, 3);
  // Both go to one output because the flat DTD declares only flatsheaf and flatstraw. Its
  // matched_object is the one declared by the sheaf's DTD, so a document with flat sheaves needs
  // the two together.
  Sheaf::printDTD(&out);
  FlatSheaf::printDTD(&out);
  EXPECT_EQ(stream.str(),
            "  <!ELEMENT sheaf (straw)* >\n"
            "  <!ELEMENT straw (matched_object)* >\n"
            "  <!ELEMENT matched_object (monad_set, (features)?, (sheaf)?) >\n"
            "  <!ELEMENT monad_set (mse)+ >\n"
            "  <!ELEMENT mse EMPTY>\n"
            "  <!ELEMENT features (feature)+ >\n"
            "  <!ELEMENT feature (#PCDATA) >\n"
            "  <!ATTLIST sheaf >\n"
            "  <!ATTLIST straw >\n"
            "  <!ATTLIST matched_object \n"
            "            object_type_name CDATA #REQUIRED \n"
            "            focus (false | true) #REQUIRED\n"
            "            marks (CDATA) #IMPLIED\n"
            "            id_d CDATA \"nil\"\n"
            "  >\n"
            "  <!ATTLIST monad_set >\n"
            "  <!ATTLIST mse\n"
            "            first CDATA #REQUIRED\n"
            "            last  CDATA #REQUIRED\n"
            "  >\n"
            "  <!ATTLIST feature\n"
            "            feature_name CDATA #REQUIRED\n"
            "            feature_type (string|integer|id_d|enum|list_of_integer|list_of_id_d|"
            "list_of_enum) #REQUIRED\n"
            "            enum_type CDATA #IMPLIED \n"
            "  >\n"
            "  <!ELEMENT flatsheaf (flatstraw)* >\n"
            "  <!ELEMENT flatstraw (matched_object)* >\n"
            "  <!ATTLIST flatstraw\n"
            "      object_type_name CDATA #REQUIRED >\n");
}

typedef QueryDatabaseOf<OddTypeDB> OddTypeDatabase;

TEST_F(OddTypeDatabase, AFeatureTypeThePrintersDoNotKnowThrows) {
  std::unique_ptr<ObjectBlock> block(qtb::Obj("word").get({"odd"}).build());
  bool ok = false;
  // symbol() looks the feature up in the database, where OddTypeDB answers with type code 7. Both
  // its return value and ok must hold: the lookup worked, and the feature was found.
  ASSERT_TRUE(block->getFeatureRetrievalFeature(0)->symbol(&env, word, ok) && ok);
  // The block is copied after the lookup so that the copy carries the type code the printers will
  // meet.
  env.setOBBVec(new ObjectBlockVector{new ObjectBlockBase(*block)});
  Sheaf* sheaf = new Sheaf(false);
  MatchedObject* mo = new MatchedObject(1, SetOfMonads(1, 1), nullptr, env.getOBBVec()->front());
  // The value is a plain integer. Only the type code of the feature is unknown, so the exception
  // comes from choosing how to print and not from the value.
  mo->addStrataValue(0, new StrataValue(kEVInt, 1));
  Straw* straw = new Straw();
  straw->append(mo);
  sheaf->getStrawList()->append(straw);
  SiftResult result(sheaf, &env);
  for (eOutputKind kind : {kOKXML, kOKJSON}) {
    EXPECT_THAT(thrownText([&] { printed(result, kind); }),
                IsThrowText("StratosException", "sift_sheaf", "Unknown FEATURE_TYPE."));
  }
  // The console printer chooses by type in its own way and throws with a message of its own.
  EXPECT_THAT(thrownText([&] { printed(result, kOKConsole); }),
              IsThrowText("StratosException", "sift_sheaf",
                          "At this point, we only know how to do integers and id_ds. This is "
                          "something else."));
}

namespace {

// Texts that XML and JSON must escape or cannot carry as they are.
const std::vector<std::string>& awkwardTexts() {
  // The text with a NUL needs its length of 5, since a plain literal would end after "nul". The
  // literal before "bung" is split because b is a hexadecimal digit and would be read into the
  // escape. Three texts are not valid UTF-8: stray bytes ff fe, an encoded surrogate, and a
  // sequence cut off after its first byte.
  static const std::vector<std::string> texts{
      "say \"hi\"",         "a & b",          "<word>",          "]]>",
      "back\\slash",        "a/b",            "tab\tline\nend\r", std::string("nul\0x", 5),
      "\x01\x1f\x7f",       "\xc3\x9c" "bung \xce\xbb\xe1\xbd\xb9\xce\xb3\xce\xbf\xcf\x82",
      "bad \xff\xfe utf-8", "\xed\xa0\x80 surrogate", "caf\xc3",    "",
  };
  return texts;
}

// A document of the result envelope's form around what result prints.
std::string document(const SiftResult& result, eOutputKind kind) {
  std::ostringstream stream;
  StrataOutput out(kCSUTF8, &stream, kind, 3);
  if (isJSON(kind)) {
    out.startJSONObject();
    result.out(&out);
    out.endJSONObject();
  } else {
    // The declaration must open the document and the DTD must be closed before the root element
    // starts. The name given to startDTD has to be that of the root, sift_results, for the
    // document to be valid.
    out.printXMLDecl();
    out.startDTD("sift_results");
    SiftResult::printDTD(&out);
    Table().printDTD(&out);
    Sheaf::printDTD(&out);
    FlatSheaf::printDTD(&out);
    out.endDTD();
    out.startTag("sift_results", true);
    out.startTag("sift_result", true);
    result.out(&out);
    out.endTag("sift_result", true);
    out.endTag("sift_results", true);
  }
  out.flush();
  return stream.str();
}

}  // namespace

// Each text becomes the mark of a retrieved gap and the surface of a word after it,
// in a sheaf and in its flat sheaf; python3's parsers must read every document and
// find each text as the stored bytes read as text would.
TEST_F(SheafOutput, DocumentsAreWellFormedWhateverTheValuesHold) {
  TempFolder folder;
  int case_number = 0;
  for (const std::string& text : awkwardTexts()) {
    const std::string base = folder.file(std::to_string(case_number++));
    // The text is stored as hexadecimal digits so that NUL bytes, line ends and broken UTF-8 reach
    // the checker unchanged on one line.
    std::ofstream(base + ".texts") << hexOf(text) << "\n";
    for (bool flat : {false, true}) {
      // The previous round released its blocks to env, so the block makers need a new vector to
      // fill before anything else is built.
      blocks.reset(new ObjectBlockVector());
      ObjectBlockBase* gap_block = gapBlock(kRetrieve, text);
      ObjectBlockBase* word_block = resultBlock("word", {"surface"});
      MatchedObject* mo = new MatchedObject(1, SetOfMonads(2, 2), nullptr, word_block);
      mo->addStrataValue(0, new StrataValue(text));
      Straw* straw = new Straw();
      straw->append(new MatchedObject(SetOfMonads(1, 1), gap_block, true, false, nullptr));
      straw->append(mo);
      Sheaf* sheaf = new Sheaf(false);
      sheaf->getStrawList()->append(straw);
      env.setOBBVec(blocks.release());
      SiftResult result(sheaf, &env);
      if (flat) {
        result.flattenSheaf({});
      }
      const std::string form = flat ? ".flat" : ".sheaf";
      // The number in the file name keeps the two documents of one extension apart, as in
      // 0.sheaf0.xml and 0.sheaf2.xml. Each temporary stream closes at once, so the files are
      // complete when the checker starts.
      std::ofstream(base + form + "0.xml", std::ios::binary) << document(result, kOKXML);
      std::ofstream(base + form + "2.xml", std::ios::binary) << document(result, kOKCompactXML);
      std::ofstream(base + form + "3.json", std::ios::binary) << document(result, kOKJSON);
      std::ofstream(base + form + "4.json", std::ios::binary) << document(result, kOKCompactJSON);
    }
  }
  // Starts at a value that is not success, so a checker that never ran cannot pass for one that
  // ended with 0.
  int status = -1;
  // Each text gives two forms in four kinds, 8 documents, so the 14 texts make 112. Expecting the
  // exact count also catches documents that the checker did not find.
  EXPECT_EQ(runChecker(INFLECTA_PYTHON3, SHEAF_OUTPUT_CHECKER, folder.path().string(), status),
            std::to_string(awkwardTexts().size() * 8) + " documents, 0 failed\n");
  EXPECT_EQ(status, 0);
}
