#include "ui/appearance/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>
#include <array>
#include <cstring>

namespace tarvola {
namespace {

struct Substitute {
  const char* designed;
  QStringList installed;  // nearest first
};

const std::array<Substitute, 5>& Substitutes() {
  static const QStringList sans{"Liberation Sans", "Arimo", "DejaVu Sans"};
  static const std::array<Substitute, 5> table{{
      {"MS Sans Serif", sans},
      {"Small Fonts", sans},
      {"Arial", sans},
      {"MS Serif", {"Liberation Serif", "Tinos", "DejaVu Serif"}},
      {"OCR A Extended", {"Liberation Mono", "Cousine", "DejaVu Sans Mono"}},
  }};
  return table;
}

QString FirstInstalled(const Substitute& substitute) {
  // One list of the installed families serves every face; QFontDatabase::hasFamily would ask
  // fontconfig to substitute each name again.
  const QStringList families = QFontDatabase::families();
  // The table's order decides, not the database's: with only Arimo and DejaVu Sans installed,
  // Arial gives Arimo.
  for (const QString& family : substitute.installed)
    if (families.contains(family, Qt::CaseInsensitive)) return family;
  return QString::fromLatin1(substitute.designed);
}

}  // namespace

void InstallFontSubstitutes() {
  for (const Substitute& substitute : Substitutes())
    QFont::insertSubstitutions(QString::fromLatin1(substitute.designed), substitute.installed);
}

QString InstalledFamily(const char* designed) {
  // There is no lock, so calls must come from one thread; a family installed after a face's first
  // lookup goes unnoticed.
  static QHash<QString, QString> resolved;
  const QString name = QString::fromLatin1(designed);
  const auto it = resolved.constFind(name);
  if (it != resolved.constEnd()) return *it;
  QString family = name;
  // The match is case-sensitive: "arial" finds no row, keeps its own name and is remembered as
  // that.
  for (const Substitute& substitute : Substitutes())
    if (std::strcmp(substitute.designed, designed) == 0) family = FirstInstalled(substitute);
  resolved.insert(name, family);
  return family;
}

}  // namespace tarvola
