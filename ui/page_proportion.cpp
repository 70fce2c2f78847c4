// The proportion page: the rule of three in percent form, in single precision. The reading
// order, the arithmetic and its errors are in core/proportion.h.

#include <optional>

#include "core/numtext.h"
#include "core/proportion.h"
#include "ui/mainform.h"

namespace tarvola {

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
