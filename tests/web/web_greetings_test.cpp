// The greetings through the web page: the list as a call resolves it, uploads
// converted at once, refusals, the previous version put back and the token.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "tests/audio/greeting_fixture.h"
#include "tests/web/web_fixture.h"
#include "engine/answer.h"
#include "web/greetings.h"

namespace parlavo::test {
namespace {

namespace fs = std::filesystem;

// -1 stands for "no response", so a status assertion fails instead of dereferencing an empty
// result.
int Status(const httplib::Result& res) { return res ? res->status : -1; }

// `seconds` of a 440 Hz tone as 16-bit PCM with `channels` equal channels.
std::string ToneWav(uint32_t rate, int channels, double seconds) {
  std::vector<int16_t> samples;
  // rate * seconds frames, each written once per channel so the channels interleave with equal
  // samples. For 44100 Hz, 2 channels and 1 s that is 88200 samples, 176400 bytes of PCM.
  for (int i = 0; i < static_cast<int>(rate * seconds); ++i)
    for (int c = 0; c < channels; ++c)
      samples.push_back(static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * i / rate)));
  return Wav(rate, channels, 16, Pcm16(samples));
}

// Every test starts with one welcome alternative, one port greeting and two caller greetings, of
// which only welcome.wav exists on disk.
class GreetingsFixture : public WebFixture {
 protected:
  void SetUp() override {
    WebFixture::SetUp();
    // The welcome setting with an alternative in force all week, a port and two callers.
    dir_.Write("PARLAVO.CFG", "filename_welcome_wave=old.wav~MO-SU,00:00-23:59,welcome.wav\n");
    // The port list begins with a '#' line; the second caller's greeting path leads out of the
    // data directory and serves the refusal cases.
    dir_.Write("PARLAVO.PRT", "#number|name|greeting\n5551|Office|office.wav|x\n");
    dir_.Write("PARLAVO.NAM", "0301|Anna|anna.wav|x\n0302|Ben|../outside.wav|x\n");
    dir_.Write("welcome.wav", ToneWav(8000, 1, 0.1));
    login_ = LogIn();
  }

  // The file name goes into the query unencoded, and the raw WAV bytes are the body.
  httplib::Result Upload(const std::string& file, const std::string& wav, const Login& login) {
    return Client().Post("/api/greetings/upload?file=" + file, PageHeaders(login), wav, "audio/wav");
  }

  // The status the server answers to the header of an upload of `bytes`
  // with the session `cookie`, before any of the body is sent.
  int StatusOfBodyOf(size_t bytes, const std::string& cookie) const {
    // A raw socket instead of httplib, because only the request header is sent: the status must
    // come from Content-Length alone, before any body arrives.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(server_->port()));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) return -1;
    const std::string head = "POST /api/greetings/upload?file=welcome.wav HTTP/1.1\r\nHost: 127.0.0.1\r\nOrigin: " +
                             Origin() + "\r\nX-CSRF-Token: " + login_.csrf + "\r\nCookie: " + cookie +
                             "\r\nContent-Type: audio/wav\r\nContent-Length: " + std::to_string(bytes) + "\r\n\r\n";
    // 64 bytes hold the status line; the last byte stays zero so atoi stops inside the buffer.
    char answer[64] = {};
    const bool ok = send(fd, head.data(), head.size(), MSG_NOSIGNAL) == ssize_t(head.size()) &&
                    recv(fd, answer, sizeof answer - 1, 0) > 12;
    close(fd);
    return ok ? std::atoi(answer + 9) : -1;
  }

  Login login_;
};

