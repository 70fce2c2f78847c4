/*
 * Loads Qt's own catalogue through a translator and reports whether it was installed.
 */
#include "ui/app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tarvola {

bool InstallQtTranslations(const QLocale& locale) {
  // The application object must exist by now, since as parent it deletes the translator.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(locale, "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace tarvola
