/*
 * Builds display text for chords: inversion names, Roman numerals in a chosen case and one line of
 * labels for a list. applyRomanCase picks the case from the options and leaves the replacing to
 * setRomanCase, while chordListLabel takes each label from the chord itself. No text is kept
 * between calls, so an inversion name is translated anew at each call.
 */
#include "theory/generators/harmony/harchordlabels.h"

#include "theory/namingpreferences.h"

#include <QCoreApplication>

namespace {

// Inversions 0..3: plain, German seventh chord, German triad.
const char *const kHarInversionNames[4][3] = {
    {QT_TRANSLATE_NOOP("THar_DBChord", "Root Position"),
     QT_TRANSLATE_NOOP("THar_DBChord", "Root Position"),
     QT_TRANSLATE_NOOP("THar_DBChord", "Root Position")},
    {QT_TRANSLATE_NOOP("THar_DBChord", "1st Inversion"),
     QT_TRANSLATE_NOOP("THar_DBChord", "Quintsextakkord"),
     QT_TRANSLATE_NOOP("THar_DBChord", "Sextakkord")},
    {QT_TRANSLATE_NOOP("THar_DBChord", "2nd Inversion"),
     QT_TRANSLATE_NOOP("THar_DBChord", "Terzquarakkord"),
     QT_TRANSLATE_NOOP("THar_DBChord", "Quartsextakkord")},
    {QT_TRANSLATE_NOOP("THar_DBChord", "3rd Inversion"),
     QT_TRANSLATE_NOOP("THar_DBChord", "Sekundakkord"), nullptr},
};

// Quality words that the numeral case change must leave as they were.
const char *const kHarQualityRepairs[][2] = {
    {"mIn", "min"}, {"MIn", "Min"}, {"mIx", "mix"}, {"MIx", "Mix"}, {"dIm", "dim"}, {"DIm", "Dim"},
};

} // namespace

QString inversionText(int inversion, bool seventh, const THar_LabelOptions &options)
{
    if (inversion < 0 || inversion > 3)
        return QString();
    const bool german = options.alternateInversionName
                        && TNamingPreferences::current().germanLanguage;
    // With inversion 1, column 0 gives "1st Inversion", column 1 "Quintsextakkord" and column 2
    // "Sextakkord".
    const int column = !german ? 0 : (seventh ? 1 : 2);
    const char *text = kHarInversionNames[inversion][column];
    // The null entry is the third inversion in the German triad column; it gives an empty string
    // instead of reaching translate.
    return text ? QCoreApplication::translate("THar_DBChord", text) : QString();
}

QString setRomanCase(const QString &text, bool upper)
{
    QString result = text;
    // The replacement hits each i and v in the text, not just those of the numeral: "iimin" first
    // becomes "IImIn", and the repairs below turn it into "IImin".
    if (upper) {
        result.replace(QLatin1Char('i'), QLatin1Char('I'));
        result.replace(QLatin1Char('v'), QLatin1Char('V'));
    } else {
        result.replace(QLatin1Char('I'), QLatin1Char('i'));
        result.replace(QLatin1Char('V'), QLatin1Char('v'));
    }
    // After lowering, the repairs find nothing, since each pattern holds a capital I.
    for (const auto &repair : kHarQualityRepairs)
        result.replace(QLatin1String(repair[0]), QLatin1String(repair[1]));
    return result;
}

QString applyRomanCase(const QString &text, const THar_LabelOptions &options, int tonality)
{
    if (options.csRoman == 1)
        return setRomanCase(text, true);
    // Mode 2 lets the tonality decide: 1 gives upper case, other values lower case. Modes other
    // than 1 and 2 leave the text as it came.
    if (options.csRoman == 2)
        return setRomanCase(text, tonality == 1);
    return text;
}

QString chordListLabel(const THar_DBChordList &chords, const THar_LabelOptions &options,
                       int tonality)
{
    QString result;
    for (const THar_DBChord *chord : chords)
        result += chord->label(false, options, tonality) + QLatin1Char(' ');
    return result;
}
