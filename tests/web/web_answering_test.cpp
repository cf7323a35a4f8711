// The answering times through the web page: read with their alternatives,
// written as the desktop program reads them, refused with the reason.

#include "config/config_store.h"
#include "tests/web/web_fixture.h"

namespace parlavo::test {
namespace {

// -1 stands for "no response at all", so an assertion on the status fails instead of dereferencing
// an empty result.
int Status(const httplib::Result& res) { return res ? res->status : -1; }

TEST_F(WebFixture, AnsweringTimesAreEditedWithTheirAlternativesAndReadBackByTheDesktopSheet) {
  // The setting starts as a plain default with no alternative, and another key sits in the same
  // file.
  dir_.Write("PARLAVO.CFG", "default_answer_delay=5\ndefault_max_record_time=120\n");
  const Login login = LogIn();
  auto client = Client();
  // The value goes into the form body without URL encoding, so '~', ',' and ':' reach the server
  // as typed.
  const auto set = [&](const std::string& key, const std::string& value, const httplib::Headers& headers) {
    return client.Post("/api/answering", headers, "key=" + key + "&value=" + value, "application/x-www-form-urlencoded");
  };
  // Default 5, then after '~' one alternative "days,from-to,value". Since MO-SU 00:00-23:59 spans
  // the whole week, the answer reports 2 as "now" while "value" stays the default 5.
  auto res = set("default_answer_delay", "5~MO-SU,00:00-23:59,2", PageHeaders(login));
  ASSERT_EQ(Status(res), 200);
  EXPECT_NE(res->body.find(R"({"key":"default_answer_delay","low":0,"high":99,"now":"2","stored":"5~MO-SU,00:00-23:59,2",)"
                           R"("editable":true,"value":5,"alternatives":[{"days":"MO-SU","from":"00:00","to":"23:59","value":2}]})"),
            std::string::npos)
      << res->body;
  EXPECT_NE(dir_.Read("PARLAVO.CFG").find("default_answer_delay=5~MO-SU,00:00-23:59,2\n"), std::string::npos);
  // The desktop's reading of the same setting gives the alternative in force and marks it as
  // timed.
  const config::ShownSetting shown = config::CfgReadShown(config::keys::kDefaultAnswerDelayText);
  EXPECT_EQ(shown.text, "2");
  EXPECT_TRUE(shown.timed);
  EXPECT_EQ(logLines_, std::vector<std::string>{"web: default_answer_delay set to 5~MO-SU,00:00-23:59,2"});

  // A snapshot, so the refusals below can be shown to leave the file byte for byte unchanged.
  const std::string before = dir_.Read("PARLAVO.CFG");
  // Each case pairs a refused key and value with the error word the JSON body must carry.
  for (const auto& [key, value, error] :
       {std::tuple{"default_max_record_time", "0", "bad-number"}, std::tuple{"parlavo_active_time", "2", "bad-number"},
        std::tuple{"default_max_silence_time", "10~SU-MO,00:00-23:59,0", "bad-days"},
        std::tuple{"default_answer_delay", "5~MO-FR,18:00-08:00,1", "bad-time"},
        std::tuple{"web_port", "80", "unknown-setting"}}) {
    res = set(key, value, PageHeaders(login));
    EXPECT_EQ(Status(res), 400) << key << "=" << value;
    // The body is compared only when a response arrived; the status check above already failed
    // otherwise.
    if (res) {
      EXPECT_EQ(res->body, std::string(R"({"error":")") + error + "\"}");
    }
  }
  // The page's headers without the token are refused with 403, before the value is looked at.
  httplib::Headers noToken = PageHeaders(login);
  noToken.erase("X-CSRF-Token");
  EXPECT_EQ(Status(set("default_answer_delay", "9", noToken)), 403);
  EXPECT_EQ(dir_.Read("PARLAVO.CFG"), before);
}

}  // namespace
}  // namespace parlavo::test
