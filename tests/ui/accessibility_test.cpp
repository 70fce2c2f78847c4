// What a screen reader learns about the window: every field, list and button, on every page
// (the hidden ones are in the accessibility tree too), has a Russian name of its own; every
// list says which list it is; and the accessibility layer hands on the names and the
// results' texts; the tab strip is a list of page tabs that says which page shows. Read
// through Qt's accessibility interfaces, as the platform bridge reads them.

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
#include <QTimer>

#include "form_fixture.h"
#include "form_test.h"
#include "ui/accessibility/pagecontrol_accessible.h"
#include "ui/app/seams.h"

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

// The tabs' names: their captions, but for the two that read badly aloud.
const QStringList kTabNames =
    QString::fromUtf8(
        "Углы: градусы, минуты, секунды и радианы|Длина|Площадь|Масса|Скорость|Пропорция|День|"
        "Римские цифры|Опции")
        .split('|');

// What the strip told the accessibility layer, as the platform bridge would have received it.
struct StripEvent {
  QAccessible::Event type;
  int child;
  bool selectedChanged;  // a state change of the selected state
  bool operator==(const StripEvent&) const = default;
};
QObject* recordedStrip = nullptr;
QList<StripEvent> stripEvents;
void RecordStripEvent(QAccessibleEvent* event) {
  if (event->object() != recordedStrip) return;
  const bool selected = event->type() == QAccessible::StateChanged &&
                        static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().selected;
  stripEvents << StripEvent{event->type(), event->child(), selected};
}

}  // namespace

Q_DECLARE_METATYPE(StripEvent)

class AccessibilityTest : public FormTest {
  Q_OBJECT
 private:
  QAccessibleInterface* Strip() {
    return QAccessible::queryAccessibleInterface(form().PageControl1->TabStrip());
  }
  QWidget* StripWidget() { return form().PageControl1->TabStrip(); }
  // From here on the strip's news is kept in stripEvents, as the platform bridge would get it.
  void RecordStrip() {
    stripEvents.clear();
    recordedStrip = StripWidget();
    fixture_->Seams().accessibilityEvents = RecordStripEvent;
  }

 private slots:
  void cleanup() {
    // The fixture's seams go with it, the recorder among them.
    fixture_.reset();
    recordedStrip = nullptr;
  }

