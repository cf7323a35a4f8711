// The catalogue against the code: every text id the window code uses has a
// finished translation in each of the eleven languages, and no translation
// loses or changes a placeholder, the accelerator marker or the key text
// after the tab that the English text carries.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include "ui/common/language.h"

namespace parlavo::ui {
namespace {

struct Message {
  QString source;
  QString translation;
  bool finished = true;
};
using Catalogue = QMap<QString, Message>;

// The source tree: PARLAVO_SOURCE as CTest sets it, else the one this test was built from.
QString SourceDir() {
  const QByteArray dir = qgetenv("PARLAVO_SOURCE");
  return dir.isEmpty() ? QStringLiteral(PARLAVO_SOURCE_DIR) : QString::fromLocal8Bit(dir);
}

QString CataloguePath(int lcid) {
  return SourceDir() + "/ui/res/translations/parlavo_" + CatalogueSuffix(lcid) + ".ts";
}

Catalogue ReadCatalogue(const QString& path) {
  Catalogue catalogue;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return catalogue;
  QXmlStreamReader xml(&file);
  QString id;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("message")) {
      id = xml.attributes().value("id").toString();
      // lrelease keeps one of two messages with the same id and drops the other.
      EXPECT_FALSE(catalogue.contains(id)) << "id " << id.toStdString() << " twice in " << path.toStdString();
    } else if (xml.name() == QLatin1String("source")) {
      catalogue[id].source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      const auto type = xml.attributes().value("type");
      catalogue[id].finished = type.isEmpty();
      catalogue[id].translation = xml.readElementText();
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return catalogue;
}

// The ids named in the window code: qtTrId("...") and QT_TRID_NOOP("...").
QSet<QString> IdsUsedInCode() {
  QSet<QString> ids;
  const QRegularExpression use(R"((?:qtTrId|QT_TRID_NOOP)\(\s*"([^"]+)\")");
  QDirIterator files(SourceDir() + "/ui", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    QFile file(files.next());
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QString text = QString::fromUtf8(file.readAll());
    for (auto match = use.globalMatch(text); match.hasNext();) ids.insert(match.next().captured(1));
  }
  return ids;
}

// What a translation must keep of its English text: the placeholders in
// order, whether it has an accelerator marker, and whether a key text follows a tab.
struct Shape {
  QStringList placeholders;
  bool accelerator;
  bool keyText;
  bool operator==(const Shape&) const = default;
};

Shape ShapeOf(const QString& text) {
  Shape shape;
  const QRegularExpression placeholder(R"(%(?:\d+|[sdiuxXcf]|L\d+))");
  for (auto m = placeholder.globalMatch(text); m.hasNext();) shape.placeholders.append(m.next().captured());
  QString withoutDoubles = text;
  withoutDoubles.remove(QLatin1String("&&"));
  shape.accelerator = withoutDoubles.count(QLatin1Char('&')) == 1;
  shape.keyText = text.contains(QLatin1Char('\t'));
  return shape;
}

std::string Describe(const Shape& s) {
  return "placeholders [" + s.placeholders.join(' ').toStdString() + "] accelerator " + (s.accelerator ? "yes" : "no") +
         ", key text " + (s.keyText ? "yes" : "no");
}

class TranslationsTest : public testing::Test {
 protected:
  void TearDown() override { InstallTranslations(*qApp, kLangEnglish); }
};

TEST_F(TranslationsTest, EveryIdOfTheCodeIsTranslatedInEveryLanguage) {
  const QSet<QString> used = IdsUsedInCode();
  ASSERT_GT(used.size(), 50) << "the scan of the window code found too few ids";
  for (int lcid : kLanguages) {
    const Catalogue catalogue = ReadCatalogue(CataloguePath(lcid));
    ASSERT_FALSE(catalogue.isEmpty()) << CataloguePath(lcid).toStdString();
    InstallTranslations(*qApp, lcid);
    for (const QString& id : used) {
      const auto entry = catalogue.constFind(id);
      if (entry == catalogue.constEnd() || entry->translation.isEmpty() || !entry->finished) {
        ADD_FAILURE() << "no translation of " << id.toStdString() << " in " << CataloguePath(lcid).toStdString();
        continue;
      }
      // The compiled catalogue answers with the same text.
      EXPECT_EQ(qtTrId(id.toUtf8().constData()), entry->translation) << id.toStdString() << " in " << lcid;
    }
  }
}

TEST_F(TranslationsTest, TranslationsKeepPlaceholdersAcceleratorsAndKeyTexts) {
  const Catalogue english = ReadCatalogue(CataloguePath(kLangEnglish));
  for (int lcid : kLanguages) {
    const Catalogue catalogue = ReadCatalogue(CataloguePath(lcid));
    EXPECT_EQ(catalogue.keys(), english.keys()) << "ids of " << CataloguePath(lcid).toStdString();
    for (auto entry = catalogue.constBegin(); entry != catalogue.constEnd(); ++entry) {
      const auto source = english.constFind(entry.key());
      if (source == english.constEnd()) continue;
      EXPECT_EQ(entry->source, source->translation) << entry.key().toStdString() << " in " << lcid;
      const Shape want = ShapeOf(source->translation);
      const Shape got = ShapeOf(entry->translation);
      EXPECT_TRUE(got == want) << entry.key().toStdString() << " in " << lcid << ": " << Describe(got) << ", English "
                               << Describe(want);
    }
  }
}

}  // namespace
}  // namespace parlavo::ui
