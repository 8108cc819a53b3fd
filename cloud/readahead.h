#ifndef CLOUD_READAHEAD_H
#define CLOUD_READAHEAD_H

#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class TTaskResult;

namespace THttpIBase {

// The answers of selects read ahead in one read batch, kept until the
// statements are executed: each is given out once, to the first execution
// of its text, as the rows or the error its own request would have had.
// Blanks around a text do not count: the toolkit trims what a query runs. A statement the batch left unanswered is not kept, so its execution
// goes to the service as usual.
class ReadAhead
{
public:
    // Keeps the answer of a batch of the statements: the children of its
    // root, in order, one per statement from the first, each "rows" (a
    // select answer layout) or "error" (type and text). An answer with
    // more children than statements or with another child is refused with
    // code 7, keeping nothing.
    bool take(TTaskResult &result, const QDomDocument &answer, const QStringList &statements);
    // The kept answer of the statement, taken out; null when none is kept.
    QDomElement takeAnswer(const QString &statement);
    bool isEmpty() const { return m_kept.isEmpty(); }
    void clear();

private:
    QDomDocument m_answer;
    QHash<QString, QList<QDomElement>> m_kept;
};

} // namespace THttpIBase

#endif // CLOUD_READAHEAD_H
