// Start-up: the application object, the main window (its FormCreate runs inside), the help
// dialog, the event loop. The exit code is always 0.

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

#include "core/apptitle.h"
#include "ui/application.h"
#include "ui/mainform.h"
#include "ui/translations.h"
#include "ui/whatsnew.h"

namespace {

// Docking and staying on top need a window system that lets a window place itself: X11, which
// a Wayland session offers through XWayland. Without an X server the program runs natively on
// Wayland rather than stopping with Qt's message on a terminal nobody sees. A platform the user
// chose is left alone.
void PreferX11ThenWayland() {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

constexpr const char* kUsage =
    "Usage: Tarvola [--help | --version]\n"
    "Converts measures (angles, length, area, mass, speed) as you type, with the rule of\n"
    "three, Roman numerals, a clock and a stopwatch, in one window docked along the top of\n"
    "the screen.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Settings are kept in Tarvola.INI beside the program, or in ~/.config/Tarvola/ when that\n"
    "folder cannot be written.\n";

// --help and --version answer on the terminal and end the run before any window exists; every
// other argument is ignored, as the window reads no command line.
bool AnswerCommandLine(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::fputs(kUsage, stdout);
      return true;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("Tarvola %s\n", TARVOLA_VERSION);
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (AnswerCommandLine(argc, argv)) return std::fflush(stdout) == 0 ? 0 : 1;
  PreferX11ThenWayland();
  // The window reads no command line: Qt gets the program's name only.
  int qtArgc = argc > 0 ? 1 : 0;
  QApplication app(qtArgc, argv);
  // The window's class (WM_CLASS on X11) is the program's name whatever the executable is
  // called, so the desktop entry's StartupWMClass matches every copy; on Wayland the desktop
  // file name is the window's application id.
  QCoreApplication::setApplicationName("Tarvola");
  QGuiApplication::setDesktopFileName(TARVOLA_APP_ID);
  // Before any window exists, so every dialog and menu of Qt's speaks the user's language.
  tarvola::InstallQtTranslations(QLocale::system());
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
