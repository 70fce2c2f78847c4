// Start-up: the application object, the main window (its FormCreate runs inside), the help
// dialog, the event loop. The exit code is 0, 1 when no window system could be opened (or
// --help / --version could not be written), or 2 when the command line asks for something the
// program does not know; a run ended from outside: ui/app/sessionend.h.

#include <QApplication>
#include <QByteArray>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/apptitle.h"
#include "ui/app/application.h"
#include "ui/app/commandline.h"
#include "ui/app/sessionend.h"
#include "ui/app/translations.h"
#include "ui/app/windowicon.h"
#include "ui/dialogs/whatsnew.h"
#include "ui/window/mainform.h"

namespace {

// A compositor can be reached only through a socket handed down, a socket named by its full
// path, or one in the session's runtime folder. With none of them the Wayland library would
// only print its own complaint about XDG_RUNTIME_DIR, straight to the terminal, before the
// program's one line about the missing display.
bool WaylandReachable() {
  if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) return true;
  if (qEnvironmentVariable("WAYLAND_DISPLAY").startsWith('/')) return true;
  return qEnvironmentVariable("XDG_RUNTIME_DIR").startsWith('/');
}

// Docking and staying on top need a window system that lets a window place itself: X11, which
// a Wayland session offers through XWayland. Without an X server the program runs natively on
// Wayland rather than stopping with Qt's message on a terminal nobody sees. A platform the user
// chose (QT_QPA_PLATFORM, -platform) is left alone. True when the choice is the program's.
bool PreferX11ThenWayland(const tarvola::CommandLine& commandLine) {
  if (commandLine.platformNamed || qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return false;
  qputenv("QT_QPA_PLATFORM", WaylandReachable() ? "xcb;wayland" : "xcb");
  return true;
}

// The terminal speaks the language of the user's messages, as the window does: Russian under
// Russian settings, English otherwise. Read before the application object exists.
bool RussianTerminal() {
  const QStringList languages = QLocale::system().uiLanguages();
  return !languages.isEmpty() && QLocale(languages.first()).language() == QLocale::Russian;
}

constexpr const char* kUsage =
    "Usage: Tarvola [--help | --version]\n"
    "Converts measures (angles, length, area, mass, speed) as you type, with the rule of\n"
    "three, Roman numerals, a clock and a stopwatch, in one window docked along the top of\n"
    "the screen.\n"
    "\n"
    "  -h, --help     show this text and exit\n"
    "  -v, --version  show the version and exit\n"
    "\n"
    "Qt's standard options are read by Qt, among them -platform NAME, -style NAME and\n"
    "-display HOST:SCREEN; any other argument is refused.\n"
    "\n"
    "Settings are kept in Tarvola.INI beside the program, or in ~/.config/Tarvola/ when that\n"
    "folder cannot be written.\n";

constexpr const char* kUsageRussian =
    "Запуск: Tarvola [--help | --version]\n"
    "Переводит меры (углы, длину, площадь, массу, скорость) прямо при вводе; пропорция,\n"
    "римские цифры, часы и секундомер — в одном окне вдоль верхнего края экрана.\n"
    "\n"
    "  -h, --help     показать этот текст и выйти\n"
    "  -v, --version  показать версию и выйти\n"
    "\n"
    "Стандартные параметры Qt читает сам Qt, среди них -platform ИМЯ, -style ИМЯ и\n"
    "-display ХОСТ:ЭКРАН; любой другой аргумент отвергается.\n"
    "\n"
    "Настройки хранятся в Tarvola.INI рядом с программой или в ~/.config/Tarvola/, если\n"
    "в эту папку нельзя писать.\n";

constexpr const char* kNoDisplay =
    "Tarvola: no display could be opened (neither an X server nor a Wayland compositor "
    "answered)\n";
constexpr const char* kNoDisplayRussian =
    "Tarvola: не удалось открыть дисплей (не ответили ни X-сервер, ни композитор Wayland)\n";

// The arguments after the program's name.
tarvola::CommandLine ReadArguments(int argc, char** argv) {
  return tarvola::ReadCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
}

// --help and --version answer on the terminal, and an argument the program does not know is
// told in one line, each ending the run before any window system is opened: the exit status,
// or nothing when the window is to start (Qt then reads its own options).
std::optional<int> AnswerCommandLine(const tarvola::CommandLine& line) {
  switch (line.request) {
    case tarvola::CommandLineRequest::Run:
      return std::nullopt;
    case tarvola::CommandLineRequest::Help:
      std::fputs(RussianTerminal() ? kUsageRussian : kUsage, stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    case tarvola::CommandLineRequest::Version:
      std::printf("Tarvola %s\n", TARVOLA_VERSION);
      return std::fflush(stdout) == 0 ? 0 : 1;
    case tarvola::CommandLineRequest::UnknownOption:
    case tarvola::CommandLineRequest::MissingValue:
    case tarvola::CommandLineRequest::StrayArgument:
      break;
  }
  std::fprintf(stderr, "%s\n", tarvola::MisuseLine(line, RussianTerminal()).c_str());
  return 2;
}

// Qt's messages while the application object opens a window system. Qt tells of every platform
// it could not open, so a native Wayland start would always begin with lines about the X
// display that is not there; and when none opens it aborts with advice about reinstalling.
// The messages are held until the outcome is known: dropped when the program's own choice
// fell back to Wayland, passed on unchanged otherwise; when nothing opened, one line says so
// and the program ends with status 1, after Qt's reasons only when a display was named (with
// no display at all they say nothing the line does not).
class PlatformStartMessages {
 public:
  explicit PlatformStartMessages(bool programChose) {
    const std::lock_guard<std::mutex> lock(mutex_);
    programChose_ = programChose;
    holding_ = true;
    previous_ = qInstallMessageHandler(&PlatformStartMessages::Hold);
  }
  PlatformStartMessages(const PlatformStartMessages&) = delete;
  PlatformStartMessages& operator=(const PlatformStartMessages&) = delete;
  ~PlatformStartMessages() { Release(); }

  // Called once the application object exists, on the platform it opened.
  void Opened(const QString& platformName) {
    const bool fellBack = programChose_ && platformName != QLatin1String("xcb");
    const std::vector<Held> held = Release();
    if (fellBack || previous_ == nullptr) return;
    for (const Held& message : held) {
      const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
      previous_(message.type, context, message.text);
    }
  }

 private:
  struct Held {
    QtMsgType type;
    QByteArray category;
    QString text;
  };

  // Qt's own threads (the X connection's reader) may speak while the main thread builds the
  // application object, and may still hold this handler just after it is replaced.
  static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!holding_) {
      lock.unlock();
      if (previous_ != nullptr) previous_(type, context, text);
      return;
    }
    if (type == QtFatalMsg) NoPlatform();
    held_.push_back({type, QByteArray(context.category ? context.category : "default"), text});
  }

  // A fatal message while the application object is built is Qt giving up on every platform.
  [[noreturn]] static void NoPlatform() {
    const bool displayNamed = !programChose_ || !qEnvironmentVariableIsEmpty("DISPLAY") ||
                              !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (displayNamed) {
      for (const Held& message : held_) {
        const QByteArray line = message.category == "default"
                                    ? message.text.toLocal8Bit()
                                    : message.category + ": " + message.text.toLocal8Bit();
        std::fprintf(stderr, "%s\n", line.constData());
      }
    }
    std::fputs(RussianTerminal() ? kNoDisplayRussian : kNoDisplay, stderr);
    std::fflush(stderr);
    // Qt would abort once the handler returns; nothing has been built that needs tearing down.
    std::_Exit(1);
  }

  // Gives the messages back to the handler that was there before; returns those held.
  static std::vector<Held> Release() {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!holding_) return {};
    holding_ = false;
    qInstallMessageHandler(previous_);
    return std::move(held_);
  }

  static inline std::mutex mutex_;
  static inline bool holding_ = false;
  static inline bool programChose_ = false;
  static inline QtMessageHandler previous_ = nullptr;
  static inline std::vector<Held> held_;
};

}  // namespace

