// A whole call from the simulated exchange, through the real libcapi20, the
// engine and the engine bridge, ends as a new row of the main window; the
// line's state shows in its status bar on the way.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>

#include "backends/choose_line.h"
#include "tests/e2e/e2e_harness.h"
#include "tests/ui/window_fixture.h"
#include "ui/window/engine_bridge.h"

namespace parlavo::ui {
namespace {

class WindowCallTest : public e2e::E2eTest {
 protected:
  void SetUp() override {
    E2eTest::SetUp();
    bin_ = QCoreApplication::applicationDirPath().toStdString();  // the programs are built beside the tests
  }
};

// Runs the window's events until `done` holds or `limitMs` passed.
template <class Done>
bool ProcessEventsUntil(Done done, int limitMs) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < limitMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  return done();
}

TEST_F(WindowCallTest, CallFromTheExchangeBecomesANewRow) {
  StartExchange();
  qputenv("HOME", Home().c_str());
  std::filesystem::current_path(Data(""));
  WriteData("PARLAVO.NAM", "0891234567|Anna Schmidt\n");
  Config({{"parlavo_run_cnt", "1"}, {"wave_play_ringring", "1"}});

  FakeSound sound;
  WindowServices services;
  std::vector<QString> boxes;
  services.messageBox = [&](QWidget*, const QString& text, const QString&, int) {
    boxes.push_back(text);
    return IDOK;
  };
  services.sound = &sound;
  MainWindow window(services);
  EngineBridge bridge(&window);
  ASSERT_EQ(0, engine::AnswerStart(bridge.SigFunc(), backends::ChooseLineDriver));
  engine::AnswerListen();
  ASSERT_EQ("OK", Control({"wait-listen", "15000"}));
  // The line's state reaches the status bar through the bridge.
  const auto* lineLabel = window.findChild<QLabel*>("lineState");
  ASSERT_NE(lineLabel, nullptr);
  EXPECT_TRUE(ProcessEventsUntil([&] { return lineLabel->text().startsWith("Line connected since"); }, 15000))
      << lineLabel->text().toStdString();

  const auto report = Wait(Call({"--from", "0891234567", "--to", "1234567", "--voice", ToneFile(2.5)}));
  EXPECT_EQ("caller", report.at("by"));
  const bool listed = ProcessEventsUntil([&] { return window.Calls()->rowCount() == 1; }, 15000);
  engine::AnswerStop();
  while (engine::AnswerIsConverting()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  QCoreApplication::processEvents();

  ASSERT_TRUE(listed);
  const engine::CallRecord& row = window.Calls()->Record(0);
  EXPECT_EQ(row.caller, "Anna Schmidt");
  EXPECT_EQ(row.callerNumber, "0891234567");
  EXPECT_EQ(row.port, "1234567");
  EXPECT_GE(row.length, 1);
  EXPECT_EQ(window.CallList()->selectionModel()->selectedRows().size(), 1) << "the new call is selected";
  EXPECT_TRUE(std::filesystem::exists(Data("CALL0001.IDX")));
  // Without the ringing file it is to play the engine warns; its texts reach the user as message boxes.
  EXPECT_TRUE(std::count(boxes.begin(), boxes.end(), "ringing.wav not found!")) << boxes.size();
}

}  // namespace
}  // namespace parlavo::ui
