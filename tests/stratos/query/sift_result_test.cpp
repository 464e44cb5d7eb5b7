// The statement result: printed by output kind, and the envelope's DTD.
#include "stratos/query/sift_result.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "stratos/storage/strata_output.h"
#include "thrown_text.h"

namespace {

// Renders a result into a string. The character set and the last argument are the same as in
// printedTable(), so the two outputs can be compared byte for byte.
std::string printed(const SiftResult& result, eOutputKind kind) {
  std::ostringstream stream;
  StrataOutput out(kCSUTF8, &stream, kind, 3);
  result.out(&out);
  return stream.str();
}

// Gives the reference output by calling the table's own print method for the kind. Both JSON kinds
// share one method, and the two XML kinds share another; the kind also goes into the output
// object, the only place where a compact form could be told from the other.
std::string printedTable(const Table& table, eOutputKind kind) {
  std::ostringstream stream;
  StrataOutput out(kCSUTF8, &stream, kind, 3);
  if (kind == kOKConsole) {
    table.printConsole(&out);
  } else if (kind == kOKJSON || kind == kOKCompactJSON) {
    table.printJSON(&out);
  } else {
    table.printXML(&out);
  }
  return stream.str();
}

}  // namespace

TEST(SiftResult, APlainResultPrintsItsTableInEveryKind) {
  // The result is filled like a table, header first and then a value, and is later passed to
  // printedTable() as a Table. It holds no sheaf, so the table is all there is to print.
  SiftResult result;
  result.appendHeader("id_d", kTCID_D, "");
  result.append("17");
  for (eOutputKind kind : {kOKXML, kOKConsole, kOKCompactXML, kOKJSON, kOKCompactJSON}) {
    EXPECT_EQ(printed(result, kind), printedTable(result, kind)) << kind;
    // Without this check the comparison above would also pass if both sides printed nothing.
    EXPECT_NE(printed(result, kind), "") << kind;
  }
}

TEST(SiftResult, AnUnknownOutputKindThrows) {
  SiftResult result;
  // The cast makes a kind that isn't among the five printed above. The expected source is
  // "sift_result", so the exception has to come from the result's own choice by kind and not from
  // the output object.
  EXPECT_THAT(thrownText([&] { printed(result, static_cast<eOutputKind>(5)); }),
              IsThrowText("StratosException", "sift_result", "Unknown eOutputKind"));
}

TEST(SiftResult, TheEnvelopeDTD) {
  std::ostringstream stream;
  StrataOutput out(kCSUTF8, &stream, kOKXML, 3);
  // The DTD belongs to the class and not to one result, so it is printed without creating any.
  SiftResult::printDTD(&out);
  // The whole text is compared, so the trailing spaces, the break inside the error element and the
  // order of the declarations all count. A change to the envelope has to be made here too.
  EXPECT_EQ(stream.str(),
            "  <!ELEMENT sift_results (sift_result)* >\n"
            "  <!ELEMENT sift_result ((sift_progress)?, status, (error)?, (warning)?, "
            "(table|sheaf|flatsheaf)?) >\n"
            "  <!ELEMENT sift_progress (#PCDATA)* >\n"
            "  <!ELEMENT status EMPTY >\n"
            "  <!ELEMENT error (error_source, error_stage, \n"
            "                   error_message_db, error_message_compiler) >\n"
            "  <!ELEMENT error_source EMPTY >\n"
            "  <!ELEMENT error_stage EMPTY >\n"
            "  <!ELEMENT error_message_db (#PCDATA)* >\n"
            "  <!ELEMENT error_message_compiler (#PCDATA)* >\n"
            "  <!ELEMENT warning (#PCDATA)* >\n"
            "  <!ATTLIST sift_results >\n"
            "  <!ATTLIST sift_result  >\n"
            "  <!ATTLIST status \n"
            "                success (true|false) #REQUIRED >\n"
            "  <!ATTLIST error >\n"
            "  <!ATTLIST error_source \n"
            "                source  (compiler|db) #REQUIRED >\n"
            "  <!ATTLIST error_stage  \n"
            "                stage   (none|parse|weed|symbol|type|monads|exec) #REQUIRED >\n"
            "  <!ATTLIST error_message_db >\n"
            "  <!ATTLIST error_message_compiler >\n"
            "  <!ATTLIST warning >\n");
}
