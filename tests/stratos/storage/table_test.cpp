// Result tables: building, iterators, lookup, pruning and the printed forms.
#include "stratos/storage/table.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "stratos/common/stratos_exception.h"
#include "stratos/storage/strata_output.h"

namespace {

// Runs f, which must throw Ex with the text "Class:table:<line>:message".
template <class Ex>
void expectThrowText(const std::function<void()>& f, const std::string& class_name,
                     const std::string& message) {
  // Just Ex and classes derived from it are caught; any other exception leaves the helper and
  // fails the test by itself.
  try {
    f();
    ADD_FAILURE() << "no exception; expected " << message;
  } catch (const Ex& e) {
    std::string expected_prefix = class_name + ":table:";
    std::string text = e.what();
    // ASSERT leaves the function on a wrong prefix, since substr below would throw if the text
    // were shorter than the prefix.
    ASSERT_EQ(text.compare(0, expected_prefix.size(), expected_prefix), 0) << text;
    std::string rest = text.substr(expected_prefix.size());
    EXPECT_TRUE(std::regex_match(rest, std::regex("[0-9]+:.*"))) << text;
    // The cut is at the first colon after the line number, so a message with colons of its own,
    // such as the one from TCT2String, stays whole.
    EXPECT_EQ(rest.substr(rest.find(':') + 1), message);
  }
}

// The cells of every row, in order.
std::vector<std::vector<std::string>> rowsOf(Table& table) {
  std::vector<std::vector<std::string>> rows;
  TableIterator it = table.iterator();
  while (it.hasNext()) {
    const TableRow& row = it.next();
    rows.emplace_back(row.begin(), row.end());
  }
  return rows;
}

// Runs one of the print methods, passed as a member pointer, into a string. The kind must suit the
// method, for instance kOKXML or kOKCompactXML for printXML; the 3 given to StrataOutput is the
// indent step seen in the indented XML and JSON texts.
std::string print(const Table& table, eOutputKind kind,
                  void (Table::*printer)(StrataOutput*) const) {
  std::ostringstream stream;
  StrataOutput out(kCSUTF8, &stream, kind, 3);
  (table.*printer)(&out);
  return stream.str();
}

// Columns "name" (string) and "n" (integer), rows ("abc", "1") and ("de", "22").
Table makeNameTable() {
  Table table;
  table.appendHeader("name", kTCString, "");
  table.appendHeader("n", kTCInteger, "");
  // With no row yet this starts nothing; the first append makes the row. The second newline does
  // start a row.
  table.newline();
  table.append("abc");
  table.append("1");
  table.newline();
  table.append("de");
  table.append("22");
  return table;
}

Table makeMinMTable() {
  Table table;
  table.appendHeader("min_m", kTCMonad_m, "");
  table.append("1");
  return table;
}

}  // namespace

TEST(TableTypes, NamesOfEveryColumnType) {
  const char* const names[] = {"string", "integer",         "id_d",         "monad_m",
                               "bool",   "enum",            "list_of_integer",
                               "list_of_id_d", "list_of_enum", "set_of_monads"};
  // names must stay in the order of the eTCType codes 0 to 9, and the bound must match its length,
  // since the code is the index.
  for (int32_t code = 0; code < 10; ++code) {
    EXPECT_EQ(TCT2String(static_cast<eTCType>(code)), names[code]) << code;
  }
}

TEST(TableTypes, UnknownCodeIsReportedAndThrows) {
  // The code goes to stderr before the throw, so capturing starts first; reading the captured text
  // also ends the capture.
  testing::internal::CaptureStderr();
  expectThrowText<TableException>(
      [] { TCT2String(static_cast<eTCType>(10)); }, "TableException",
      "table: TCT2String(tc_type): tc_type unknown. Please contact the author of Stratos.");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "tc_type = 10\n");
}