  void EveryControlHasANameOfItsOwn() {
    QStringList unnamed;
    QMap<QString, QStringList> owners;
    const QList<QWidget*> controls = Controls(form());
    QVERIFY(controls.size() > 50);
    for (QWidget* w : controls) {
      if (w->accessibleName().trimmed().isEmpty())
        unnamed << Describe(w);
      else
        owners[w->accessibleName()] << Describe(w);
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
    QTest::newRow("length input") << "Length_is"
                                  << "Длина: значение";
    QTest::newRow("length result") << "Length_res"
                                   << "Длина: результат";
    QTest::newRow("hidden area page") << "Square_res"
                                      << "Площадь: результат";
    QTest::newRow("proportion result") << "P_res"
                                       << "Пропорция: результат";
    QTest::newRow("roman result") << "Edit_arab_res"
                                  << "Римские: арабское число, результат";
    QTest::newRow("exit button") << "BitBtn1"
                                 << "Выход";
    QTest::newRow("hidden spin edit") << "Okrugl_do"
                                      << "Число знаков после запятой";
    QTest::newRow("tick") << "Check_top"
                          << "Опции: поверх остальных";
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
    // A list is named by its own name, its current text is its value; its description tells
    // it apart as well, and its text part carries the list's own name.
    QMap<QString, QStringList> owners;
    const QList<TComboBox*> lists = form().findChildren<TComboBox*>();
    QCOMPARE(lists.size(), 11);
    for (TComboBox* list : lists) {
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
      QVERIFY(iface);
      const QString description = iface->text(QAccessible::Description);
      QVERIFY2(!description.isEmpty(), qPrintable(list->objectName() + " has no description"));
      owners[description] << list->objectName();
      QCOMPARE(iface->text(QAccessible::Name), list->accessibleName());
      QCOMPARE(iface->text(QAccessible::Value), list->currentText());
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

  void TheTabStripListsThePagesByTheirNames() {
    fixture_->ShowActive();
    QAccessibleInterface* strip = Strip();
    QVERIFY(strip);
    QCOMPARE(strip->role(), QAccessible::PageTabList);
    QCOMPARE(strip->text(QAccessible::Name), QString::fromUtf8("Страницы"));
    QCOMPARE(strip->childCount(), 9);
    QStringList names;
    for (int i = 0; i < strip->childCount(); ++i) {
      QAccessibleInterface* tab = strip->child(i);
      QVERIFY(tab && tab->isValid());
      QCOMPARE(tab->role(), QAccessible::PageTab);
      QCOMPARE(tab->parent(), strip);
      QCOMPARE(strip->indexOfChild(tab), i);
      QCOMPARE(strip->child(i), tab);  // one interface per tab: the bus keeps its path
      // Where the tab is drawn, on the screen; a point there finds the tab.
      const TPageControl* pages = form().PageControl1;
      QCOMPARE(tab->rect(),
               QRect(pages->mapToGlobal(pages->TabRect(i).topLeft()), pages->TabRect(i).size()));
      QCOMPARE(strip->childAt(tab->rect().center().x(), tab->rect().center().y()), tab);
      QVERIFY(!tab->state().invisible);
      names << tab->text(QAccessible::Name);
    }
    QCOMPARE(names, kTabNames);
    // The tree reaches the tabs from the window.
    bool reached = false;
    for (QAccessibleInterface* up = strip; up; up = up->parent())
      reached = reached || up->object() == &form();
    QVERIFY(reached);
  }

  void TheSelectedTabFollowsThePage_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("expected");
    QTest::newRow("set from code") << QStringList{"code 2"} << 2;
    QTest::newRow("click on the fifth tab") << QStringList{"click 4"} << 4;
    QTest::newRow("press action of the eighth tab") << QStringList{"press 7"} << 7;
    QTest::newRow("press action of the active tab") << QStringList{"press 0"} << 0;
    QTest::newRow("Right from the first tab") << QStringList{"key Right"} << 1;
    QTest::newRow("End, then Left") << QStringList{"key End", "key Left"} << 7;
    QTest::newRow("Home after a click") << QStringList{"click 5", "key Home"} << 0;
    QTest::newRow("Left on the first tab stays") << QStringList{"key Left"} << 0;
    QTest::newRow("Right on the last tab stays") << QStringList{"key End", "key Right"} << 8;
  }
  void TheSelectedTabFollowsThePage() {
    QFETCH(QStringList, steps);
    QFETCH(int, expected);
    fixture_->ShowActive();
    TPageControl* pages = form().PageControl1;
    QAccessibleInterface* strip = Strip();
    StripWidget()->setFocus();
    for (const QString& step : steps) {
      const QString what = step.section(' ', 0, 0), arg = step.section(' ', 1);
      if (what == "code") {
        pages->SetActivePage(pages->Page(arg.toInt()));
      } else if (what == "click") {
        QTest::mouseClick(StripWidget(), Qt::LeftButton, {},
                          StripWidget()->mapFrom(pages, pages->TabRect(arg.toInt()).center()));
      } else if (what == "press") {
        QAccessibleActionInterface* action = strip->child(arg.toInt())->actionInterface();
        QVERIFY(action);
        QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        action->doAction(QAccessibleActionInterface::pressAction());
      } else {
        const QKeySequence key(arg);
        QTest::keyClick(QApplication::focusWidget(), key[0].key());
      }
    }
    QCOMPARE(pages->ActivePageIndex(), expected);
    QCOMPARE(QApplication::focusWidget(), StripWidget());
    for (int i = 0; i < strip->childCount(); ++i) {
      QCOMPARE(strip->child(i)->state().selected, i == expected);
      QCOMPARE(strip->child(i)->state().focused, i == expected);
    }
    QCOMPARE(strip->focusChild(), strip->child(expected));
    // Switching pages is not an edit: no handler ran, so no box came up.
    QVERIFY(fixture_->Boxes().Boxes().empty());
  }

  void NoTabIsFocusedWhileTheStripIsNot() {
    fixture_->ShowActive();
    form().BitBtn1->setFocus();
    form().PageControl1->SetActivePage(form().TabSheet2);
    QAccessibleInterface* tab = Strip()->child(1);
    QVERIFY(tab->state().selected);
    QVERIFY(!tab->state().focused);
    QVERIFY(!Strip()->focusChild());
  }

  void TheReaderHearsTheNewTab_data() {
    QTest::addColumn<bool>("stripFocused");
    QTest::addColumn<QList<StripEvent>>("expected");
    const auto focus = [](int tab) { return StripEvent{QAccessible::Focus, tab, false}; };
    const auto selected = [](int tab) { return StripEvent{QAccessible::StateChanged, tab, true}; };
    const auto removed = [](int tab) {
      return StripEvent{QAccessible::SelectionRemove, tab, false};
    };
    const auto selection = [](int tab) { return StripEvent{QAccessible::Selection, tab, false}; };
    QTest::newRow("with the focus on the strip")
        << true << QList<StripEvent>{focus(1), selected(0), selected(1), removed(0), selection(1)};
    QTest::newRow("with the focus elsewhere")
        << false << QList<StripEvent>{selected(0), selected(1), removed(0), selection(1)};
  }
  void TheReaderHearsTheNewTab() {
    QFETCH(bool, stripFocused);
    QFETCH(QList<StripEvent>, expected);
    fixture_->ShowActive();
    (stripFocused ? StripWidget() : static_cast<QWidget*>(form().BitBtn1))->setFocus();
    QCoreApplication::processEvents();
    RecordStrip();
    form().PageControl1->SetActivePage(form().TabSheet2);
    QCOMPARE(stripEvents, expected);
  }

  void TheFocusLandsOnTheActiveTab() {
    // Tab from the exit button reaches the strip. The layer tells of the strip's own focus as
    // the focus moves; the active tab's focus follows once that is done, so the reader ends
    // on the tab and announces it.
    fixture_->ShowActive();
    form().PageControl1->SetActivePage(form().TabSheet9);
    form().BitBtn1->setFocus();
    RecordStrip();
    QTest::keyClick(form().BitBtn1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), StripWidget());
    QVERIFY(stripEvents.isEmpty());
    QTRY_COMPARE(stripEvents, (QList<StripEvent>{{QAccessible::Focus, 2, false}}));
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
