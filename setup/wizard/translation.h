#pragma once
// The wizard's texts in the language of a Windows language identifier.

#include <QString>

class QCoreApplication;

namespace parlavo::setup {

// Installs the translation for the language (exact, else the same primary
// language, else English); false when none could be loaded.
bool LoadTranslation(QCoreApplication& app, int languageId);

// The resource of a language's compiled texts, e.g. ":/i18n/setup_de.qm".
QString TranslationResource(int languageId);

}  // namespace parlavo::setup
