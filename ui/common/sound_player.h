#pragma once
// Asynchronous sound playback: a new sound replaces one still playing. The
// window plays through this interface so tests can put a recorder in its
// place.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace parlavo::ui {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Starts playing `path`; false when it cannot be started.
  virtual bool Play(const QString& path) = 0;
  // Stops the sound and lets go of its file.
  virtual void Stop() = 0;
};

// Playback through Qt Multimedia. Without an audio output it plays nothing
// and tells `reportProblem` once; later failures are not repeated.
std::unique_ptr<SoundPlayer> MakeSystemSoundPlayer(std::function<void(const QString&)> reportProblem);

}  // namespace parlavo::ui
