/*
 * Converts beat groupings between number lists, comma texts and patterns of character runs, and
 * answers questions about them. The functions keep no state; the parsers clear their output list
 * first and report failure by their result.
 */
#include "theory/grouping.h"

#include "theory/musicconstants.h"

#include <QStringList>

#include <algorithm>

namespace {

// A group counts beats, beaming units or ticks of one bar, and no bar is
// longer than sixteen whole notes; a larger group is no group.
constexpr int kLargestGroup = 16 * Music::PlayTicksPerWhole;

} // namespace

bool parseGrouping(QList<int> &out, const QString &text, int total)
{
    out.clear();
    // The sum is kept in 64 bits so that a long list of large groups cannot overflow it.
    qint64 sum = 0;
    for (const QString &part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int value = part.trimmed().toInt(&ok);
        // Blanks around a number are accepted, but an empty part fails, and so an empty text fails
        // too. A total of 0 turns off the checks against it.
        if (!ok || value <= 0 || value > kLargestGroup || (total > 0 && value > total))
            return false;
        out.append(value);
        sum += value;
    }
    if (total > 0 && sum != total)
        return false;
    return !out.isEmpty();
}

QString groupingText(const QList<int> &groups)
{
    QStringList parts;
    parts.reserve(groups.size());
    for (int value : groups)
        parts << QString::number(value);
    return parts.join(QLatin1Char(','));
}

void multiplyAll(QList<int> &values, int factor)
{
    for (int &value : values)
        value *= factor;
}

// A single group of 3 does not count as compound.
bool isCompoundGrouping(const QList<int> &groups)
{
    return groups.size() >= 2
           && std::all_of(groups.cbegin(), groups.cend(), [](int group) { return group == 3; });
}

bool groupingSpans(const QList<int> &groups, int length)
{
    for (int group : groups) {
        if (group >= length)
            return true;
    }
    // For 2,2,3 a length of 5 is met by 2+3, while 6 is not, as the sums from the first group go
    // 2, 4, 7.
    for (int start = 0; start < groups.size(); ++start) {
        int sum = 0;
        for (int i = start; i < groups.size(); ++i) {
            sum += groups.at(i);
            if (sum == length)
                return true;
        }
    }
    return false;
}

void removeDuplicates(QList<int> &values)
{
    QList<int> kept;
    kept.reserve(values.size());
    for (int value : qAsConst(values)) {
        if (!kept.contains(value))
            kept.append(value);
    }
    values = kept;
}

bool parseGroupingRuns(QList<int> &out, const QString &pattern)
{
    out.clear();
    int run = 0;
    for (const QChar ch : pattern) {
        if (ch == QLatin1Char(' ')) {
            // Leading, doubled and trailing blanks give no group of 0.
            if (run > 0)
                out.append(run);
            run = 0;
        } else {
            ++run;
        }
    }
    if (run > 0)
        out.append(run);
    return !out.isEmpty();
}

QString groupingRunsText(const QList<int> &groups, QChar ch, int total)
{
    QString text;
    int sum = 0;
    for (int i = 0; sum < total && !groups.isEmpty(); i = (i + 1) % groups.size()) {
        const int group = groups.at(i);
        if (group <= 0)
            break;
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        // The last group is written whole even when it passes the total: 2,3 with total 6 gives
        // 2+3+2.
        text += QString(group, ch);
        sum += group;
    }
    return text;
}
