// The update check: how a feed text is read, which addresses are allowed, and the
// download from the test feed server (time-outs, the size cap, the request made).
#include "shell/update_info.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "feed_server.h"

namespace {

const char kFeedAddress[] = "http://127.0.0.1:8765/site/updates/version1x/ifxlat/remote_lat.json";

// One offer of the feed; members given as JSON text.
std::string offer(const std::string& members) {
  // The uri and the version are valid, so a case built on this passes or fails by its members
  // alone. The members must not be empty, or the JSON would end in a comma.
  return "{\"uri\": \"https://127.0.0.1/get.exe\", \"version\": \"1.9\", " + members + "}";
}
// Takes any list text, also an empty one: feed("") gives a platform list without offers.
std::string feed(const std::string& offers) { return "{\"Win32\": [" + offers + "]}"; }

// One feed text, the language asked for and what must come out of it. A row with result false has
// all three texts empty, so a refused feed must leave nothing behind.
struct FeedCase {
  const char* name;
  std::string text;
  std::string language;
  bool result;
  std::string updateVersion;  // "" when no update applies
  std::string updateMessage;
  std::string upgradeVersion;  // "" when no upgrade applies
};

// The running version is taken as 1.8.1 in these cases. An offer applies when its updatefrom or
// upgradefrom list holds exactly that text: "1.8.1 " and "1.8" do not match. The message is chosen
// by the asked language, then "en", then the first key in byte order, so "da" comes before "fr"
// and gives "A".
TEST(UpdateFeed, InterpretsFeedTexts) {
  const std::string en = "\"messages\": {\"en\": \"E\"}";
  // One faulty offer refuses the whole feed, even after an offer that applied. A version list is
  // read from the left up to the match, so [7, "1.8.1"] fails while the 7 in ["1.8.1", 7] is not
  // reached. A version may have 32 characters, as the one ending in "5.67" has, but not 33.
  // Updates and upgrades are kept apart, and of two applying updates the later one stays.
  const std::vector<FeedCase> cases = {
      {"only member de is taken",
       feed(offer("\"messages\": {\"de\": \"D\"}, \"updatefrom\": [\"1.8.0\", \"1.8.1\"]")), "en",
       true, "1.9", "D", ""},
      {"upgradefrom gives an upgrade", feed(offer(en + ", \"upgradefrom\": [\"1.8.1\"]")), "en",
       true, "", "", "1.9"},
      {"updatefrom wins over upgradefrom",
       feed(offer(en + ", \"updatefrom\": [\"1.8.1\"], \"upgradefrom\": [\"1.8.1\"]")), "en", true,
       "1.9", "E", ""},
      {"asked language first",
       feed(offer("\"messages\": {\"de\": \"D\", \"en\": \"E\", \"fr\": \"F\"}, "
                  "\"updatefrom\": [\"1.8.1\"]")),
       "fr", true, "1.9", "F", ""},
      {"en when the language is missing",
       feed(offer("\"messages\": {\"de\": \"D\", \"en\": \"E\"}, \"updatefrom\": [\"1.8.1\"]")),
       "it", true, "1.9", "E", ""},
      {"else the first in byte order",
       feed(offer("\"messages\": {\"fr\": \"F\", \"da\": \"A\"}, \"updatefrom\": [\"1.8.1\"]")),
       "it", true, "1.9", "A", ""},
      {"trailing blank", feed(offer(en + ", \"updatefrom\": [\"1.8.1 \"]")), "en", false, "", "",
       ""},
      {"missing part", feed(offer(en + ", \"updatefrom\": [\"1.8\"]")), "en", false, "", "", ""},
      {"number after the match", feed(offer(en + ", \"updatefrom\": [\"1.8.1\", 7]")), "en", true,
       "1.9", "E", ""},
      {"number before the match", feed(offer(en + ", \"updatefrom\": [7, \"1.8.1\"]")), "en",
       false, "", "", ""},
      {"no messages after an applying offer",
       feed(offer(en + ", \"updatefrom\": [\"1.8.1\"]") +
            ", {\"uri\": \"https://127.0.0.1/a\", \"version\": \"2\", \"updatefrom\": []}"),
       "en", false, "", "", ""},
      {"empty messages", feed(offer("\"messages\": {}, \"updatefrom\": [\"1.8.1\"]")), "en",
       false, "", "", ""},
      {"missing uri", feed("{\"version\": \"2\", " + en + ", \"updatefrom\": [\"1.8.1\"]}"), "en",
       false, "", "", ""},
      {"uri of slashes only",
       feed("{\"uri\": \"///\", \"version\": \"2\", " + en + ", \"updatefrom\": [\"1.8.1\"]}"),
       "en", false, "", "", ""},
      {"empty uri",
       feed("{\"uri\": \"\", \"version\": \"2\", " + en + ", \"updatefrom\": [\"1.8.1\"]}"), "en",
       false, "", "", ""},
      {"plain http uri",
       feed("{\"uri\": \"http://127.0.0.1/g\", \"version\": \"2\", " + en +
            ", \"updatefrom\": [\"1.8.1\"]}"),
       "en", false, "", "", ""},
      {"uri on another host",
       feed("{\"uri\": \"https://evil.example/g\", \"version\": \"2\", " + en +
            ", \"updatefrom\": [\"1.8.1\"]}"),
       "en", false, "", "", ""},
      {"version of 32 digits and dots",
       feed("{\"uri\": \"https://127.0.0.1/g\", \"version\": \"1.2.3.4.5.6.7.8.9.0.1.2.3.4.5.67\", " +
            en + ", \"updatefrom\": [\"1.8.1\"]}"),
       "en", true, "1.2.3.4.5.6.7.8.9.0.1.2.3.4.5.67", "E", ""},
      {"version over 32 characters",
       feed("{\"uri\": \"https://127.0.0.1/g\", \"version\": \"" + std::string(33, '9') +
            "\", " + en + ", \"updatefrom\": [\"1.8.1\"]}"),
       "en", false, "", "", ""},
      {"version with a letter",
       feed("{\"uri\": \"https://127.0.0.1/g\", \"version\": \"1.9b\", " + en +
            ", \"updatefrom\": [\"1.8.1\"]}"),
       "en", false, "", "", ""},
      {"bad version in an offer that does not apply",
       feed(offer(en + ", \"updatefrom\": [\"1.8.1\"]") +
            ", {\"uri\": \"https://127.0.0.1/b\", \"version\": \"2 <b>\", \"messages\": "
            "{\"en\": \"B\"}, \"updatefrom\": [\"1.0\"]}"),
       "en", false, "", "", ""},
      {"empty platform list", feed(""), "en", false, "", "", ""},
      {"no platform list", "{\"Mac\": []}", "en", false, "", "", ""},
      {"platform not a list", "{\"Win32\": {}}", "en", false, "", "", ""},
      {"root not an object", "[]", "en", false, "", "", ""},
      {"not JSON", "{\"Win32\": [", "en", false, "", "", ""},
      {"elements that are no object are skipped",
       feed("1, \"x\", " + offer(en + ", \"updatefrom\": [\"1.8.1\"]")), "en", true, "1.9", "E", ""},
      {"offer of neither kind is skipped", feed(offer(en)), "en", false, "", "", ""},
      {"a later offer of the same kind wins",
       feed(offer(en + ", \"updatefrom\": [\"1.8.1\"]") +
            ", {\"uri\": \"https://127.0.0.1/b\", \"version\": \"2.0\", \"messages\": {\"en\": "
            "\"B\"}, \"updatefrom\": [\"1.8.1\"]}"),
       "en", true, "2.0", "B", ""},
      {"update and upgrade both",
       feed(offer(en + ", \"updatefrom\": [\"1.8.1\"]") +
            ", {\"uri\": \"https://127.0.0.1/b\", \"version\": \"2.0\", \"messages\": {\"en\": "
            "\"B\"}, \"upgradefrom\": [\"1.8.1\"]}"),
       "en", true, "1.9", "E", "2.0"},
  };
  for (const FeedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new object for each case, so that an offer found in one feed cannot show up in the results
    // of the next.
    IFXUpdateInfo info;
    EXPECT_EQ(info.ReadFeed(c.text, kFeedAddress, c.language), c.result);
    // An empty expected version stands for no offer, so the flag and the text are checked against
    // each other as well as against the table.
    EXPECT_EQ(info.HasUpdate(), !c.updateVersion.empty());
    EXPECT_EQ(info.GetUpdateVersion(), c.updateVersion);
    EXPECT_EQ(info.GetUpdateMessage(), c.updateMessage);
    EXPECT_EQ(info.HasUpgrade(), !c.upgradeVersion.empty());
    EXPECT_EQ(info.GetUpgradeVersion(), c.upgradeVersion);
  }
}

TEST(UpdateFeed, AllowsOnlySafeAddresses) {
  // The two answers differ because the rules do: a feed may be read over plain http from this
  // machine itself, while an offer needs https and the host of the feed.
  struct Case {
    const char* url;
    bool feed;   // may be read from
    bool offer;  // may go to the browser (feed on 127.0.0.1)
  };
  // The whole host is compared, not its start, so "127.0.0.1.evil.example" is not taken for a
  // loopback address. A quote in the path passes as a feed address but not as an offer; a blank
  // fails both.
  const Case cases[] = {
      {"https://127.0.0.1/get.exe", true, true},
      {"https://127.0.0.1:4443/a/b?c=d", true, true},
      {"http://127.0.0.1:8080/feed", true, false},
      {"http://127.1.2.3/feed", true, false},
      {"http://localhost/feed", true, false},
      {"http://[::1]:81/feed", true, false},
      {"http://download.example/feed", false, false},
      {"http://127.0.0.1.evil.example/feed", false, false},
      {"https://download.example/get.exe", true, false},
      {"ftp://127.0.0.1/get.exe", false, false},
      {"https://127.0.0.1/a b", false, false},
      {"https://127.0.0.1/\"x", true, false},
      {"not an address", false, false},
      {"", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(isAllowedFeedAddress(c.url), c.feed);
    EXPECT_EQ(isAllowedOfferUri(c.url, "http://127.0.0.1:8080/feed"), c.offer);
  }
}

TEST(UpdateFeed, MessageIsShownAsText) {
  // Markup in the message is escaped and shown as typed, so it cannot add tags or images to the
  // page. Both "\n" and "\r\n" become one <br/>.
  EXPECT_EQ(updateMessageAsPageText("<b>New</b> & <img src=\"imgfs:x\"/>\nnext\r\nlast"),
            "<p>&lt;b&gt;New&lt;/b&gt; &amp; &lt;img src=&quot;imgfs:x&quot;/&gt;<br/>next<br/>"
            "last</p>");
  EXPECT_EQ(updateMessageAsPageText("caf\xc3\xa9"), "<p>caf\xc3\xa9</p>");
  EXPECT_EQ(updateMessageAsPageText("caf\xc3\xa9\xff"), "<p>caf?" "?" "?</p>");
  EXPECT_EQ(makeUpdateMessagePage("a"),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><html><head></head><body><p>a</p>"
            "</body></html>");
}

class FeedFetch : public ::testing::Test {
 protected:
  // One server serves all tests of the suite, so its list of requests keeps growing from test to
  // test.
  static void SetUpTestSuite() { s_server = new FeedServer(FEED_FOLDER); }
  static void TearDownTestSuite() {
    delete s_server;
    s_server = nullptr;
  }
  void SetUp() override {
    // The limits are global to the program. They are set to the defaults before and after each
    // test, so the short time-out of one test does not reach another.
    setFeedFetchLimits(FeedFetchLimits{});
    // Remembers how many requests came before this test; requests() leaves out that many from the
    // front.
    m_seen = s_server->requests().size();
  }
  void TearDown() override {
    // Without this the address of the last scenario would stay in the environment for whatever
    // test runs next.
    unsetenv(kUpdateFeedEnvironment);
    setFeedFetchLimits(FeedFetchLimits{});
  }
  // Points the update check at one folder of the test server through the environment variable. It
  // must be called before Check or Fetch, which take the address from there.
  void useScenario(const std::string& scenario) {
    setenv(kUpdateFeedEnvironment, s_server->site(scenario).c_str(), 1);
  }
  // The requests of this test.
  std::vector<std::string> requests() const {
    // Takes one copy and cuts both ends from it; two calls to the server's requests() could give
    // iterators of two different lists.
    std::vector<std::string> all = s_server->requests();
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(m_seen), all.end());
  }

  static FeedServer* s_server;
  std::size_t m_seen = 0;
};

FeedServer* FeedFetch::s_server = nullptr;

TEST_F(FeedFetch, TestFeedOffersUpdate) {
  useScenario("offer");
  // The first argument asks for the ".test" feed, and the second is sent as the user agent; both
  // can be seen in the recorded request below.
  IFXUpdateInfo info(true, "Agent/1 for IFX 1.8.1 on Test");
  bool hasUpdate = false;
  // The results start out as the opposite of what is expected, true here and "kept" below, so the
  // test fails if Check leaves them untouched when there is no upgrade.
  bool hasUpgrade = true;
  std::string updateVersion, upgradeVersion = "kept", updateMessage, upgradeMessage;
  ASSERT_TRUE(info.Check("en", hasUpdate, hasUpgrade, updateVersion, upgradeVersion,
                         updateMessage, upgradeMessage, true));
  EXPECT_TRUE(hasUpdate);
  EXPECT_FALSE(hasUpgrade);
  EXPECT_EQ(updateVersion, "1.9.0");
  EXPECT_EQ(upgradeVersion, "");
  EXPECT_EQ(info.GetUpdateUri(), "https://127.0.0.1/download/inflecta-1.9.0.exe");
  EXPECT_EQ(updateMessage.compare(0, 20, "<b>Inflecta 1.9.0</b"), 0);
  // One check must make one request, with no second try and no separate question for the upgrade.
  ASSERT_EQ(requests().size(), 1u);
  EXPECT_EQ(requests()[0],
            "/offer/updates/version1x/ifxlat/remote_lat.json.test\tAgent/1 for IFX 1.8.1 on Test");
}

TEST_F(FeedFetch, FailuresOfferNothing) {
  // Without the test switch the plain feed is asked for; this scenario has none (404).
  useScenario("invalid");
  IFXUpdateInfo plain(false, "A");
  EXPECT_FALSE(plain.Fetch("en", true));
  EXPECT_EQ(requests().back(), "/invalid/updates/version1x/ifxlat/remote_lat.json\tA");

  useScenario("invalid");
  IFXUpdateInfo invalid(true, "A");
  // Here the feed is asked for and the server records it, but the fetch still fails and leaves no
  // offer.
  EXPECT_FALSE(invalid.Fetch("en", true));
  EXPECT_FALSE(invalid.HasUpdate());

  // Plain http to a host that is not this machine is never tried.
  setenv(kUpdateFeedEnvironment, "http://download.example", 1);
  IFXUpdateInfo remote(true, "A");
  EXPECT_FALSE(remote.Fetch("en", true));
  // The two requests are those of the plain and the invalid fetch; the third fetch added none.
  EXPECT_EQ(requests().size(), 2u);
}

TEST_F(FeedFetch, RedirectAndOverlongVersionOfferNothing) {
  // A redirect is a failure: its body (a valid offer here) is not read, and its
  // target is not asked for.
  std::string body = "stale";
  EXPECT_FALSE(fetchFeedText(s_server->site("redirect") + "/feed", "A", body));
  // The old text must be gone after a failure, so a caller cannot mistake it for a feed.
  EXPECT_EQ(body, "");
  useScenario("redirect");
  IFXUpdateInfo redirected(true, "A");
  EXPECT_FALSE(redirected.Fetch("en", true));
  EXPECT_FALSE(redirected.HasUpdate());
  // One request from fetchFeedText and one from Fetch. A redirect followed back to this server
  // would have added more.
  EXPECT_EQ(requests().size(), 2u);

  useScenario("longversion");
  IFXUpdateInfo longVersion(true, "A");
  // A version that is too long refuses the feed as a whole, so neither the flag nor the version
  // text is set.
  EXPECT_FALSE(longVersion.Fetch("en", true));
  EXPECT_FALSE(longVersion.HasUpdate());
  EXPECT_TRUE(longVersion.GetUpdateVersion().empty());
}

TEST_F(FeedFetch, ServerThatNeverAnswersTimesOut) {
  FeedFetchLimits limits;
  // Only the total time is shortened; the other limits keep their defaults.
  limits.totalTimeoutMs = 1500;
  setFeedFetchLimits(limits);
  useScenario("hang");
  IFXUpdateInfo info(true, "A");
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(info.Fetch("en", true));
  auto waited = std::chrono::steady_clock::now() - start;
  // The lower bound shows that the time-out ended the wait and not an early error; it lies 100 ms
  // under the limit to allow for coarse timers. The upper bound leaves room for a slow machine.
  EXPECT_GE(waited, std::chrono::milliseconds(1400));
  EXPECT_LT(waited, std::chrono::milliseconds(5000));
  EXPECT_EQ(requests().size(), 1u);
}

TEST_F(FeedFetch, LongBodyIsCutAtTheCap) {
  std::string body;
  EXPECT_FALSE(fetchFeedText(s_server->site("big") + "/feed", "A", body));
  // The call reports failure but keeps what it read up to the cap, 1024 * 1024 = 1048576 bytes. A
  // caller must therefore go by the return value and not by whether body is empty.
  EXPECT_EQ(body.size(), FeedFetchLimits{}.maxBytes);
  EXPECT_EQ(FeedFetchLimits{}.maxBytes, 1024u * 1024u);
  // An announced length over the cap is refused before the body is read.
  EXPECT_FALSE(fetchFeedText(s_server->site("biglength") + "/feed", "A", body));
  // The body still held the 1048576 bytes of the call before, so this also shows that it is
  // cleared when the length is refused.
  EXPECT_EQ(body, "");
  useScenario("big");
  IFXUpdateInfo info(true, "A");
  // A cut text counts as a failed download and gives no offer.
  EXPECT_FALSE(info.Fetch("en", true));
}

}  // namespace
