#ifndef THEORY_GROUPING_H
#define THEORY_GROUPING_H

#include <QList>
#include <QString>

// Beat groupings and small list helpers shared by the drills, the level
// settings and the music code.

// Beat groupings are written as comma lists of positive numbers ("2,2,3").
// Reads such a text into out; with a total above 0 every group must be at
// most the total and the groups must add up to it. A failure leaves the
// groups read before it in out.
bool parseGrouping(QList<int> &out, const QString &text, int total);
QString groupingText(const QList<int> &groups);
void multiplyAll(QList<int> &values, int factor);
// At least two groups, every one of them 3.
bool isCompoundGrouping(const QList<int> &groups);
// Some group is at least length long, or a run of neighbouring groups adds
// up to it exactly.
bool groupingSpans(const QList<int> &groups, int length);
// Keeps the first of equal values, in order.
void removeDuplicates(QList<int> &values);

// Groupings shown as patterns of characters, one run per group ("SS SSS").
// The lengths of the runs between blanks; false when there is none.
bool parseGroupingRuns(QList<int> &out, const QString &pattern);
// The groups as runs of ch, cycling through them until they fill the total
// ("SS SSS SS" for 2, 3 and 7). A group of 0 or less ends the text there.
QString groupingRunsText(const QList<int> &groups, QChar ch, int total);

#endif // THEORY_GROUPING_H
