/*
 * Converts between the short selection text and a record of part lists, display switches and
 * ranges, and derives new texts from existing ones. The constructor splits the text at ";" and
 * sorts each item into a list, a switch or a range, and toString writes the record back in a fixed
 * order. The static functions mostly follow one path: parse, change some fields, write again. They
 * drop the parse error and go on with the items read before it. One switch table serves reading,
 * writing and comparing.
 */
#include "notation/model/notationselections.h"

#include "core/base/numberhelpers.h"

#include <QStringList>

#include <numeric>

namespace {

const QLatin1String playItem("Play ");
const QLatin1String viewItem("View ");
const QLatin1String editItem("Edit ");
const QLatin1String percussionItem("Percussion ");
const QLatin1Char itemEnd(';');

// Numbers of a range item: part, bar, fromTick, toTick; or part, first bar,
// last bar for whole bars.
constexpr int rangeNumbers = 4;
constexpr int wholeBarNumbers = 3;

QString listItem(const QLatin1String &prefix, const QVector<int> &values)
{
    return prefix + intVectorToString(values) + itemEnd;
}

// The part indexes 0 to count - 1.
QVector<int> allParts(int count)
{
    QVector<int> parts(count);
    std::iota(parts.begin(), parts.end(), 0);
    return parts;
}

} // namespace

// The order here is the order toString writes, so changing it changes the stored texts. A new
// entry is read, written and compared without further code.
const TNotationSelections::Switch TNotationSelections::switches[] = {
    {"XJaz", &TNotationSelections::showJazzChords},
    {"XFig", &TNotationSelections::showFiguredChords},
    {"XBLF", &TNotationSelections::showSystemLine},
    {"XBLN", &TNotationSelections::showBarLines},
    {"XCLF", &TNotationSelections::showClefs},
    {"XKSG", &TNotationSelections::showKeySignatures},
    {"XPNM", &TNotationSelections::showPartNames},
    {"XSLN", &TNotationSelections::showStaffLines},
    {"XTSG", &TNotationSelections::showTimeSignatures},
};

bool TNotationSelections::Range::operator==(const Range &other) const
{
    return part == other.part && bar == other.bar && fromTick == other.fromTick
           && toTick == other.toTick;
}

TNotationSelections::TNotationSelections(const QString &text, QString &error)
{
    error.clear();
    const QStringList items = text.split(itemEnd);
    // The ";" that ends the last item leaves an empty string after the split, which is skipped and
    // not taken for an error.
    for (const QString &item : items) {
        if (item.isEmpty() || readListOrSwitch(item))
            continue;
        const QVector<int> numbers = intVectorFromString(item);
        // The count of numbers picks the meaning: "0,2,5" is part 0, bars 2 to 5, while
        // "0,2,0,2400" is part 0, bar 2, ticks 0 to 2400. Any negative start becomes -1, so
        // whole-bar ranges compare equal however they were written.
        if (numbers.size() == rangeNumbers) {
            // A negative start tick is how the text marks whole bars.
            addRange(numbers.at(0), numbers.at(1), qMax(numbers.at(2), -1), numbers.at(3));
        } else if (numbers.size() == wholeBarNumbers) {
            addWholeBars(numbers.at(0), numbers.at(1), numbers.at(2));
        } else {
            error = item;
            return;
        }
    }
}

bool TNotationSelections::readListOrSwitch(const QString &item)
{
    // The entries hold references to this record's members, so filling an entry fills the record.
    const struct
    {
        const QLatin1String &prefix;
        bool &present;
        QVector<int> &list;
    } lists[] = {
        {playItem, hasPlayParts, playParts},
        {viewItem, hasViewParts, viewParts},
        {editItem, hasEditParts, editParts},
        {percussionItem, hasPercussionParts, percussionParts},
    };
    for (const auto &entry : lists) {
        if (item.startsWith(entry.prefix)) {
            // The flag is kept apart from the list, so an item that names no part still differs
            // from a missing item. A second item of the same kind replaces the first list.
            entry.present = true;
            entry.list = intVectorFromString(item.mid(entry.prefix.size()));
            return true;
        }
    }
    for (const Switch &entry : switches) {
        if (item.startsWith(QLatin1String(entry.item))) {
            // Switch items appear only for what is hidden, so finding one turns its field off and
            // nothing in the text turns one on.
            this->*entry.shown = false;
            return true;
        }
    }
    return false;
}

QString TNotationSelections::toString() const
{
    QString text;
    if (hasPlayParts)
        text += listItem(playItem, playParts);
    if (hasViewParts)
        text += listItem(viewItem, viewParts);
    if (hasEditParts)
        text += listItem(editItem, editParts);
    // An empty percussion list is left out even when its flag is set, whereas the other three
    // lists are written whenever their flag is set.
    if (hasPercussionParts && !percussionParts.isEmpty())
        text += listItem(percussionItem, percussionParts);
    for (const Switch &entry : switches) {
        if (!(this->*entry.shown))
            text += QLatin1String(entry.item) + itemEnd;
    }
    for (const Range &range : ranges) {
        QVector<int> numbers{range.part, range.bar};
        // Whole bars leave out the start tick, which gives the three-number form the constructor
        // recognises: part 0, bar 2, -1, 5 becomes "0,2,5;".
        if (!range.isWholeBars())
            numbers.append(range.fromTick);
        numbers.append(range.toTick);
        text += intVectorToString(numbers) + itemEnd;
    }
    return text;
}

void TNotationSelections::addWholeBars(int part, int firstBar, int lastBar)
{
    // With a start tick of -1, toTick holds the last bar and not a tick.
    ranges.append({part, firstBar, -1, lastBar});
}

