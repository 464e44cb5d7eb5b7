// The About page's text.
#include "shell/about_box.h"

#include <gtest/gtest.h>

#include <string>

#include "xml_checking.h"

namespace {

TEST(AboutPage, WellFormedWithTheWebsiteLinked) {
  // The address holds an ampersand and double quotes, which would break the link's attribute if
  // they were written unescaped.
  std::string page = makeAboutPage("http://www.inflecta.example/?a=1&b=\"2\"");
  EXPECT_EQ(xmlWellFormedError(page), "");
  // A search backwards from position 0 can only match at the very start, so a result of 0 means
  // that the page begins with this text.
  EXPECT_EQ(page.rfind("<?xml version='1.0' encoding='utf-8' ?>\n<html>\n<body>\n"
                      "<h1>About this copy of Inflecta</h1>\n<ul>\n<li>Version: 1.8.1</li>\n",
                      0),
            0u);
  // The same escaped form is expected as link target and as visible text.
  const std::string address = "http://www.inflecta.example/?a=1&amp;b=&quot;2&quot;";
  EXPECT_NE(page.find("<li>Website: <a href=\"" + address + "\">" + address + "</a></li>"),
            std::string::npos);
  EXPECT_NE(page.find("<p>Please visit the <a href=\"" + address +
                      "\">program website</a> for more information.</p>"),
            std::string::npos);
  EXPECT_NE(page.find("<img src=\"imgfs:about_author.png\""), std::string::npos);
  EXPECT_NE(page.find("<img src=\"imgfs:about_editor.png\""), std::string::npos);
}

}  // namespace
