// Qt's own texts under a Russian locale: the catalogue installed at start-up translates the
// real colour dialog that the options page opens and the fields' context menu.

#include "ui/app/translations.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <memory>

#include "form_fixture.h"

using namespace tarvola;
using namespace tarvola::testing;

class TranslationsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    QVERIFY2(InstallQtTranslations(QLocale(QLocale::Russian, QLocale::Russia)),
             "qtbase_ru.qm not found (Debian package qt6-translations-l10n)");
  }

  void colourDialogIsRussian() {
    FormFixture fixture;
    fixture.ShowActive();
    TMainForm& form = fixture.Form();
    form.PageControl1->SetActivePage(form.TabSheet6);
    QString title;
    QStringList buttons;
    // The real dialog runs modally: read it from inside its loop, then cancel it.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      title = dialog->windowTitle();
      for (const QPushButton* button : dialog->findChildren<QPushButton*>())
        buttons << button->text();
      dialog->reject();
    });
    QTest::mouseClick(form.SpeedButtonColor, Qt::LeftButton);
    QCOMPARE(title, QString::fromUtf8("Выбор цвета"));
    QVERIFY2(buttons.contains(QString::fromUtf8("Отмена")), qPrintable(buttons.join('|')));
  }

  void fieldContextMenuIsRussian() {
    FormFixture fixture;
    const std::unique_ptr<QMenu> menu(fixture.Form().Length_is->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) texts << action->text().section('\t', 0, 0);
    QVERIFY2(texts.contains(QString::fromUtf8("&Копировать")), qPrintable(texts.join('|')));
    QVERIFY2(texts.contains(QString::fromUtf8("В&ставить")), qPrintable(texts.join('|')));
  }
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