TEST_F(GreetingsFixture, ListShowsTheWelcomeInForceAndTheListsGreetings) {
  auto res = Client().Get("/api/greetings", {{"Cookie", login_.cookie}});
  ASSERT_EQ(Status(res), 200);
  const std::string& body = res->body;
  // Each fragment must occur verbatim, so field order in the JSON is part of what is checked. The
  // last one only requires the outside path to be listed as not replaceable.
  for (const char* part : {R"({"file":"welcome.wav","exists":true,"replaceable":true,"previous":false,)"
                           R"("uses":[{"kind":"welcome","name":""}]})",
                           R"({"file":"office.wav","exists":false,"replaceable":true,"previous":false,)"
                           R"("uses":[{"kind":"port","name":"5551"}]})",
                           R"("uses":[{"kind":"caller","name":"Anna"}])",
                           R"({"file":"../outside.wav","exists":false,"replaceable":false,)"})
    EXPECT_NE(body.find(part), std::string::npos) << part << " in " << body;
  EXPECT_EQ(body.find("old.wav"), std::string::npos) << "not in force now";
  EXPECT_EQ(Status(Client().Get("/api/greetings/audio?file=welcome.wav", {{"Cookie", login_.cookie}})), 200);
  // A file that exists in the directory but is not a greeting gets 404.
  EXPECT_EQ(Status(Client().Get("/api/greetings/audio?file=PARLAVO.CFG", {{"Cookie", login_.cookie}})), 404);
}

TEST_F(GreetingsFixture, UploadOfStereo44kIsConvertedAtOnceAndThePreviousCanBePutBack) {
  const std::string original = dir_.Read("welcome.wav");
  const std::string upload = ToneWav(44100, 2, 1.0);
  // 44.1 kHz stereo is accepted, stored as uploaded, and converted straight away.
  ASSERT_EQ(Status(Upload("welcome.wav", upload, login_)), 200);
  EXPECT_EQ(dir_.Read("welcome.wav"), upload);
  // The converted file is sized against 8000 per second, within 100 bytes either way.
  EXPECT_NEAR(static_cast<double>(dir_.Read("welcome.ALW").size()), 8100, 100) << "one second at 8 kHz";
  EXPECT_EQ(dir_.Read("welcome.wav.previous"), original);
  EXPECT_NE(Client().Get("/api/greetings", {{"Cookie", login_.cookie}})->body.find(R"("previous":true)"),
            std::string::npos);

  // Putting back exchanges the current file with the previous one and converts again.
  ASSERT_EQ(Status(Client().Post("/api/greetings/restore?file=welcome.wav", PageHeaders(login_), "", "text/plain")),
            200);
  EXPECT_EQ(dir_.Read("welcome.wav"), original);
  EXPECT_NEAR(static_cast<double>(dir_.Read("welcome.ALW").size()), 900, 100);
  EXPECT_EQ(dir_.Read("welcome.wav.previous"), upload) << "putting back swaps the two";

  // A new greeting where none was: no previous version to put back.
  ASSERT_EQ(Status(Upload("office.wav", upload, login_)), 200);
  EXPECT_TRUE(fs::exists("office.ALW"));
  EXPECT_EQ(Status(Client().Post("/api/greetings/restore?file=office.wav", PageHeaders(login_), "", "text/plain")),
            400);
  // The byte count is the whole upload: 176400 bytes of samples plus 44.
  EXPECT_EQ(logLines_, (std::vector<std::string>{"web: greeting welcome.wav replaced (176444 bytes)",
                                                 "web: previous greeting welcome.wav put back",
                                                 "web: greeting office.wav replaced (176444 bytes)"}));
}

