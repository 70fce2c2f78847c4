// The start-up baseline: a bare Qt 6 Widgets window with the program's nine tabs and about the
// same number and kinds of fields, lists and labels at about the same places, and nothing else:
// no fonts of its own, no unit items, no settings, no handlers. Whatever the program spends
// beyond this form at start-up is its own work.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QWidget>
#include <vector>

namespace {

enum class Kind { Edit, List, Label };

struct Control {
  Kind kind;
  int left, top, width, height;
  const char* text;  // UTF-8; labels only
};

struct Page {
  const char* caption;  // UTF-8
  std::vector<Control> controls;
};

// Eight lists and thirty-odd fields and labels, placed as on the program's pages.
const Page kPages[] = {
    {"Гр.м.с <->рад",
     {{Kind::Edit, 8, 2, 93, 28, ""},
      {Kind::Label, 102, -1, 10, 36, "°"},
      {Kind::Edit, 118, 2, 57, 28, ""},
      {Kind::Label, 179, -6, 6, 36, "'"},
      {Kind::Edit, 190, 2, 49, 28, ""},
      {Kind::Label, 243, -6, 11, 36, "\""},
      {Kind::Edit, 287, 2, 289, 28, ""},
      {Kind::Edit, 8, 35, 230, 28, ""},
      {Kind::Label, 242, 43, 37, 20, "рад."},
      {Kind::Edit, 287, 35, 289, 28, ""}}},
    {"Длина",
     {{Kind::Edit, 15, 5, 256, 28, ""},
      {Kind::List, 285, 5, 286, 24, ""},
      {Kind::Edit, 15, 38, 256, 28, ""},
      {Kind::List, 285, 38, 286, 24, ""}}},
    {"Площадь",
     {{Kind::Edit, 15, 5, 256, 28, ""},
      {Kind::List, 285, 5, 286, 24, ""},
      {Kind::Edit, 15, 38, 256, 28, ""},
      {Kind::List, 285, 38, 286, 24, ""}}},
    {"Масса",
     {{Kind::Edit, 15, 5, 256, 28, ""},
      {Kind::List, 285, 5, 286, 24, ""},
      {Kind::Edit, 15, 38, 256, 28, ""},
      {Kind::List, 285, 38, 286, 24, ""}}},
    {"Скорость",
     {{Kind::Edit, 12, 5, 219, 28, ""},
      {Kind::List, 240, 5, 223, 24, ""},
      {Kind::Label, 465, -5, 10, 36, "/"},
      {Kind::List, 475, 5, 96, 24, ""},
      {Kind::Edit, 12, 38, 219, 28, ""},
      {Kind::List, 240, 42, 223, 24, ""},
      {Kind::Label, 465, 30, 10, 36, "/"},
      {Kind::List, 475, 42, 96, 24, ""}}},
    {"Пропорция",
     {{Kind::Edit, 25, 1, 236, 28, ""},
      {Kind::Label, 265, 5, 43, 20, "%  --"},
      {Kind::Edit, 325, 1, 246, 28, ""},
      {Kind::Edit, 25, 33, 236, 28, ""},
      {Kind::Label, 265, 41, 43, 20, "%  --"},
      {Kind::Edit, 325, 33, 246, 28, ""}}},
    {"День",
     {{Kind::Label, 5, 5, 85, 24, "Сегодня:"},
      {Kind::Edit, 95, 5, 166, 27, ""},
      {Kind::Edit, 275, 10, 156, 51, ""},
      {Kind::Edit, 5, 35, 256, 28, ""},
      {Kind::Edit, 465, 35, 91, 26, ""}}},
    {"XVIII",
     {{Kind::Edit, 10, 5, 86, 28, ""},
      {Kind::Label, 100, 15, 45, 16, "араб. ="},
      {Kind::Edit, 155, 5, 376, 28, ""},
      {Kind::Label, 535, 15, 31, 16, "рим."},
      {Kind::Edit, 10, 40, 311, 28, ""},
      {Kind::Label, 325, 50, 107, 16, "рим. (до 10000) ="},
      {Kind::Edit, 450, 40, 81, 28, ""},
      {Kind::Label, 535, 50, 35, 16, "араб."}}},
    {"Опции", {{Kind::Label, 260, 15, 36, 16, "Окно:"}, {Kind::List, 305, 10, 191, 24, ""}}},
};

QWidget* MakeControl(const Control& c, QWidget* parent) {
  QWidget* w = nullptr;
  switch (c.kind) {
    case Kind::Edit:
      w = new QLineEdit(parent);
      break;
    case Kind::List:
      w = new QComboBox(parent);
      break;
    case Kind::Label:
      w = new QLabel(QString::fromUtf8(c.text), parent);
      break;
  }
  w->setGeometry(c.left, c.top, c.width, c.height);
  return w;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QString::fromUtf8("Bare form"));
  window.resize(801, 126);
  auto* tabs = new QTabWidget(&window);
  tabs->setGeometry(0, 0, 801, 126);
  for (const Page& page : kPages) {
    auto* sheet = new QWidget;
    for (const Control& c : page.controls) MakeControl(c, sheet);
    tabs->addTab(sheet, QString::fromUtf8(page.caption));
  }
  // The three controls that stand over every page.
  (new QPushButton(QString::fromUtf8("Округлить до:"), &window))->setGeometry(590, 30, 101, 26);
  auto* places = new QSpinBox(&window);
  places->setGeometry(700, 30, 46, 26);
  places->hide();
  (new QPushButton(QString::fromUtf8("Выход (Esc)"), &window))->setGeometry(590, 60, 156, 31);
  window.show();
  return app.exec();
}
