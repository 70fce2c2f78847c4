#pragma once
// Qt's own texts in the user's language: the colour dialog's title and buttons, the fields'
// context menu (Undo, Copy, Paste, Select All), the standard buttons. The program's own texts
// are Russian whatever the locale; Qt's follow the user's locale, as every other program on
// the desktop does.
//
//   InstallQtTranslations(QLocale::system());   // before any window exists
//   // under ru_RU: QColorDialog's title "Выбор цвета", QLineEdit's menu "&Копировать"
//
// The catalogue is Qt's qtbase_<lang>.qm from Qt's translations folder (Debian's package
// qt6-translations-l10n); with none for the language the texts stay English.

class QLocale;

namespace tarvola {

// Loads the catalogue for the locale's languages and installs it on the application; true
// when one was found. The translator lives as long as the application object.
bool InstallQtTranslations(const QLocale& locale);

}  // namespace tarvola
