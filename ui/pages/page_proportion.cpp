// The proportion page: the rule of three in percent form, in single precision. The reading
// order, the arithmetic and its errors are in core/proportion.h.

#include <QLineEdit>
#include <QString>
#include <optional>

#include "core/numtext.h"
#include "core/proportion.h"
#include "ui/app/guard.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/window/mainform.h"

namespace tarvola {

TMainForm::TabSegment TMainForm::BuildProportionPage() {
  TabSheet5 = MakeSheet(Page::Proportion, "Пропорция");
  QWidget* page = TabSheet5;
  const QFont bold = DesignFont("MS Sans Serif", 17, true);
  P3 = MakeEdit(page, "P3", 25, 1, 236, 28, 17, "Пропорция: проценты первой строки");
  Lab1 = MakeLabel(page, "Lab1", 265, 5, 43, 20, QString::fromUtf8("%  --"), bold);
  P1 = MakeEdit(page, "P1", 325, 1, 246, 28, 17, "Пропорция: значение первой строки");
  P2 = MakeEdit(page, "P2", 25, 33, 236, 28, 17, "Пропорция: проценты второй строки");
  Lab2 = MakeLabel(page, "Lab2", 265, 41, 43, 20, QString::fromUtf8("%  --"), bold);
  P_res = MakeResult(page, "P_res", 325, 33, 246, 28, 17, "Пропорция: результат");
  return {P3, P1, P2, P_res};
}

void TMainForm::ConnectProportionPage() {
  GuardedConnect(P1, &QLineEdit::textChanged, this, &TMainForm::P1Change);
  GuardedConnect(P2, &QLineEdit::textChanged, this, &TMainForm::P2Change);
  GuardedConnect(P3, &QLineEdit::textChanged, this, &TMainForm::P3Change);
}

void TMainForm::RecalcProportion() {
  const char separator = DecimalSeparator();
  // An error leaves before the write, so P_res keeps what it showed.
  const std::optional<float> result = Proportion(P1->text().toStdString(), P2->text().toStdString(),
                                                 P3->text().toStdString(), separator);
  P_res->setText(result ? QString::fromStdString(
                              FormatFloat(RoundFormat, static_cast<double>(*result), separator))
                        : QString());
}

void TMainForm::P1Change(QObject*) { RecalcProportion(); }
void TMainForm::P2Change(QObject*) { RecalcProportion(); }
void TMainForm::P3Change(QObject*) { RecalcProportion(); }

}  // namespace tarvola
