#pragma once
// The ends of a run that come without the window being closed, each saving the window's
// settings as a close does (the same file, the same keys) before the program ends:
//
//   kill -TERM / -HUP / -INT      saved, then the program ends by that same signal, so that
//                                 whoever started it sees it end as asked (exit status 143,
//                                 129, 130 in a shell); a second signal while the save runs
//                                 waits for it. A signal ignored at the start (nohup) stays so
//   the X server gone             saved from the settings kept while the window still had a
//                                 display (KeptSettings, ui/window/formsettings.h); status 1,
//                                 as the window system's broken connection ends it
//   a session manager's save      saved, a checkpoint as a logout; at the logout's end Qt
//                                 closes the window (its close saves), status 0
//   the window destroyed by       saved from the kept settings, then the program ends (0)
//   another program
//
// A save at such an end shows no box: nobody may be there to answer one, nor a display to show
// it on. Its failure ("Unable to write to /opt/t/Tarvola.INI") is told on the error output.
//
//   SessionEnd sessionEnd(*mainForm);   // once the window is made, before the event loop
//   app.exec();
//   sessionEnd.Finish();                // saves if the loop ended without a close

#include <QAbstractNativeEventFilter>
#include <QObject>

class QSessionManager;
class QSocketNotifier;

namespace tarvola {

class KeptSettings;
class TMainForm;

class SessionEnd : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit SessionEnd(TMainForm& form);
  ~SessionEnd() override;
  SessionEnd(const SessionEnd&) = delete;
  SessionEnd& operator=(const SessionEnd&) = delete;

  // After the event loop: saves when the loop ended without a close, and ends the program by
  // the signal that arrived meanwhile, if one did.
  void Finish();

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Writes the kept settings unless a close or another end has saved them already.
  void SaveOnce();
  void Save();
  void SignalArrived();
  void SaveRequested(QSessionManager& manager);
  [[noreturn]] static void EndBySignal(int signalNumber);
  static void SignalHandler(int signalNumber);
  static void AtExit();

  TMainForm& form_;
  KeptSettings* kept_;
  QSocketNotifier* signalNotifier_ = nullptr;
  bool closed_ = false;  // the window's own close ran, and with it the save
  bool saved_ = false;   // an end of the run saved

  static inline SessionEnd* current_ = nullptr;
  static inline int signalPipe_[2] = {-1, -1};
  static inline bool exitHookInstalled_ = false;
};

}  // namespace tarvola