TEST(TableBuilding, NewlineStartsRowsOnlyAfterTheFirst) {
  Table table;
  table.newline();
  EXPECT_TRUE(rowsOf(table).empty());
  table.append("a");
  table.append("b");
  EXPECT_EQ(rowsOf(table), (std::vector<std::vector<std::string>>{{"a", "b"}}));
  table.newline();
  table.append("c");
  EXPECT_EQ(rowsOf(table), (std::vector<std::vector<std::string>>{{"a", "b"}, {"c"}}));
}

TEST(TableBuilding, StartNewRowAppendRowAndClear) {
  Table table;
  table.appendHeader("x", kTCString, "");
  // startNewRow adds an empty row at once, unlike newline on an empty table; appendRow adds
  // another, and append then extends that last row, giving {} and {p, q, r}.
  table.startNewRow();
  std::list<std::string> cells{"p", "q"};
  table.appendRow(cells);
  // The row is a copy, so this change must not reach the table.
  cells.push_back("changed later");
  table.append("r");
  EXPECT_EQ(rowsOf(table), (std::vector<std::vector<std::string>>{{}, {"p", "q", "r"}}));

  // clear drops the rows but keeps the header, which the console form still shows.
  table.clear();
  EXPECT_TRUE(rowsOf(table).empty());
  EXPECT_EQ(print(table, kOKConsole, &Table::printConsole),
            "+------------+\n| x : string |\n+------------+\n+------------+\n");
}

TEST(TableColumns, GetColumnCountsFromOneAndRefusesOthers) {
  Table table;
  table.appendRow({"first", "second"});
  TableIterator it = table.iterator();
  EXPECT_EQ(it.getColumn(1), "first");
  EXPECT_EQ(it.getColumn(2), "second");
  // Columns run from 1 to the row's size, 2 here, so 0, -1 and 3 lie on both sides of the range.
  for (int32_t n : {0, -1, 3}) {
    try {
      it.getColumn(n);
      ADD_FAILURE() << n;
    } catch (const TableColumnException& e) {
      EXPECT_EQ(e.what(), "A Table column exception occurred.");
    }
  }
  EXPECT_THROW(TableRow().getColumn(1), TableColumnException);
}

TEST(TableIterators, WithoutMotherEveryOperationThrows) {
  // An iterator made without a table throws even from hasNext, rather than acting like an empty
  // one.
  TableIterator it;
  const char* kMessage = "No mother table.";
  expectThrowText<TableException>([&] { it.hasNext(); }, "TableException", kMessage);
  expectThrowText<TableException>([&] { it.next(); }, "TableException", kMessage);
  expectThrowText<TableException>([&] { it.current(); }, "TableException", kMessage);
  expectThrowText<TableException>([&] { it.getColumn(1); }, "TableException", kMessage);

  const char* kRowMessage = "No mother table row.";
  for (const TableRowIterator& unset : {TableRowIterator(), TableRowIterator(nullptr)}) {
    TableRowIterator cells = unset;
    expectThrowText<TableRowException>([&] { cells.hasNext(); }, "TableRowException",
                                       kRowMessage);
    expectThrowText<TableRowException>([&] { cells.next(); }, "TableRowException",
                                       kRowMessage);
    expectThrowText<TableRowException>([&] { cells.current(); }, "TableRowException",
                                       kRowMessage);
  }
}

TEST(TableIterators, RowIteratorWalksCellsAndStopsAtTheEnd) {
  TableRow row{"a", "b"};
  TableRowIterator cells(&row);
  ASSERT_TRUE(cells.hasNext());
  EXPECT_EQ(cells.current(), "a");
  EXPECT_EQ(cells.next(), "a");
  EXPECT_EQ(cells.next(), "b");
  EXPECT_FALSE(cells.hasNext());
  expectThrowText<TableRowException>([&] { cells.next(); }, "TableRowException",
                                     "No more elements left.");
  expectThrowText<TableRowException>([&] { cells.current(); }, "TableRowException",
                                     "No more elements left.");
}