void TNotationSelections::addRange(int part, int bar, int fromTick, int toTick)
{
    ranges.append({part, bar, fromTick, toTick});
}

// The table covers the show switches; each other field is compared by name, so a new field has to
// be added to the list below.
bool TNotationSelections::operator==(const TNotationSelections &other) const
{
    for (const Switch &entry : switches) {
        if (this->*entry.shown != other.*entry.shown)
            return false;
    }
    return selectionStyle == other.selectionStyle && splitTiedPair == other.splitTiedPair
           && hasEditParts == other.hasEditParts
           && hasPercussionParts == other.hasPercussionParts
           && hasPlayParts == other.hasPlayParts && hasViewParts == other.hasViewParts
           && editParts == other.editParts && percussionParts == other.percussionParts
           && playParts == other.playParts && viewParts == other.viewParts
           && ranges == other.ranges;
}

QString TNotationSelections::playbackOptions(const QString &text)
{
    if (text.isEmpty())
        return text;
    QString error;
    TNotationSelections selections(text, error);
    // The viewed parts must be copied before the view list is cleared below. "Play 0;View
    // 0,1;XKSG;0,2,5;" becomes "Play 0,1;XKSG;": hidden decorations stay hidden.
    selections.playParts = selections.viewParts;
    selections.hasPlayParts = selections.hasViewParts;
    // Emptied lists are left out: a list that names no part fits no score.
    selections.viewParts.clear();
    selections.hasViewParts = false;
    selections.editParts.clear();
    selections.hasEditParts = false;
    selections.percussionParts.clear();
    selections.hasPercussionParts = false;
    selections.ranges.clear();
    return selections.toString();
}

QString TNotationSelections::answerOptions(const QString &text)
{
    if (text.isEmpty())
        return text;
    QString error;
    TNotationSelections selections(text, error);
    // The view and edit lists and the switches are carried over unchanged.
    selections.playParts.clear();
    selections.hasPlayParts = false;
    selections.percussionParts.clear();
    selections.hasPercussionParts = false;
    selections.ranges.clear();
    return selections.toString();
}

QString TNotationSelections::merged(const QString &text, const QString &base)
{
    if (text.isEmpty())
        return text;
    QString error;
    TNotationSelections selections(text, error);
    const TNotationSelections baseSelections(base, error);
    // The view list is settled before the edit parts, which are tested against it. "Play 1;View
    // 0,1;" with base "Edit 1;" gives "Play 1;View 1;Edit 1;".
    if (selections.hasPlayParts && selections.playParts != selections.viewParts) {
        selections.viewParts = selections.playParts;
        selections.hasViewParts = true;
    }
    // Set in every case, so the result states its edit parts even when there are none.
    selections.hasEditParts = true;
    if (baseSelections.hasEditParts) {
        // Only the first edited part of base is looked up among the viewed ones; if it is there,
        // the whole list is taken.
        const bool editsViewed = !baseSelections.editParts.isEmpty()
            && selections.viewParts.contains(baseSelections.editParts.first());
        selections.editParts = editsViewed ? baseSelections.editParts : QVector<int>();
    } else {
        selections.editParts = selections.viewParts;
    }
    return selections.toString();
}

QString TNotationSelections::withChordSymbolSwitches(const QString &text)
{
    QString error;
    TNotationSelections selections(text, error);
    // Nothing to change returns the text as it came; otherwise it is rewritten in toString's
    // order.
    if (selections.showJazzChords && selections.showFiguredChords)
        return text;
    selections.showJazzChords = true;
    selections.showFiguredChords = true;
    return selections.toString();
}

QString TNotationSelections::withoutHighlights(const QString &text)
{
    QString error;
    TNotationSelections selections(text, error);
    selections.ranges.clear();
    return selections.toString();
}

QString TNotationSelections::forAllParts(int partCount, bool view, bool play, bool edit)
{
    TNotationSelections record;
    if (view) {
        record.hasViewParts = true;
        record.viewParts = allParts(partCount);
    }
    if (play) {
        record.hasPlayParts = true;
        record.playParts = allParts(partCount);
    }
    // Editing is recorded only for a score of one part. With two parts and all three flags set,
    // the result is "Play 0,1;View 0,1;".
    if (edit && partCount == 1) {
        record.hasEditParts = true;
        record.editParts = {0};
    }
    return record.toString();
}

QString TNotationSelections::mergeSelections(const QString &text, const QString &editText)
{
    if (text.isEmpty())
        return text;
    QString error;
    TNotationSelections record(text, error);
    // Played parts replace the view list here even when the two lists differ, and this has to
    // precede the edit choice below.
    if (record.hasPlayParts) {
        record.hasViewParts = true;
        record.viewParts = record.playParts;
    }
    record.hasEditParts = true;
    record.editParts.clear();
    const QVector<int> answerParts = TNotationSelections(editText, error).editParts;
    // At most one part is edited: the answer's first one if it is viewed, else none. Only when the
    // answer names no part does the first viewed one step in. "Play 0,1;View 2;" with "Edit 1,3;"
    // gives "Play 0,1;View 0,1;Edit 1;".
    if (!answerParts.isEmpty()) {
        if (record.viewParts.contains(answerParts.constFirst()))
            record.editParts.append(answerParts.constFirst());
    } else if (!record.viewParts.isEmpty()) {
        record.editParts.append(record.viewParts.constFirst());
    }
    return record.toString();
}

QString TNotationSelections::withoutRanges(const QString &text)
{
    QString error;
    TNotationSelections record(text, error);
    if (record.ranges.isEmpty())
        return text;
    record.ranges.clear();
    return record.toString();
}
