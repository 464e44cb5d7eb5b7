// Quiz URLs: how a URL is taken apart, percent coding both ways, anchors, the
// languages a URL may name, and the failure pages of the dispatcher.
#include "quiz/quiz_url.h"

#include <gtest/gtest.h>

#include <string>

#include "language_db_testing.h"
#include "quiz_page_testing.h"
#include "xml_checking.h"

namespace {

// The page for a URL that names no usable language or no known action. It is compared byte for
// byte and is the same for all of them, so nothing of the URL is echoed.
const char kErrorPage[] =
    "<?xml version='1.0' encoding='utf-8' ?><html><body padding=\"10\" font-face=\"Open "
    "Sans\">An error occurred.</body></html>";

TEST(QuizUrl, PathAndParameters) {
  struct Case {
    const char* url;
    const char* language;
    const char* action;
    QuizParams params;
  };
  // The first two non-empty path segments are language and action; later ones, such as extra, are
  // dropped. Of a repeated name the first value stays, so slug is abc and not def. A value ends at
  // a second =, so z=1=2 gives 1, and the query ends at a second ?, so k=v?w gives v. Empty pieces
  // are skipped: =x leaves x as a name with an empty value. Names and values are both
  // percent-decoded, while + stays a plus.
  const Case cases[] = {
      {"quiz://latin/choose", "latin", "choose", {}},
      {"quiz://latin/choose/", "latin", "choose", {}},
      {"quiz://latin//choose", "latin", "choose", {}},
      {"quiz:///latin/choose/", "latin", "choose", {}},
      {"quiz://latin", "latin", "", {}},
      {"quiz://latin/start/extra?slug=abc", "latin", "start", {{"slug", "abc"}}},
      {"quiz://latin/start?slug=abc&slug=def", "latin", "start", {{"slug", "abc"}}},
      {"quiz://latin/question?quiz_kind=fullparse&x", "latin", "question",
       {{"quiz_kind", "fullparse"}, {"x", ""}}},
      {"quiz://latin/question?=x&&y=&z=1=2", "latin", "question",
       {{"x", ""}, {"y", ""}, {"z", "1"}}},
      {"quiz://latin/answer?choice=%3AV1SPIA%3A&a%20b=c+d#top", "latin", "answer",
       {{"choice", ":V1SPIA:"}, {"a b", "c+d"}}},
      {"quiz://latin/answer?k=v?w", "latin", "answer", {{"k", "v"}}},
      {"quiz://", "", "", {}},
      {"quiz:", "", "", {}},
  };
  for (const Case& c : cases) {
    const QuizRequest request = parseQuizUrl(c.url);
    EXPECT_EQ(request.language, c.language) << c.url;
    EXPECT_EQ(request.action, c.action) << c.url;
    EXPECT_EQ(request.params, c.params) << c.url;
  }
}

TEST(QuizUrl, PercentCodingBothWays) {
  // The = is kept but the & is coded, since an & inside a value would end the parameter.
  EXPECT_EQ(percentEncode("a b&c=d"), "a%20b%26c=d");
  EXPECT_EQ(percentDecode("a%20b%26c=d"), "a b&c=d");
  EXPECT_EQ(percentEncode(":=?@_~AZaz09"), ":=?@_~AZaz09");
  // Coded bytes are written with lower-case hex digits, and a character beyond ASCII is coded byte
  // by byte: the two bytes of é give %c3%a9.
  EXPECT_EQ(percentEncode("/-.+%#\x7f\xc3\xa9"), "%2f%2d%2e%2b%25%23%7f%c3%a9");
  // All 256 byte values, zero included; std::string carries its length, so the zero byte does not
  // end the text.
  const std::string everyByte = [] {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    return bytes;
  }();
  EXPECT_EQ(percentDecode(percentEncode(everyByte)), everyByte);
  struct Case {
    const char* encoded;
    std::string decoded;
  };
  // Decoding never fails. A character that is no hex digit counts as 0, so %zz is a zero byte, and
  // a missing second digit leaves the first as the value, so %4 is 4. In %%41 the second % is
  // taken as a digit: %%4 gives byte 4 and the 1 stays. The literal for that result is split
  // because \x041 would be read as one escape.
  const Case cases[] = {
      {"%4", std::string("\x04")},   {"%zz", std::string(1, '\0')}, {"%", std::string(1, '\0')},
      {"%FFx", "\xff" "x"},          {"a+b", "a+b"},                 {"%4a%4A", "JJ"},
      {"%%41", std::string("\x04" "1")},
  };
  for (const Case& c : cases) EXPECT_EQ(percentDecode(c.encoded), c.decoded) << c.encoded;
}

TEST(QuizUrl, Anchors) {
  // The anchor runs from the first # to the next one or the end, and a # at the very start gives
  // none. It is percent-decoded and must then be valid UTF-8: %f4%90%80%80 would be U+110000, just
  // past the last code point U+10FFFF, so the anchor comes back empty.
  EXPECT_EQ(utf8(getUrlAnchor("home:#top")), "top");
  EXPECT_EQ(utf8(getUrlAnchor("a#b#c")), "b");
  EXPECT_EQ(utf8(getUrlAnchor("abc")), "");
  EXPECT_EQ(utf8(getUrlAnchor("#abc")), "");
  EXPECT_EQ(utf8(getUrlAnchor("home:#%c3%a9t%C3%A9")), "\xc3\xa9t\xc3\xa9");
  EXPECT_EQ(utf8(getUrlAnchor("home:#%f4%90%80%80")), "");
}

TEST(QuizUrl, ParameterLookup) {
  const QuizParams params = {{"slug", "verbs"}, {"empty", ""}};
  EXPECT_EQ(getQueryParam(params, "slug"), "verbs");
  EXPECT_EQ(getQueryParam(params, "empty"), "");
  // An absent name and an empty value give the same answer, so a caller cannot tell them apart by
  // this lookup.
  EXPECT_EQ(getQueryParam(params, "absent"), "");
}

TEST(QuizUrl, OnlyLowerCaseLettersNameALanguage) {
  for (const char* name : {"latin", "greek", "x"}) EXPECT_TRUE(isQuizLanguageName(name)) << name;
  // The name is judged as written, without decoding: lat%69n is refused although it would decode
  // to latin.
  for (const char* name : {"", "Latin", "../x", "<b>", "latin1", "lat in", "lat%69n",
                           "\xc3\xa9", "latin\""}) {
    EXPECT_FALSE(isQuizLanguageName(name)) << name;
  }
}

// Without any content the dispatcher still answers every URL with a page.
TEST(QuizUrl, FailurePagesExactly) {
  // With no environment set, a page that needed content could not be made, so the URLs below have
  // to be refused before any content is asked for.
  setIFXEnv(nullptr);
  for (const char* url : {"quiz://latin/unknown", "quiz://latin", "quiz://", "quiz://latin/Choose",
                          "quiz://../x/choose", "quiz://%3Cb%3E/choose", "quiz://<b>/choose",
                          "quiz://LATIN/choose", "quiz://lat\"in/choose"}) {
    EXPECT_EQ(utf8(handleQuizUrl(url)), kErrorPage) << url;
  }
  // A known language and action pass the checks and fail only at the missing environment; the
  // exception is caught and its text put into the page.
  EXPECT_EQ(utf8(dispatchQuizAction("latin", "choose", {})),
            "<?xml version='1.0' encoding='utf-8' ?><html><body padding=\"10\" font-face=\"Open "
            "Sans\">An exception occurred.<br/>IFXEnv not initialized.</body></html>");
  EXPECT_EQ(utf8(quizSystemExceptionPage()),
            "<?xml version='1.0' encoding='utf-8' ?><html><body padding=\"10\" font-face=\"Open "
            "Sans\">A system exception occurred.</body></html>");
  // The exception's text is outside text: escaped, and a broken byte becomes U+FFFD.
  const std::string hostile = utf8(quizExceptionPage("a<b>&\"c\" '\x01"));
  // The control byte \x01 is gone from the result because XML 1.0 does not allow it even when
  // escaped; the apostrophe needs no escape in element text and stays.
  EXPECT_EQ(hostile,
            "<?xml version='1.0' encoding='utf-8' ?><html><body padding=\"10\" font-face=\"Open "
            "Sans\">An exception occurred.<br/>a&lt;b&gt;&amp;&quot;c&quot; '</body></html>");
  EXPECT_EQ(utf8(quizExceptionPage("\xff")),
            "<?xml version='1.0' encoding='utf-8' ?><html><body padding=\"10\" font-face=\"Open "
            "Sans\">An exception occurred.<br/>\xef\xbf\xbd</body></html>");
  // An empty string from the checker means that it found no error.
  for (const std::string& page : {std::string(kErrorPage), hostile,
                                  utf8(quizSystemExceptionPage())}) {
    EXPECT_EQ(xmlWellFormedError(page), "") << page;
  }
}

}  // namespace
