#include "ui/dialogs/whatsnew.h"

#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/app/guard.h"
#include "ui/appearance/palette.h"
#include "ui/appearance/readabletext.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/window/windowframe.h"
#include "ui/window/windowhints.h"
#include "ui/window/workarea.h"

namespace tarvola {

TWhats_new* Whats_new = nullptr;

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// A compiled-in help text: UTF-8 with a line feed after every line, the last one dropped so
// that no empty line follows the last line.
QString HelpText(const char* resource) {
  QFile file(QString::fromLatin1(resource));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString text = QString::fromUtf8(file.readAll());
  if (text.endsWith('\n')) text.chop(1);
  return text;
}

// The green check mark of the OK button.
QIcon CheckMark(int size) {
  QPixmap glyph(size, size);
  glyph.fill(Qt::transparent);
  QPainter painter(&glyph);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0, 128, 0), std::max(2.0, size / 6.0), Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
  const QPointF stroke[] = {
      {size * 0.15, size * 0.55}, {size * 0.4, size * 0.8}, {size * 0.85, size * 0.2}};
  painter.drawPolyline(stroke, 3);
  return QIcon(glyph);
}

// The frame around the client area as the window system knows it now, or none while it is
// not known: the dialog is always framed by the window manager once it shows, so no frame
// means not framed yet. QWidget's own idea of the frame is the one it noted at the last move
// or resize, which may be the frame the window manager was still making.
QMargins MarginsOf(const QWidget* window) {
  return CurrentFrameMarginsOf(*window).value_or(QMargins());
}

}  // namespace

QLabel* TWhats_new::MakeLabel(QWidget* page, const char* name, int left, int top,
                              const QString& text, const QFont& font) {
  auto* label = new QLabel(text, page);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(font);
  label->move(Scaled(left), Scaled(top));
  label->adjustSize();  // a label takes the size of its text
  return label;
}

QPlainTextEdit* TWhats_new::MakeText(TTabSheet* page, const char* name, const char* resource,
                                     const char* accessibleName) {
  auto* text = new QPlainTextEdit(page);
  text->setObjectName(QString::fromLatin1(name));
  text->setPlainText(HelpText(resource));
  text->setReadOnly(true);
  // Read-only, yet with a caret the keys move and select with, so a reader goes line by line.
  text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // In the page's colour: the page shows through the field.
  FollowParentColor(text);
  text->setAccessibleName(U(accessibleName));
  auto* fill = new QVBoxLayout(page);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(text);
  return text;
}

TWhats_new::TWhats_new(QWidget* owner) : QDialog(owner) {
  Whats_new = this;
  setObjectName("Whats_new");
  // A title bar with the caption only: no system menu, no minimise, maximise or close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(U("Справка"));
  design_ = DesignScale::Of(*this);
  setFont(DesignFont("MS Sans Serif", 13));
  KeepTextsReadable(this);
  // The designed client area (the frame less the design's borders and title bar); each
  // showing sizes the frame itself once the window manager's frame is known.
  resize(Scaled(561), Scaled(343));
}

void TWhats_new::setVisible(bool visible) {
  // Built before Qt shows the window, so the new controls show with it and its first paint
  // has them all.
  if (visible) {
    EnsureBuilt();
    // Qt's flags alone leave the window manager free to draw every title-bar button.
    AskForTitleBarOnly(this);
  }
  QDialog::setVisible(visible);
}

void TWhats_new::EnsureBuilt() {
  if (!BitBtn1) BuildControls();
}