int main(int argc, char** argv) {
  const tarvola::CommandLine commandLine = ReadArguments(argc, argv);
  if (const std::optional<int> status = AnswerCommandLine(commandLine)) return *status;
  PlatformStartMessages startMessages(PreferX11ThenWayland(commandLine));
  // What is left of the command line is Qt's own options, which it reads here.
  QApplication app(argc, argv);
  startMessages.Opened(QGuiApplication::platformName());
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
  // From here on a run that ends without a close (a signal, a logout, the display gone) saves.
  tarvola::SessionEnd sessionEnd(*mainForm);
  // The event loop shows the window in the state the settings restored: a minimised one as
  // its task-bar button only.
  const Qt::WindowStates state = mainForm->windowState();
  if (state & Qt::WindowMinimized) {
    // An X11 window starts iconic only when it carries the iconic hint before it is first
    // mapped, and Qt gives it that hint only when the state is set on a native window.
    mainForm->winId();
    if (QWindow* window = mainForm->windowHandle()) window->setWindowStates(state);
    mainForm->showMinimized();
  } else {
    if (state & Qt::WindowMaximized)
      mainForm->showMaximized();
    else
      mainForm->show();
    // A window manager gives a new window the keys; without one the X server leaves them to
    // whatever lies under the pointer, which is rarely the strip along the screen's edge, and
    // the user could not even press Esc. So the window asks for them itself (once mapped):
    // through the window manager where there is one, from the X server where there is none.
    mainForm->activateWindow();
  }
  // The icon's pictures are decoded once the window is on the screen, not before.
  QTimer::singleShot(0, [] { QApplication::setWindowIcon(tarvola::ProgramWindowIcon()); });
  app.exec();
  sessionEnd.Finish();
  return 0;
}
