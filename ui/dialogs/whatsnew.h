#pragma once
// The help dialog "Справка": an about page, the version notes ("Что нового?") and notes on
// entering numbers with examples ("Примечания"). It is made once at start-up, after the main
// window and parented to it (so a main window that stays on top never hides it), and it is
// only hidden between showings: each showing reopens on the page it was closed on, with the
// texts scrolled where they were.
//
// Start-up makes the window only: its controls, texts, picture and fonts cost over half of
// what the main window costs to make, so they are built when it is first shown (or by
// EnsureBuilt); until then every control member below is null.
//
//   TWhats_new dialog(MainForm);   // Whats_new == &dialog, objectName "Whats_new"
//   dialog.RichEdit1 == nullptr;   // not shown yet
//   dialog.exec();                 // modal; OK (or Enter) closes it: it asks for no
//                                  // title-bar buttons and Esc does nothing; a window
//                                  // manager's close request (a close button it draws
//                                  // anyway, Alt+F4) acts as OK
//   dialog.RichEdit1->toPlainText().split('\n')[0] == "v 1.00"
//
// Controls carry their layout names as objectNames (BitBtn1, PageControl1, TabSheet1..3,
// RichEdit1, RichEdit2, Image1, Label1..Label8). The layout is designed at 120 pixels per
// inch and scaled to the screen's density; the frame, title bar included, is 569 x 377
// design pixels, centred on the desktop.

#include <QDialog>
#include <QMargins>

#include "ui/appearance/design.h"
#include "ui/window/windowframe.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tarvola {

class TPageControl;
class TTabSheet;

class TWhats_new : public QDialog {
  Q_OBJECT
 public:
  explicit TWhats_new(QWidget* owner = nullptr);
  ~TWhats_new() override;

  // The controls, in their layout's order.
  QPushButton* BitBtn1 = nullptr;
  TPageControl* PageControl1 = nullptr;
  TTabSheet* TabSheet1 = nullptr;
  TTabSheet* TabSheet2 = nullptr;
  QPlainTextEdit* RichEdit1 = nullptr;
  TTabSheet* TabSheet3 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QPlainTextEdit* RichEdit2 = nullptr;

  // OK: closes the dialog, which ends its modal showing.
  void BitBtn1Click(QObject* Sender);

  // Builds the controls unless they are built: the first showing calls it, and so may
  // anyone who needs them before. The same controls serve every later showing.
  void EnsureBuilt();
  void setVisible(bool visible) override;

  double LayoutScale() const { return design_.Factor(); }

 protected:
  bool event(QEvent* event) override;
  bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int Scaled(int designPixels) const { return design_.Scaled(designPixels); }
  QFont DesignFont(const char* face, int pixels, bool bold = false, bool italic = false) const {
    return design_.Font(face, pixels, bold, italic);
  }
  QLabel* MakeLabel(QWidget* page, const char* name, int left, int top, const QString& text,
                    const QFont& font);
  QPlainTextEdit* MakeText(TTabSheet* page, const char* name, const char* resource,
                           const char* accessibleName);
  void BuildControls();
  void BuildAboutPage();
  QMargins FrameMargins() const;
  void PlaceOnDesktop();
  // Places the dialog again while its frame is known and not yet where it was placed.
  void CheckFrame();

  DesignScale design_;
  QMargins frameMargins_;  // the frame the window manager drew last time, or a guess
  FramePlacement placement_;
  QRect placedFrame_;          // where the last placement put the frame
  int placementsLeft_ = 0;     // corrections left until the frame is seen in place
  QMargins maximisedMargins_;  // the frame of a maximised dialog, while Qt may still report it
};

// The dialog's one instance, null outside its lifetime.
extern TWhats_new* Whats_new;

}  // namespace tarvola