void TWhats_new::BuildControls() {
  BitBtn1 = new QPushButton(U("OK"), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setGeometry(Scaled(227), Scaled(310), Scaled(106), Scaled(31));
  BitBtn1->setIcon(CheckMark(Scaled(18)));
  BitBtn1->setIconSize(QSize(Scaled(18), Scaled(18)));
  BitBtn1->setDefault(true);  // Enter presses it
  BitBtn1->setAccessibleName(U("Справка: OK"));

  PageControl1 = new TPageControl(this);
  PageControl1->setObjectName("PageControl1");
  PageControl1->TabStrip()->setAccessibleName(U("Справка: страницы"));
  TabSheet1 = new TTabSheet("TabSheet1", U("О Программе..."), PageControl1);
  TabSheet2 = new TTabSheet("TabSheet2", U("Что нового?"), PageControl1);
  RichEdit1 = MakeText(TabSheet2, "RichEdit1", ":/help/whats_new.txt", "Справка: что нового");
  TabSheet3 = new TTabSheet("TabSheet3", U("Примечания"), PageControl1);
  BuildAboutPage();
  RichEdit2 = MakeText(TabSheet3, "RichEdit2", ":/help/notes.txt", "Справка: примечания");
  PageControl1->SetActivePage(TabSheet1);
  // Aligned to the top, as resizeEvent keeps it.
  PageControl1->setGeometry(0, 0, width(), Scaled(296));

  setTabOrder(BitBtn1, PageControl1->TabStrip());
  setTabOrder(PageControl1->TabStrip(), RichEdit1);
  setTabOrder(RichEdit1, RichEdit2);

  GuardedConnect(BitBtn1, &QPushButton::clicked, this, &TWhats_new::BitBtn1Click);
}

TWhats_new::~TWhats_new() {
  if (Whats_new == this) Whats_new = nullptr;
}

void TWhats_new::BuildAboutPage() {
  QWidget* page = TabSheet1;
  Image1 = new QLabel(page);
  Image1->setObjectName("Image1");
  Image1->setGeometry(Scaled(25), Scaled(20), Scaled(96), Scaled(91));
  // Stretched to its frame pixel by pixel, as a small bitmap is.
  const QPixmap picture(":/images/about.png");
  Image1->setPixmap(picture.scaled(Image1->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
  // A screen reader says what the picture is instead of passing it over in silence.
  Image1->setAccessibleName(U("Значок программы Tarvola"));

  Label1 =
      MakeLabel(page, "Label1", 145, 20, U("Tarvola v1.01"), DesignFont("Arial", 20, false, true));
  KeepReadable(Label1, clMaroon);  // maroon, where it reads
  Label6 = MakeLabel(page, "Label6", 145, 50, U("13142 комбинаций"), font());
  Label2 = MakeLabel(page, "Label2", 145, 75, U("Разработчики Tarvola"),
                     DesignFont("MS Sans Serif", 13, true));
  Label8 = MakeLabel(page, "Label8", 145, 95, U("Сборка: февраль 2002г."), font());
  // Where to find out more: the project itself, not a person.
  Label7 = MakeLabel(page, "Label7", 25, 145, U("Исходный код и описание:"), font());
  Label3 =
      MakeLabel(page, "Label3", 25, 165, U("файл README.md в исходных текстах проекта"), font());
  Label4 = MakeLabel(page, "Label4", 25, 195, U("Вопросы и замечания —"), font());
  Label5 = MakeLabel(page, "Label5", 25, 215, U("в трекере задач проекта"), font());
  // The labels take no focus: the dialog's description says them, in their reading order, as
  // sentences. A label that ends in its own stop, colon or dash ("Сборка: февраль 2002г.",
  // "Исходный код и описание:") goes on with a space: a stop after it would be read twice.
  QString description;
  for (const QLabel* label : {Label1, Label6, Label2, Label8, Label7, Label3, Label4, Label5}) {
    const QString line = label->text().trimmed();
    if (!description.isEmpty()) {
      const bool ended = QString::fromUtf8(".:;!?,…—-").contains(description.back());
      description += ended ? QStringLiteral(" ") : QStringLiteral(". ");
    }
    description += line;
  }
  setAccessibleDescription(description);
}

void TWhats_new::BitBtn1Click(QObject*) { close(); }

void TWhats_new::closeEvent(QCloseEvent* event) {
  // A window manager that draws a close button anyway (openbox does), and its Alt+F4, ask the
  // dialog to close: that is OK's close, the dialog hidden and kept for the next showing.
  QDialog::closeEvent(event);
}

void TWhats_new::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  // A window manager that keeps a minimise button on every window (openbox does) would hide
  // the dialog while the main window waits for it: it stays shown instead.
  if (windowState() & Qt::WindowMinimized)
    QMetaObject::invokeMethod(
        this, [this] { setWindowState(windowState() & ~Qt::WindowMinimized); },
        Qt::QueuedConnection);
  // Maximised by such a button and restored again, the dialog takes its own size and place
  // again, whatever the window manager remembered. Qt may still report the maximised frame
  // (openbox drops the borders of a maximised window) for a moment: those margins are not
  // taken for the restored frame's.
  const auto* change = static_cast<QWindowStateChangeEvent*>(event);
  const Qt::WindowStates large = Qt::WindowMaximized | Qt::WindowFullScreen;
  if ((change->oldState() & large) && !(windowState() & large) && isVisible()) {
    maximisedMargins_ = MarginsOf(this);
    if (maximisedMargins_ == placement_.Placed()) maximisedMargins_ = QMargins();
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (!isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            return;
          placementsLeft_ = 5;
          PlaceOnDesktop();
        },
        Qt::QueuedConnection);
  }
}

void TWhats_new::keyPressEvent(QKeyEvent* event) {
  // Esc does not close it either; Enter goes on to the default button.
  if (event->matches(QKeySequence::Cancel) || event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

QMargins TWhats_new::FrameMargins() const {
  const QMargins own = MarginsOf(this);
  if (!own.isNull() && own == maximisedMargins_) return placement_.Placed();  // not known yet
  if (!own.isNull()) return own;
  if (!frameMargins_.isNull()) return frameMargins_;
  // Before its first showing the dialog's frame is not known yet: the owner's, drawn by the
  // same window manager, is the best guess.
  const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
  return owner && owner->isVisible() ? MarginsOf(owner) : QMargins();
}

void TWhats_new::PlaceOnDesktop() {
  const QMargins margins = FrameMargins();
  placement_.Run(margins, [&] {
    // Centred on the screen, inside its work area, and no larger than that: a small screen at
    // a high density would otherwise leave OK below its bottom edge.
    const QSize designed(Scaled(569), Scaled(377));
    const QScreen* desktop = QGuiApplication::primaryScreen();
    const QRect screen = desktop ? desktop->geometry() : QRect(QPoint(), designed);
    const QRect centred(QPoint(screen.left() + (screen.width() - designed.width()) / 2,
                               screen.top() + (screen.height() - designed.height()) / 2),
                        designed);
    const QRect area = WorkAreaOf(*this);
    placedFrame_ = area.isEmpty() ? centred : InsideWorkArea(centred, area);
    // The client area inside the frame, placed directly: move() would place the frame by
    // the one QWidget noted last, which may be none, or the maximised frame's.
    const QPoint client = placedFrame_.topLeft() + QPoint(margins.left(), margins.top());
    setGeometry(QRect(client, placedFrame_.size().shrunkBy(margins)));
  });
}

void TWhats_new::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  placementsLeft_ = 5;
  PlaceOnDesktop();
  BitBtn1->setFocus();
}

void TWhats_new::hideEvent(QHideEvent* event) {
  if (!MarginsOf(this).isNull()) frameMargins_ = MarginsOf(this);
  QDialog::hideEvent(event);
}

bool TWhats_new::event(QEvent* event) {
  const bool handled = QDialog::event(event);
  if (FramePlacement::MayBringFrame(*event)) CheckFrame();
  return handled;
}

bool TWhats_new::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
  if (FramePlacement::BringsFrameNotice(eventType, message))
    QMetaObject::invokeMethod(this, [this] { CheckFrame(); }, Qt::QueuedConnection);
  return QDialog::nativeEvent(eventType, message, result);
}

void TWhats_new::CheckFrame() {
  // Until the frame has been seen at its place, each paint, activation or notice of the
  // window system places the dialog again (a few times at most, so that nothing fights a
  // window manager that insists on a place of its own).
  if (!isVisible() || placement_.Placing()) return;
  const QMargins frame = MarginsOf(this);
  if (frame.isNull()) return;
  // Maximised, the window manager decides the frame; the dialog's own comes back after.
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  if (!maximisedMargins_.isNull()) {
    if (frame == maximisedMargins_) return;  // the restored frame is not known yet
    maximisedMargins_ = QMargins();
  }
  if (placement_.FrameChanged(frame)) {
    PlaceOnDesktop();
  } else if (placementsLeft_ > 0) {
    if (FrameRectOf(*this) == placedFrame_)
      placementsLeft_ = 0;
    else
      --placementsLeft_, PlaceOnDesktop();
  }
}

void TWhats_new::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Aligned to the top: the page control takes the full width and keeps its height. Made
  // smaller than designed to fit the screen, the pages give up the height and OK keeps its
  // place below them, in the middle.
  const int shortBy = std::max(0, Scaled(343) - height());
  if (PageControl1) PageControl1->setGeometry(0, 0, width(), std::max(0, Scaled(296) - shortBy));
  if (BitBtn1 && (shortBy > 0 || width() < Scaled(561)))
    BitBtn1->move((width() - BitBtn1->width()) / 2, Scaled(310) - shortBy);
}

}  // namespace tarvola