TEST(TableIterators, NextReturnsTheRowItselfAndReadingPastTheEndThrows) {
  Table table;
  table.append("a");
  TableIterator it = table.iterator();
  // current and next return the row inside the table, not a copy, so the added cell shows up in
  // the table at the end.
  it.current().push_back("added through the iterator");
  TableRow& row = it.next();
  EXPECT_EQ(row.size(), 2u);
  EXPECT_FALSE(it.hasNext());
  for (const std::function<void()>& f : std::vector<std::function<void()>>{
           [&] { it.next(); }, [&] { it.current(); }, [&] { it.getColumn(1); }}) {
    expectThrowText<TableException>(f, "TableException", "No current row.");
  }
  EXPECT_EQ(rowsOf(table),
            (std::vector<std::vector<std::string>>{{"a", "added through the iterator"}}));
}

TEST(TableFind, OneColumnWithAndWithoutCaseFlag) {
  // Row 2 has no second column, so searching column 2 has to pass over it without throwing.
  Table table;
  table.appendRow({"1", "word"});
  table.appendRow({"2"});
  table.appendRow({"3", "Word"});
  table.appendRow({"4", "word"});

  // The last argument true ignores case, so the first row's "word" matches; with false the search
  // goes on to row 3.
  TableIterator it = table.find("Word", 2, true);
  ASSERT_TRUE(it.hasNext());
  EXPECT_EQ(it.getColumn(1), "1");

  it = table.find("Word", 2, false);
  ASSERT_TRUE(it.hasNext());
  EXPECT_EQ(it.getColumn(1), "3");

  EXPECT_FALSE(table.find("WORD", 2, false).hasNext());
  EXPECT_FALSE(table.find("word", 3, true).hasNext());  // every row too short
  // Column 0 is no error here, just no match, whereas getColumn(0) throws.
  EXPECT_FALSE(table.find("word", 0, true).hasNext());
  EXPECT_FALSE(Table().find("word", 1, true).hasNext());
}

TEST(TableFind, TwoColumnsMustBothMatch) {
  Table table;
  table.appendRow({"7", "lemma", "integer"});
  table.appendRow({"8", "Gloss", "string"});
  table.appendRow({"8", "lemma", "string"});

  // Row one matches just "lemma" and row two just "8", so the third row is the first with both.
  TableIterator it = table.find("8", 1, "LEMMA", 2, true);
  ASSERT_TRUE(it.hasNext());
  EXPECT_EQ(it.getColumn(3), "string");
  EXPECT_FALSE(table.find("8", 1, "LEMMA", 2, false).hasNext());
  EXPECT_FALSE(table.find("7", 1, "gloss", 2, true).hasNext());
  EXPECT_FALSE(table.find("8", 1, "string", 4, true).hasNext());
}

TEST(TableErase, PruningWhileIteratingKeepsTheMovedOnCopyValid) {
  Table table;
  // Rows to drop stand first, last and side by side, the places where an erasing loop easily skips
  // or overruns.
  for (const char* key : {"drop", "keep1", "drop", "drop", "keep2", "drop"}) {
    table.appendRow({key});
  }
  TableIterator it = table.iterator();
  while (it.hasNext()) {
    // The copy moves on before the erase, because erasing makes an iterator on the removed row
    // useless but leaves those on other rows, or at the end, usable. Stepping forward from it
    // after the erase would start from a removed row.
    TableIterator following = it;
    following.next();
    if (it.getColumn(1) == "drop") {
      table.erase(it);
    }
    it = following;
  }
  EXPECT_EQ(rowsOf(table), (std::vector<std::vector<std::string>>{{"keep1"}, {"keep2"}}));

  // An iterator on another row survives the erasure.
  TableIterator second = table.find("keep2", 1, false);
  table.erase(table.find("keep1", 1, false));
  EXPECT_EQ(second.getColumn(1), "keep2");
  table.erase(second);
  EXPECT_TRUE(rowsOf(table).empty());
  table.append("new");
  EXPECT_EQ(rowsOf(table), (std::vector<std::vector<std::string>>{{"new"}}));
}

