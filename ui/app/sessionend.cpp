#include "ui/app/sessionend.h"

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QWindow>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "core/errors.h"
#include "settings/window_settings.h"
#include "ui/window/formsettings.h"
#include "ui/window/mainform.h"

namespace tarvola {
namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The X protocol's DestroyNotify event as the window system hands it over: the type byte (its
// top bit marks an event another client sent), then the window that was destroyed at byte 8.
constexpr std::uint8_t kDestroyNotify = 17;

std::uint32_t DestroyedWindow(const void* message) {
  const auto* bytes = static_cast<const unsigned char*>(message);
  if ((bytes[0] & 0x7f) != kDestroyNotify) return 0;
  std::uint32_t window = 0;
  std::memcpy(&window, bytes + 8, sizeof window);
  return window;
}

}  // namespace

SessionEnd::SessionEnd(TMainForm& form) : form_(form), kept_(new KeptSettings(form)) {
  current_ = this;
  form_.installEventFilter(this);

  // A signal only says that it came; the save runs on the window's thread, where every other
  // save runs, and a second signal meanwhile is one more byte waiting in the pipe.
  if (signalPipe_[0] < 0 && ::pipe2(signalPipe_, O_CLOEXEC | O_NONBLOCK) != 0)
    signalPipe_[0] = signalPipe_[1] = -1;
  if (signalPipe_[0] >= 0) {
    signalNotifier_ = new QSocketNotifier(signalPipe_[0], QSocketNotifier::Read, this);
    connect(signalNotifier_, &QSocketNotifier::activated, this, [this] { SignalArrived(); });
    struct sigaction action{};
    action.sa_handler = &SessionEnd::SignalHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // the file calls of a save in progress go on undisturbed
    for (const int signalNumber : kEndingSignals) {
      // A signal ignored from the start stays ignored: nohup's hang-up, the interrupt of a
      // shell's background job.
      struct sigaction before{};
      if (sigaction(signalNumber, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
      sigaction(signalNumber, &action, nullptr);
    }
  }

  // A session manager asks for the data (a global save) or the state (a local one, as xsm's
  // own logout does), or both, at a checkpoint and at a logout alike; either is a save of the
  // settings. Told to end, Qt closes the window, which saves as any close; should the event
  // loop end without a close, Finish saves.
  connect(qApp, &QGuiApplication::commitDataRequest, this,
          [this](QSessionManager& manager) { SaveRequested(manager); });
  connect(qApp, &QGuiApplication::saveStateRequest, this,
          [this](QSessionManager& manager) { SaveRequested(manager); });
  if (QGuiApplication::platformName() == QLatin1String("xcb"))
    QCoreApplication::instance()->installNativeEventFilter(this);

  // The window system's connection, once broken, ends the program with exit(1) from inside the
  // event loop: what exit() runs is the last moment to save, with every window still there but
  // none with a display to ask.
  if (!exitHookInstalled_) {
    exitHookInstalled_ = true;
    std::atexit(&SessionEnd::AtExit);
  }
}

SessionEnd::~SessionEnd() {
  if (current_ == this) current_ = nullptr;
  QCoreApplication::instance()->removeNativeEventFilter(this);
}

void SessionEnd::SignalHandler(int signalNumber) {
  const int savedErrno = errno;
  const auto byte = static_cast<unsigned char>(signalNumber);
  [[maybe_unused]] const ssize_t written = ::write(signalPipe_[1], &byte, 1);
  errno = savedErrno;
}

void SessionEnd::SignalArrived() {
  unsigned char byte = 0;
  if (::read(signalPipe_[0], &byte, 1) != 1) return;
  // The window is on its display still: what it shows now is what a close would write.
  if (!closed_ && !saved_) kept_->Refresh();
  SaveOnce();
  EndBySignal(byte);
}

void SessionEnd::EndBySignal(int signalNumber) {
  // Ended by the signal itself, as without the save: a shell's loop stops at Ctrl+C, and a
  // service manager sees the end it asked for.
  std::fflush(stderr);
  std::signal(signalNumber, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signalNumber);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  std::raise(signalNumber);
  std::_Exit(128 + signalNumber);
}

void SessionEnd::SaveRequested(QSessionManager&) {
  if (closed_) return;
  kept_->Refresh();
  Save();
}

bool SessionEnd::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t" || message == nullptr) return false;
  const std::uint32_t destroyed = DestroyedWindow(message);
  if (destroyed == 0 || closed_ || saved_) return false;
  // Qt destroys the native window itself to make a new one for a new style (the widget's own
  // id then still names the old one): the window is lost only when the native window Qt holds
  // now is the one destroyed. Its frame can no longer be read; the kept settings stand.
  const QWindow* window = form_.windowHandle();
  if (window == nullptr || window->handle() == nullptr || window->winId() != destroyed)
    return false;
  // Another program destroyed it, and a program without its window has nothing left to do.
  SaveOnce();
  QCoreApplication::quit();
  return false;
}

bool SessionEnd::eventFilter(QObject* watched, QEvent* event) {
  // The close's own handler saves, and shows its box when the save fails.
  if (watched == &form_ && event->type() == QEvent::Close) closed_ = true;
  return false;
}

void SessionEnd::Finish() {
  for (const int signalNumber : kEndingSignals) {
    struct sigaction now{};
    if (sigaction(signalNumber, nullptr, &now) == 0 && now.sa_handler == &SignalHandler)
      std::signal(signalNumber, SIG_DFL);
  }
  if (!closed_ && !saved_) kept_->Refresh();
  SaveOnce();
  unsigned char byte = 0;
  if (signalPipe_[0] >= 0 && ::read(signalPipe_[0], &byte, 1) == 1) EndBySignal(byte);
}

void SessionEnd::AtExit() {
  if (current_ != nullptr) current_->SaveOnce();
}

void SessionEnd::SaveOnce() {
  if (closed_ || saved_) return;
  saved_ = true;
  Save();
}

void SessionEnd::Save() {
  // No event loop is left to take an error to the error report, and no display may be left to
  // show it on: the message goes to the error output, and the program ends all the same.
  try {
    WriteWindowSettings(SettingsFileForSaving(), kept_->Value());
  } catch (const Exception& error) {
    std::fprintf(stderr, "Tarvola: %s\n", error.Message().c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Tarvola: %s\n", error.what());
  }
}

}  // namespace tarvola
