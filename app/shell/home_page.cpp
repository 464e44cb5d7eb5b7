// The home page, filled in from its template.
#include "shell/home_page.h"

#include "stratos/stratos.h"

namespace {

// Makes the home page by filling two placeholders of a fixed template, one with the language table
// and one with the statistics line. The texts go in as markup without escaping, so they must
// already be well-formed. The page acts only through its links, whose quiz and statistics
// addresses the main frame dispatches.
const char kTemplate[] =
    "<?xml version='1.0' encoding='utf-8' ?>\n"
    "<html>\n"
    "<body padding=\"0\" font-face=\"Open Sans\">\n"
    "<div padding=\"10\"><p>&#160;</p>\n"
    "<h1 align=\"center\"><font size=\"+16\" color=\"#24356a\">Welcome to Inflecta</font></h1>\n"
    "\n"
    "{{ choose_language_section }}\n"
    "\n"
    "<p align=\"center\"><font size=\"22\">Practice not only makes perfect. It\n"
    "makes permanent.</font></p>\n"
    "\n"
    "{{ message }}\n"
    "</div>\n"
    "</body>\n"
    "</html>\n";

const char kTableWidth[] = "225";
// A share of the table's width, so the cell fills the whole 225.
const char kCellWidth[] = "100%";

std::string languageSection() {
  // In the quiz link "&amp;" is read as a plain "&" between the query's fields, and "%20" keeps
  // the spaces inside question_array.
  return std::string("<p align=\"center\"><table border=\"0\" width=\"") + kTableWidth +
         "\">" + "<tr>\n  <td width=\"" + kCellWidth +
         "\" align=\"center\"><a href=\"quiz://latin/choose/\"><img "
         "src=\"imgfs:Button-Latin.png\"/></a></td>\n</tr>\n"
         "<tr>\n  <td align=\"center\"><a "
         "href=\"quiz://latin/"
         "question?question_limit=all&amp;right_answers=0&amp;no_of_answers=0&amp;quiz_name=The_"
         "verb__sum__in_the_indicative&amp;quiz_kind=multiplechoice&amp;question_array=2322%"
         "201961%201960%201959%20902%20904%20VP%2dI%2e%2e%2e%2e%2e%2e\">Dip your "
         "toes</a></td>\n</tr>\n"
         "</table></p>";
}

const char kMessage[] =
    "<p align=\"center\"><font size=\"+3\">You can <a href=\"statistics://\">see some "
    "statistics</a> for the program.</font></p>";

}  // namespace

std::string makeHomePage() {
  // The names must match the template's placeholders exactly, inner spaces included.
  std::string page = replace_substring(kTemplate, "{{ message }}", kMessage);
  return replace_substring(page, "{{ choose_language_section }}", languageSection());
}