TEST(TableErase, RefusesEndAndForeignIterators) {
  Table table;
  table.append("a");
  Table other;
  other.append("a");
  // A failed find gives an iterator at the end, so its result must be checked with hasNext before
  // it is passed to erase.
  expectThrowText<TableException>([&] { table.erase(table.find("b", 1, false)); },
                                  "TableException", "No current row.");
  expectThrowText<TableException>([&] { table.erase(other.iterator()); }, "TableException",
                                  "The iterator is not of this table.");
  expectThrowText<TableException>([&] { table.erase(TableIterator()); }, "TableException",
                                  "The iterator is not of this table.");
  EXPECT_EQ(rowsOf(table), (std::vector<std::vector<std::string>>{{"a"}}));
  EXPECT_EQ(rowsOf(other), (std::vector<std::vector<std::string>>{{"a"}}));
}

TEST(TableConsole, ExampleTable) {
  // Each column is as wide as its longest caption or cell plus a blank on each side: "name :
  // string" has 13 characters, so its rule has 15 dashes.
  EXPECT_EQ(print(makeNameTable(), kOKConsole, &Table::printConsole),
            "+---------------+-------------+\n"
            "| name : string | n : integer |\n"
            "+---------------+-------------+\n"
            "| abc           | 1           |\n"
            "| de            | 22          |\n"
            "+---------------+-------------+\n");
}

TEST(TableConsole, EnumerationCaptionsAndRaggedRows) {
  // The third header argument appears just for enum and list_of_enum, so "ignored" is not printed.
  // The row of four cells goes past the three headers and gives the rules a fourth column of 12
  // dashes for "extra cell", while the short row ends after its one cell instead of being padded.
  Table table;
  table.appendHeader("c", kTCEnum, "colour");
  table.appendHeader("l", kTCListOfEnum, "case_t");
  table.appendHeader("s", kTCSetOfMonads, "ignored");
  table.appendRow({"red", "", " { 1-2 } ", "extra cell"});
  table.appendRow({"a much longer value"});
  EXPECT_EQ(print(table, kOKConsole, &Table::printConsole),
            "+---------------------+--------------------------+-------------------+------------+\n"
            "| c : enum(colour)    | l : list_of_enum(case_t) | s : set_of_monads |\n"
            "+---------------------+--------------------------+-------------------+------------+\n"
            "| red                 |                          |  { 1-2 }          | extra cell |\n"
            "| a much longer value |\n"
            "+---------------------+--------------------------+-------------------+------------+\n");
}

TEST(TableConsole, HeaderWithoutRows) {
  Table table;
  table.appendHeader("a", kTCBool, "");
  // The rule below the header and the closing rule are both written even with nothing between
  // them.
  EXPECT_EQ(print(table, kOKConsole, &Table::printConsole),
            "+----------+\n| a : bool |\n+----------+\n+----------+\n");
}

TEST(TableDTD, DeclarationLines) {
  EXPECT_EQ(print(Table(), kOKXML, &Table::printDTD),
            "  <!ELEMENT table (theader, trow*) >\n"
            "  <!ELEMENT theader (theadercolumn)* >\n"
            "  <!ELEMENT theadercolumn (tcaption, ttype) >\n"
            "  <!ELEMENT tcaption (#PCDATA)* >\n"
            "  <!ELEMENT ttype EMPTY >\n"
            "  <!ELEMENT trow (tcolumn)* >\n"
            "  <!ELEMENT tcolumn (#PCDATA)* >\n"
            "  <!ATTLIST table >\n"
            "  <!ATTLIST theader >\n"
            "  <!ATTLIST theadercolumn >\n"
            "  <!ATTLIST tcaption >\n"
            "  <!ATTLIST ttype \n"
            "     type (bool|string|integer|id_d|enum|list_of_integer|list_of_id_d|"
            "list_of_enum|set_of_monads) #REQUIRED\n"
            "     enum_type CDATA #IMPLIED >\n"
            "  <!ATTLIST trow >\n"
            "  <!ATTLIST tcolumn >\n");
}

