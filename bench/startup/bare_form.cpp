// The baseline of the start-up harness: a bare Qt 6 Widgets window of the same kind, with
// nine tabs and a few dozen line edits, and nothing else.

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QTabWidget tabs;
  tabs.setWindowTitle("Bare form");
  for (int page = 0; page < 9; ++page) {
    auto* sheet = new QWidget;
    for (int k = 0; k < 4; ++k) {
      auto* edit = new QLineEdit(sheet);
      edit->setGeometry(10 + 260 * (k % 2), 5 + 33 * (k / 2), 250, 28);
    }
    tabs.addTab(sheet, QString("Page %1").arg(page + 1));
  }
  tabs.resize(1024, 129);
  tabs.show();
  return app.exec();
}
