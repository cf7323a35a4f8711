#include "ui/common/sound_player.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace parlavo::ui {
namespace {

// WAV files through QSoundEffect, which plays straight to the audio output
// without a media pipeline. The effect is made at the first sound, so a
// program that never plays one never opens the sound system.
class SystemSoundPlayer : public SoundPlayer {
 public:
  explicit SystemSoundPlayer(std::function<void(const QString&)> reportProblem)
      : reportProblem_(std::move(reportProblem)) {}

  bool Play(const QString& path) override {
    if (QMediaDevices::audioOutputs().isEmpty()) {
      //% "No sound device: Parlavo plays no sound."
      Report(qtTrId("x_no_sound_device"));
      return false;
    }
    if (!effect_) MakeEffect();
    effect_->stop();
    effect_->setSource(QUrl::fromLocalFile(path));
    effect_->play();
    return effect_->status() != QSoundEffect::Error;
  }

  void Stop() override {
    if (!effect_) return;
    effect_->stop();
    effect_->setSource({});
  }

 private:
  void MakeEffect() {
    effect_ = std::make_unique<QSoundEffect>();
    QObject::connect(effect_.get(), &QSoundEffect::statusChanged, effect_.get(), [this] {
      //% "The sound %s cannot be played."
      if (effect_->status() == QSoundEffect::Error)
        Report(qtTrId("x_sound_failed").replace(QStringLiteral("%s"), effect_->source().toLocalFile()));
    });
  }

  void Report(const QString& text) {
    if (reported_) return;
    reported_ = true;
    reportProblem_(text);
  }

  std::function<void(const QString&)> reportProblem_;
  std::unique_ptr<QSoundEffect> effect_;
  bool reported_ = false;
};

}  // namespace

std::unique_ptr<SoundPlayer> MakeSystemSoundPlayer(std::function<void(const QString&)> reportProblem) {
  return std::make_unique<SystemSoundPlayer>(std::move(reportProblem));
}

}  // namespace parlavo::ui
