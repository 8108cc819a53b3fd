#include "theory/startnoterange.h"

namespace {

QColor colourFor(const QString &warning)
{
    return warning.isEmpty() ? QColor(Qt::black) : QColor(Qt::red);
}

} // namespace

TStartNoteRange::TStartNoteRange()
    : startNote(defaultStartNote()),
      startColour(Qt::black),
      bottomColour(Qt::black),
      topColour(Qt::black)
{
    range.bottom = defaultBottom();
    range.top = defaultTop();
    range.rangeType = TPitchRange::Vocal;
}

QString TStartNoteRange::validate()
{
    startColour = bottomColour = topColour = QColor(Qt::black);
    if (range.rangeType == TPitchRange::Vocal)
        return QString();
    if (usesIntervals())
        return checkIntervals();

    QString warning = checkRangeOrder();
    if (warning.isEmpty() && !checkRangeWidth().isEmpty()) {
        warning = tr("Your range is not wide enough for the content that you have already "
                     "selected!\nYou will need to enlarge your range, or select Vocal Range.");
    }
    if (warning.isEmpty() && fixedStart)
        warning = checkStartNote();
    return warning;
}

QString TStartNoteRange::checkStartNote()
{
    const QString tooHigh = tr("Your starting note is too HIGH - it's out of range.");
    const QString tooLow = tr("Your starting note is too LOW - it's out of range.");
    const QString suffix = tr("\nPlease select a different starting note.");
    QString warning;
    if (enh) {
        const int s = startNote.midiNumber();
        const int b = range.bottom.midiNumber();
        const int t = range.top.midiNumber();
        if (s <= 0)
            warning = tr("You must select a starting note!");
        else if (t < s)
            warning = tooHigh + suffix;
        else if (s < b)
            warning = tooLow + suffix;
        else if (up && t < s + semis)
            warning = tr("Your starting note is too HIGH - the questions that you've selected "
                         "won't fit.")
                      + suffix;
        else if (down && s - semis < b)
            warning = tr("Your starting note is too LOW - the questions that you've selected "
                         "won't fit.")
                      + suffix;
    } else if (startNote.isNone()) {
        warning = tr("You must select a starting note!");
    } else if (range.top < startNote) {
        warning = tooHigh + suffix;
    } else if (startNote < range.bottom) {
        warning = tooLow + suffix;
    }
    startColour = colourFor(warning);
    return warning;
}

QString TStartNoteRange::checkRangeOrder()
{
    QString warning;
    if (range.bottom == range.top)
        warning = tr("Your bottom note is the same as your top note!");
    else if (range.top < range.bottom)
        warning = tr("Your bottom note is higher than your top note!");
    topColour = QColor(Qt::black);
    bottomColour = colourFor(warning);
    return warning;
}

QString TStartNoteRange::checkRangeWidth()
{
    if (!up && !down)
        return QString();
    const int needed = up && down ? 2 * semis : semis;
    if (range.bottom.midiNumber() + needed > range.top.midiNumber()) {
        bottomColour = topColour = QColor(Qt::red);
        return tr("Your range is not wide enough for the content that you have already "
                  "selected!\n\nYou will need to enlarge your range.");
    }
    return QString();
}

QString TStartNoteRange::checkIntervals()
{
    const int s = startNote.midiNumber();
    const int b = range.bottom.midiNumber();
    const int t = range.top.midiNumber();
    QString warning;
    if (t < b) {
        warning = tr("Bottom note cannot be higher than top note of range.");
    } else if (fixedStart) {
        if (s > t || s < b)
            warning = tr("The starting note must be between top and bottom notes.");
        else if (intDown > 0 && s - intDown < b)
            warning = tr("The starting note is too close to the bottom of the range.");
        else if (intUp > 0 && s + intUp > t)
            warning = tr("The starting note is too close to the top of the range.");
    } else if (t - b < qMax(intDown, intUp)) {
        warning = tr("The range is not wide enough to hold the required content.");
    }
    startColour = bottomColour = topColour = colourFor(warning);
    return warning;
}

QString TStartNoteRange::rangeText() const
{
    if (range.rangeType == TPitchRange::Vocal)
        return tr("Range: Voice");
    return tr("Range: %1 to %2").arg(range.bottom.displayText(), range.top.displayText());
}

QString TStartNoteRange::startText() const
{
    return fixedStart ? tr("Start: %1").arg(startNote.displayText()) : tr("Start: Random");
}

QString TStartNoteRange::debugText() const
{
    QString text = QStringLiteral("%1 range %2 - %3;  start %4")
                       .arg(range.typeName(), range.bottom.displayText(), range.top.displayText(),
                            fixedStart ? startNote.displayText() : QStringLiteral("random"));
    if (enh)
        text += QLatin1String("; enh");
    if (semis != 0)
        text += QStringLiteral("; semis %1").arg(semis);
    if (up)
        text += QLatin1String("; up");
    if (down)
        text += QLatin1String("; down");
    if (intDown != 0)
        text += QStringLiteral("; intDown %1").arg(intDown);
    if (intUp != 0)
        text += QStringLiteral("; intUp %1").arg(intUp);
    return text;
}
