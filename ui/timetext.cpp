/*
 * Turns a time of day or a date into text for a locale: a time passes through a long-time form
 * worked out afresh on each call, while a date goes straight to the locale's short format.
 */
#include "ui/timetext.h"

namespace tarvola {

namespace {

// The marker's letters decide its case: "AP"/"A" upper, "ap"/"a" lower, "Ap"/"aP" the
// locale's own text.
QString MarkerCase(const QString& pattern, const QString& text) {
  const qsizetype at = pattern.indexOf(QLatin1Char('a'), 0, Qt::CaseInsensitive);
  if (at < 0) return text;
  const QChar first = pattern.at(at);
  // With "h:mm a" nothing follows the marker, so the null character fails the pair test and the
  // single "a" gives lower case.
  const QChar second = at + 1 < pattern.size() ? pattern.at(at + 1) : QChar();
  const bool pair = second == QLatin1Char('p') || second == QLatin1Char('P');
  if (pair && first.isUpper() != second.isUpper()) return text;
  return first.isUpper() ? text.toUpper() : text.toLower();
}

}  // namespace

LongTimeForm LongTimeFormOf(const QLocale& locale) {
  // Russian in any territory takes this form, and the locale's own pattern is not read.
  if (locale.language() == QLocale::Russian) return HomeLongTimeForm();
  const QString pattern = locale.timeFormat(QLocale::LongFormat);
  return LongTimeFormFromPattern(pattern.toStdString(),
                                 MarkerCase(pattern, locale.amText()).toStdString(),
                                 MarkerCase(pattern, locale.pmText()).toStdString());
}

QString TimeToStr(double timeOfDay, const QLocale& locale) {
  return QString::fromStdString(TimeText(timeOfDay, LongTimeFormOf(locale)));
}

QString DateToStr(QDate date, const QLocale& locale) {
  return locale.toString(date, QLocale::ShortFormat);
}

}  // namespace tarvola