TEST_F(GreetingsFixture, RefusedUploadsChangeNothing) {
  const std::string original = dir_.Read("welcome.wav");
  struct Case {
    const char* file;
    std::string body;
    int status;
    const char* error;
  };
  // Bodies that are not RIFF, at a rate of 500 Hz or without samples are 400; a file that is not a
  // greeting is 404; a path leaving the directory is 400.
  for (const Case& c : {Case{"welcome.wav", "ID3 not a wave file at all", 400, "not-wav"},
                        Case{"welcome.wav", ToneWav(500, 1, 0.1), 400, "bad-rate"},
                        Case{"welcome.wav", Wav(8000, 1, 16, ""), 400, "empty-wav"},
                        Case{"PARLAVO.CFG", ToneWav(8000, 1, 0.1), 404, "unknown-greeting"},
                        Case{"../outside.wav", ToneWav(8000, 1, 0.1), 400, "outside-data-dir"}}) {
    auto res = Upload(c.file, c.body, login_);
    EXPECT_EQ(Status(res), c.status) << c.file << " " << c.error;
    // The body is compared only when a response arrived and an error word is expected.
    if (res && *c.error) {
      EXPECT_EQ(res->body, std::string(R"({"error":")") + c.error + "\"}");
    }
  }
  EXPECT_EQ(dir_.Read("welcome.wav"), original);
  // A refused upload leaves no previous copy, no converted file and nothing beside the temporary
  // directory.
  EXPECT_FALSE(fs::exists("welcome.wav.previous"));
  EXPECT_FALSE(fs::exists("welcome.ALW"));
  EXPECT_FALSE(fs::exists(dir_.path().parent_path() / "outside.wav"));
  // A header announcing one byte over the greeting limit is refused with 413 before any body is
  // sent.
  EXPECT_EQ(StatusOfBodyOf(web::kMaxGreetingBytes + 1, login_.cookie), 413);
  // Refusals write no log lines.
  EXPECT_TRUE(logLines_.empty());
}

TEST_F(GreetingsFixture, ChangesNeedTheToken) {
  httplib::Headers headers = PageHeaders(login_);
  headers.erase("X-CSRF-Token");
  // Without the token both upload and restore are refused with 403.
  EXPECT_EQ(Status(Client().Post("/api/greetings/upload?file=welcome.wav", headers, ToneWav(8000, 1, 0.1),
                                 "audio/wav")),
            403);
  EXPECT_EQ(Status(Client().Post("/api/greetings/restore?file=welcome.wav", headers, "", "text/plain")), 403);
  // Without a session even the body of an upload is refused early.
  EXPECT_EQ(StatusOfBodyOf(web::kMaxBodyBytes + 1, ""), 413);
  // None of the refused requests produced a converted file.
  EXPECT_FALSE(fs::exists("welcome.ALW"));
}

TEST_F(GreetingsFixture, RecordByPhoneArmsTheEngineForTheWelcomeInForce) {
  auto client = Client();
  httplib::Headers noToken = PageHeaders(login_);
  noToken.erase("X-CSRF-Token");
  // A refused request must leave the engine not armed.
  EXPECT_EQ(Status(client.Post("/api/record-welcome", noToken, "", "text/plain")), 403);
  EXPECT_FALSE(engine::AnswerRecordWelcomePending());
  auto res = client.Post("/api/record-welcome", PageHeaders(login_), "", "text/plain");
  ASSERT_EQ(Status(res), 200);
  // The answer names the welcome in force as the file the next call records into; "recorded" stays
  // empty until a call has done so.
  EXPECT_EQ(res->body, R"({"armed":true,"file":"welcome.wav","recorded":""})");
  EXPECT_TRUE(engine::AnswerRecordWelcomePending());
  // A GET reports the same state as long as no call has come.
  EXPECT_EQ(client.Get("/api/record-welcome", {{"Cookie", login_.cookie}})->body, res->body) << "no call yet";
  EXPECT_EQ(logLines_, std::vector<std::string>{"web: the next call records the welcome text"});

  // The welcome in force now points outside the data directory, so arming is refused and nothing
  // is recorded there.
  dir_.Write("PARLAVO.CFG", "filename_welcome_wave=../outside.wav\n");
  res = client.Post("/api/record-welcome", PageHeaders(login_), "", "text/plain");
  EXPECT_EQ(Status(res), 400);
  EXPECT_EQ(res->body, R"({"error":"outside-data-dir"})");
}

}  // namespace
}  // namespace parlavo::test
