#include "ui/app/timetext.h"

namespace tarvola {

namespace {

// The marker's letters decide its case: "AP"/"A" upper, "ap"/"a" lower, "Ap"/"aP" the
// locale's own text.
QString MarkerCase(const QString& pattern, const QString& text) {
  const qsizetype at = pattern.indexOf(QLatin1Char('a'), 0, Qt::CaseInsensitive);
  if (at < 0) return text;
  const QChar first = pattern.at(at);
  const QChar second = at + 1 < pattern.size() ? pattern.at(at + 1) : QChar();
  const bool pair = second == QLatin1Char('p') || second == QLatin1Char('P');
  if (pair && first.isUpper() != second.isUpper()) return text;
  return first.isUpper() ? text.toUpper() : text.toLower();
}

}  // namespace

LongTimeForm LongTimeFormOf(const QLocale& locale) {
  if (locale.language() == QLocale::Russian) return HomeLongTimeForm();
  const QString pattern = locale.timeFormat(QLocale::LongFormat);
  return LongTimeFormFromPattern(pattern.toStdString(),
                                 MarkerCase(pattern, locale.amText()).toStdString(),
                                 MarkerCase(pattern, locale.pmText()).toStdString());
}

QString TimeToStr(double timeOfDay, const QLocale& locale) {
  return QString::fromStdString(TimeText(timeOfDay, LongTimeFormOf(locale)));
}

namespace {

// True when the pattern writes the month or the day by name ("MMM", "ddd"), outside quotes.
bool NamesMonthOrDay(const QString& pattern) {
  bool quoted = false;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern.at(i);
    if (c == QLatin1Char('\'')) {
      quoted = !quoted;
      continue;
    }
    if (quoted || (c != QLatin1Char('M') && c != QLatin1Char('d'))) continue;
    qsizetype run = 1;
    while (i + run < pattern.size() && pattern.at(i + run) == c) ++run;
    if (run >= 3) return true;
    i += run - 1;
  }
  return false;
}

}  // namespace

QString DateToStr(QDate date, const QLocale& locale) {
  const QString pattern = locale.dateFormat(QLocale::ShortFormat);
  // The week line is Russian: a short form that names the month ("20 Dec 2026" under the C
  // locale) would put a foreign word into it, so such a locale gets the numeric form.
  if (pattern.isEmpty() || NamesMonthOrDay(pattern))
    return QLocale::c().toString(date, QStringLiteral("dd.MM.yyyy"));
  return locale.toString(date, pattern);
}

}  // namespace tarvola
