#pragma once
// A main window over a temporary data directory, with services that answer
// its questions and record its sounds instead of showing or playing them.
// HOME and XDG_DATA_HOME point into the directory, so the trash is its own.

#include <gtest/gtest.h>

#include <QFile>
#include <QTreeView>
#include <memory>
#include <vector>

#include "engine/call_store.h"
#include "tests/support/temp_dir.h"
#include "ui/calls/call_list_model.h"
#include "ui/window/main_window.h"
#include "ui/common/message_box.h"
#include "ui/common/sound_player.h"

namespace parlavo::ui {

class FakeSound : public SoundPlayer {
 public:
  bool Play(const QString& path) override {
    QFile file(path);
    played.push_back(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    paths.push_back(path);
    return works;
  }
  void Stop() override {}

  bool works = true;
  std::vector<QByteArray> played;  // content of each file when it was started
  std::vector<QString> paths;
};

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() {
    qputenv("HOME", (dir_.path() / "home").c_str());
    qputenv("XDG_DATA_HOME", (dir_.path() / "home/.local/share").c_str());
    std::filesystem::create_directories(dir_.path() / "home/.local/share");
    dir_.Write("PARLAVO.CFG", "parlavo_run_cnt=1\n");
  }

  WindowServices Services() {
    WindowServices services;
    services.messageBox = [this](QWidget*, const QString& text, const QString&, int) {
      asked.push_back(text);
      return answer;
    };
    services.askOnce = [this](QWidget*, const QString& text, const char*, int) {
      asked.push_back(text);
      return answer;
    };
    services.saveFileName = [this](QWidget*, const QString&, const QString& suggested, const QString&) {
      suggestedPaths.push_back(suggested);
      return chosenPath;
    };
    services.openUrl = [this](const QUrl& url) { opened.push_back(url); };
    services.sound = &sound;
    services.notify = [this](const QString&, const QString& text) { notices.push_back(text); };
    services.trayAvailable = [this] { return trayAvailable; };
    return services;
  }

  MainWindow& Window() {
    if (!window_) window_ = std::make_unique<MainWindow>(Services());
    return *window_;
  }
  CallListModel& Calls() { return *Window().Calls(); }

  // Stores call `number` as the engine and the window would have: its
  // index file and a raw recording of `alwBytes` bytes (length * 8192 when -1).
  engine::CallRecord StoreCall(int number, const std::string& caller, int length, int heard = 0, int digital = 0,
                               int alwBytes = -1) {
    engine::CallRecord record;
    record.number = number;
    record.caller = caller;
    record.callerNumber = "089" + std::to_string(number);
    record.port = "1234567";
    record.length = length;
    record.heard = heard;
    record.digital = digital;
    record.when = {2026, 12, 3, static_cast<uint16_t>(number % 28 + 1), 10, 30, 15, 0};
    record.wavName = engine::CallFileName(number, ".WAV");
    record.alwName = engine::CallFileName(number, ".ALW");
    record.idxName = engine::CallFileName(number, ".IDX");
    dir_.Write(record.alwName, std::string(alwBytes < 0 ? length * 8192 : alwBytes, '\x55'));
    dir_.Write(record.wavName, "RIFF");
    engine::WriteCallRecord(record);
    return record;
  }

  void Select(std::initializer_list<int> rows) {
    QTreeView* list = Window().CallList();
    list->clearSelection();
    for (const int row : rows)
      list->selectionModel()->select(Calls().index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }

  bool Enabled(int command) { return Window().CommandActions(command).front()->isEnabled(); }

  test::TempWorkDir dir_;
  FakeSound sound;
  std::vector<QString> asked;
  int answer = IDYES;
  QString chosenPath;
  std::vector<QString> suggestedPaths;
  std::vector<QUrl> opened;
  std::vector<QString> notices;  // desktop notifications shown
  bool trayAvailable = true;     // whether the desktop has a notification area

 private:
  std::unique_ptr<MainWindow> window_;
};

}  // namespace parlavo::ui
