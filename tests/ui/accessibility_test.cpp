// What a screen reader learns about the window: every field, list and button, on every page
// (the hidden ones are in the accessibility tree too), has a Russian name of its own; every
// list says which list it is; and the accessibility layer hands on the names and the
// results' texts. Read through Qt's accessibility interfaces, as the platform bridge reads them.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QSet>
#include <QSpinBox>
#include <QTest>

#include "form_fixture.h"

using namespace tarvola;
using namespace tarvola::testing;

namespace {

// The fields, lists and buttons a user can reach. A spin box's own editor is left out: the
// spin box speaks for it and the accessibility layer does not show it apart.
QList<QWidget*> Controls(QWidget& window) {
  QList<QWidget*> controls;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    const bool field = qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractSpinBox*>(w->parent());
    if (field || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w) ||
        qobject_cast<QSpinBox*>(w))
      controls << w;
  }
  return controls;
}

QString Describe(const QWidget* w) {
  QString name = w->objectName();
  if (name.isEmpty() && w->parentWidget())
    name = w->parentWidget()->objectName() + "'s " + w->metaObject()->className();
  return name;
}

void CollectTree(QAccessibleInterface* node, QSet<QObject*>& seen) {
  if (!node) return;
  seen.insert(node->object());
  for (int i = 0; i < node->childCount(); ++i) CollectTree(node->child(i), seen);
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT
 private:
  std::unique_ptr<FormFixture> fixture_;
  TMainForm& form() { return fixture_->Form(); }

 private slots:
  void init() { fixture_ = std::make_unique<FormFixture>(); }
  void cleanup() { fixture_.reset(); }

  void EveryControlHasANameOfItsOwn() {
    QStringList unnamed;
    QMap<QString, QStringList> owners;
    const QList<QWidget*> controls = Controls(form());
    QVERIFY(controls.size() > 50);
    for (QWidget* w : controls) {
      if (w->accessibleName().trimmed().isEmpty()) unnamed << Describe(w);
      else owners[w->accessibleName()] << Describe(w);
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable("no accessible name: " + unnamed.join(", ")));
    QStringList shared;
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
      if (it.value().size() > 1) shared << "\"" + it.key() + "\": " + it.value().join(", ");
    QVERIFY2(shared.isEmpty(), qPrintable("shared names: " + shared.join("; ")));
  }

  void TheNamesAreTheOnesReadBesideTheFields_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("length input") << "Length_is" << "Длина: значение";
    QTest::newRow("length result") << "Length_res" << "Длина: результат";
    QTest::newRow("hidden area page") << "Square_res" << "Площадь: результат";
    QTest::newRow("proportion result") << "P_res" << "Пропорция: результат";
    QTest::newRow("roman result") << "Edit_arab_res" << "Римские: арабское число, результат";
    QTest::newRow("exit button") << "BitBtn1" << "Выход";
    QTest::newRow("hidden spin edit") << "Okrugl_do" << "Число знаков после запятой";
    QTest::newRow("tick") << "Check_top" << "Опции: поверх остальных";
  }
  void TheNamesAreTheOnesReadBesideTheFields() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    auto* w = form().findChild<QWidget*>(control);
    QVERIFY(w);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
  }

  void EveryControlIsInTheAccessibilityTree() {
    // Hidden pages included: a screen reader may look at any page before it shows.
    QSet<QObject*> seen;
    CollectTree(QAccessible::queryAccessibleInterface(&form()), seen);
    QStringList missing;
    for (QWidget* w : Controls(form()))
      if (!seen.contains(w)) missing << Describe(w);
    QVERIFY2(missing.isEmpty(), qPrintable("not in the tree: " + missing.join(", ")));
  }

  void ListsSayWhichListTheyAre() {
    // The layer names a list by its current text on Linux (two lists both reading "м."), so
    // its description tells them apart, and its text part carries the list's own name.
    QMap<QString, QStringList> owners;
    const QList<TComboBox*> lists = form().findChildren<TComboBox*>();
    QCOMPARE(lists.size(), 11);
    for (TComboBox* list : lists) {
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
      QVERIFY(iface);
      const QString description = iface->text(QAccessible::Description);
      QVERIFY2(!description.isEmpty(), qPrintable(list->objectName() + " has no description"));
      owners[description] << list->objectName();
#ifdef Q_OS_UNIX
      // The accessible name stands in only while the list has no text at all.
      const QString shown = list->currentText();
      QCOMPARE(iface->text(QAccessible::Name), shown.isEmpty() ? list->accessibleName() : shown);
#endif
      QAccessibleInterface* text = QAccessible::queryAccessibleInterface(list->lineEdit());
      QVERIFY(text);
      QVERIFY(text->text(QAccessible::Name).startsWith(list->accessibleName()));
    }
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
      QVERIFY2(it.value().size() == 1, qPrintable("shared description: " + it.value().join(", ")));
  }

  void TheWindowListIsLabelledByItsLabel() {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form().ComboBoxWstate);
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(form().LabelTr_1);
    bool labelled = false;
    for (const auto& relation : list->relations(QAccessible::Label))
      labelled = labelled || relation.first == label;
    QVERIFY2(labelled, "\"Окно:\" does not label the window list");
  }

  void AResultIsReadThroughTheLayer() {
    // What a screen reader announces after the user typed: the result field's own text.
    form().PageControl1->SetActivePage(form().TabSheet2);
    FormFixture::Pick(form().Length_Box1, 4);  // км.
    QTest::keyClicks(form().Length_is, "5");
    QAccessibleInterface* result = QAccessible::queryAccessibleInterface(form().Length_res);
    QVERIFY(result && result->textInterface());
    QCOMPARE(result->textInterface()->text(0, result->textInterface()->characterCount()),
             QString("5000"));
    QVERIFY(result->state().readOnly);
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
