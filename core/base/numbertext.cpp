#include "core/base/numbertext.h"

namespace {

const QChar noBreakSpace(0x00A0);
const QChar narrowNoBreakSpace(0x202F);

} // namespace

QString formatDecimal(double value, int decimals, const QLocale &locale)
{
    return locale.toString(value, 'f', decimals);
}

// The toolkit knows the sign but not its spacing; these are the spacings of
// the languages the program is translated into.
QString percentSuffix(const QLocale &locale)
{
    const QString sign = locale.percent();
    switch (locale.language()) {
    case QLocale::German:
        return noBreakSpace + sign;
    case QLocale::French:
        return narrowNoBreakSpace + sign;
    default:
        return sign;
    }
}

QString formatPercent(double percent, int decimals, const QLocale &locale)
{
    return formatDecimal(percent, decimals, locale) + percentSuffix(locale);
}