TEST(TableXML, IndentedExample) {
  // The text begins with a line break and ends without one, so what follows it starts on the same
  // line.
  EXPECT_EQ(print(makeMinMTable(), kOKXML, &Table::printXML),
            "\n<table>\n   <theader>\n      <theadercolumn><tcaption>min_m</tcaption>"
            "<ttype type=\"monad_m\"/></theadercolumn>\n   </theader>\n   <trow>\n"
            "      <tcolumn>1</tcolumn>\n   </trow>\n</table>");
}

TEST(TableXML, CompactWithEnumerationAndEscaping) {
  Table table;
  // Captions, enumeration names and cells are all escaped, even the quote mark in cell text, while
  // the apostrophe stays. The enumeration name is written for the enum column but not for the
  // string one.
  table.appendHeader("a&b", kTCEnum, "e<1>");
  table.appendHeader("s", kTCString, "not written");
  table.appendRow({"x<y", "it's \"q\""});
  // A row without cells still gives an empty trow element.
  table.startNewRow();
  EXPECT_EQ(print(table, kOKCompactXML, &Table::printXML),
            "<table><theader><theadercolumn><tcaption>a&amp;b</tcaption>"
            "<ttype type=\"enum\" enum_type=\"e&lt;1&gt;\"/></theadercolumn>"
            "<theadercolumn><tcaption>s</tcaption><ttype type=\"string\"/></theadercolumn>"
            "</theader><trow><tcolumn>x&lt;y</tcolumn><tcolumn>it's &quot;q&quot;</tcolumn>"
            "</trow><trow></trow></table>");
}

TEST(TableJSON, CompactExample) {
  // printJSON writes the member "table" without braces around it, so on its own this is not a
  // complete JSON document.
  EXPECT_EQ(print(makeMinMTable(), kOKCompactJSON, &Table::printJSON),
            "\"table\":{\"theader\":[{\"tcaption\":\"min_m\",\"ttype\":\"monad_m\"}],"
            "\"trows\":[{\"tcolumns\":[\"1\"]}]}");
}

TEST(TableJSON, EnumerationMembersAndEveryCellAString) {
  Table table;
  table.appendHeader("c", kTCListOfEnum, "case_t");
  table.appendHeader("n", kTCInteger, "");
  table.appendRow({" 1 2 ", "5"});
  // This row covers two things: fewer cells than headers, and a slash, which is written as \/.
  table.appendRow({"a/b"});
  std::ostringstream stream;
  StrataOutput out(kCSUTF8, &stream, kOKCompactJSON, 3);
  out.startJSONObject();
  table.printJSON(&out);
  out.endJSONObject();
  EXPECT_EQ(stream.str(),
            "{\"table\":{\"theader\":[{\"tcaption\":\"c\",\"ttype\":\"list_of_enum\","
            "\"enum_type\":\"case_t\"},{\"tcaption\":\"n\",\"ttype\":\"integer\"}],"
            "\"trows\":[{\"tcolumns\":[\" 1 2 \",\"5\"]},{\"tcolumns\":[\"a\\/b\"]}]}}");
}

TEST(TableJSON, HeaderWithoutRowsGivesAnEmptyRowList) {
  Table table;
  table.appendHeader("a", kTCID_D, "");
  EXPECT_EQ(print(table, kOKCompactJSON, &Table::printJSON),
            "\"table\":{\"theader\":[{\"tcaption\":\"a\",\"ttype\":\"id_d\"}],\"trows\":[]}");
  // In the indented form the empty list still takes a line of its own holding just the indent, six
  // blanks here.
  EXPECT_EQ(print(table, kOKJSON, &Table::printJSON),
            "\"table\": {\n"
            "   \"theader\": [\n"
            "      {\n"
            "         \"tcaption\": \"a\",\n"
            "         \"ttype\": \"id_d\"\n"
            "      }\n"
            "   ],\n"
            "   \"trows\": [\n"
            "      \n"
            "   ]\n"
            "}");
}
