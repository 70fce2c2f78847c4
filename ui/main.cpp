#include <QApplication>
#include <QLabel>

// Placeholder window until the main window lands.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label("Tarvola");
  label.setWindowTitle(QString::fromUtf8("Перевод величин"));
  label.show();
  app.exec();
  return 0;
}
