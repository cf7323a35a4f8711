/*
 * Maps a Windows language identifier through ResolveLanguage to a compiled translation resource
 * and installs that translation on the application.
 */
#include "setup/wizard/translation.h"

#include <QCoreApplication>
#include <QTranslator>

#include "setup/core/run_options.h"

namespace parlavo::setup {

QString TranslationResource(int languageId) {
  return QStringLiteral(":/i18n/setup_%1.qm").arg(QString::fromLatin1(ResolveLanguage(languageId).code));
}

bool LoadTranslation(QCoreApplication& app, int languageId) {
  auto* translator = new QTranslator(&app);
  // The translator is parented to the app. It is deleted when loading fails, so only a loaded
  // translator stays behind.
  if (!translator->load(TranslationResource(languageId))) {
    delete translator;
    return false;
  }
  return app.installTranslator(translator);
}

}  // namespace parlavo::setup
