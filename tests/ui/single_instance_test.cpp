/*
 * Checks the single-instance claim. A second start of the program at the same path is refused, and
 * the first copy's callback runs once. A copy at another path runs alongside, and destroying the
 * owner frees the claim. A socket file left with no one listening does not block the next start.
 * Each test gets a fresh temporary runtime directory, so lock and socket files never carry over
 * between tests.
 */
#include "ui/common/single_instance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

namespace parlavo::ui {
namespace {

// Runs events until `done` holds or two seconds have passed.
bool WaitFor(const std::function<bool()>& done) {
  // The deadline bounds the wait, so a knock that never arrives fails the check after two seconds
  // instead of hanging; the last done() reports the state when the loop stopped.
  const QDeadlineTimer deadline(2000);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

class SingleInstanceTest : public testing::Test {
 protected:
  // Claims for the program at `path`, with the first copy's state in `owner`.
  bool Claim(QObject* owner, const QString& path, int* knocks) {
    // Each copy gets its own counter, so a test can tell which copy was knocked.
    return ClaimSingleInstance(
        owner, [knocks] { ++*knocks; }, path, runtime_.path());
  }

  QTemporaryDir runtime_;
};

TEST_F(SingleInstanceTest, ASecondStartOfTheSameProgramTellsTheFirstAndEnds) {
  auto first = std::make_unique<QObject>();
  int firstKnocks = 0, secondKnocks = 0;
  ASSERT_TRUE(Claim(first.get(), "/opt/parlavo/parlavo", &firstKnocks));
  QObject second;
  EXPECT_FALSE(Claim(&second, "/opt/parlavo/parlavo", &secondKnocks));
  EXPECT_TRUE(WaitFor([&] { return firstKnocks == 1; }));
  EXPECT_EQ(secondKnocks, 0);

  QObject other;
  EXPECT_TRUE(Claim(&other, "/home/user/parlavo/parlavo", &secondKnocks)) << "another folder runs side by side";

  first.reset();  // the first copy ends
  QObject third;
  EXPECT_TRUE(Claim(&third, "/opt/parlavo/parlavo", &secondKnocks));
}

TEST_F(SingleInstanceTest, ASocketLeftByAKilledCopyDoesNotStopTheNextStart) {
  int knocks = 0;
  {
    QObject killed;
    ASSERT_TRUE(Claim(&killed, "/opt/parlavo/parlavo", &knocks));
  }
  // What a killed copy leaves: its socket file, without anyone listening.
  QDir runtime(runtime_.path());
  for (const QString& name : runtime.entryList(QDir::Files | QDir::System)) {
    if (name.endsWith(".socket")) FAIL() << "a copy that ended normally removes its socket";
  }
  // Takes the first lock file's name and swaps its suffix, so X.lock gives X.socket, then creates
  // that file empty, as a killed copy would leave it.
  QFile stale(runtime.filePath(runtime.entryList({"*.lock"}).value(0).replace(".lock", ".socket")));
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.close();

  QObject next;
  // This claim must succeed although a file already sits at the socket path; the refused claim
  // after it proves the new copy really listens there.
  ASSERT_TRUE(Claim(&next, "/opt/parlavo/parlavo", &knocks));
  QObject later;
  EXPECT_FALSE(Claim(&later, "/opt/parlavo/parlavo", &knocks));
  EXPECT_TRUE(WaitFor([&] { return knocks == 1; })) << "the new copy listens in place of the stale socket";
}

}  // namespace
}  // namespace parlavo::ui
