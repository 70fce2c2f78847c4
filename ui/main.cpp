// Start-up: the application object, the main window (its FormCreate runs inside), the help
// dialog, the event loop. The exit code is always 0.

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QTimer>
#include <QWindow>
#include <exception>
#include <memory>

#include "core/apptitle.h"
#include "ui/application.h"
#include "ui/mainform.h"
#include "ui/whatsnew.h"

namespace {

// A window may place itself and stay on top only under X11, so a Wayland session runs the
// program through XWayland, unless the user chose a platform.
void PreferXWayland() {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
  const bool wayland =
      qgetenv("XDG_SESSION_TYPE") == "wayland" || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
  if (wayland && qEnvironmentVariableIsSet("DISPLAY")) qputenv("QT_QPA_PLATFORM", "xcb");
}

}  // namespace

int main(int argc, char** argv) {
  PreferXWayland();
  // The program reads no command line: Qt gets the program's name only.
  int qtArgc = argc > 0 ? 1 : 0;
  QApplication app(qtArgc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral(TARVOLA_APP_ID));
  const QString fileName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  tarvola::TApplication application(tarvola::ApplicationTitleFor(fileName.toStdString()));

  std::unique_ptr<tarvola::TMainForm> mainForm;
  std::unique_ptr<tarvola::TWhats_new> whatsNew;
  try {
    mainForm = std::make_unique<tarvola::TMainForm>();
    whatsNew = std::make_unique<tarvola::TWhats_new>(mainForm.get());
  } catch (const std::exception& error) {
    // An error while the windows are built reaches here: shown in the same box, and the
    // program ends without showing its window.
    whatsNew.reset();
    mainForm.reset();
    tarvola::MainForm = nullptr;
    application.HandleException(error);
    return 0;
  }
  // The event loop shows the window in the state the settings restored: a minimised one as
  // its task-bar button only.
  const Qt::WindowStates state = mainForm->windowState();
  if (state & Qt::WindowMinimized) {
    // An X11 window starts iconic only when it carries the iconic hint before it is first
    // mapped, and Qt gives it that hint only when the state is set on a native window.
    mainForm->winId();
    if (QWindow* window = mainForm->windowHandle()) window->setWindowStates(state);
    mainForm->showMinimized();
  } else if (state & Qt::WindowMaximized)
    mainForm->showMaximized();
  else
    mainForm->show();
  // The icon's pictures are decoded once the window is on the screen, not before. The window
  // manager draws it small (title bar, task list, window switcher): the larger pictures come
  // from the desktop entry's icon theme, and sending them all with the window would only cost
  // start-up time and the X server's memory.
  QTimer::singleShot(0, [] {
    QIcon icon;
    for (const int size : {16, 32, 48})
      icon.addFile(QString(":/icons/tarvola-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
  });
  app.exec();
  return 0;
}
