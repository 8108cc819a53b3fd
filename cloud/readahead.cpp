/*
 * Pairs a batch's answers with its statements by position and files them under the trimmed
 * statement text, one queue per text. take() replaces whatever an earlier batch left. Each
 * takeAnswer() shortens a queue and removes it when empty, so isEmpty() turns true once all
 * answers are used.
 */
#include "cloud/readahead.h"

#include "cloud/cloudprotocol.h"
#include "core/base/taskresult.h"

namespace THttpIBase {

bool ReadAhead::take(TTaskResult &result, const QDomDocument &answer,
                     const QStringList &statements)
{
    clear();
    // Filled aside and swapped in at the end, so a refusal halfway keeps nothing. An answer
    // without child elements skips the loop and succeeds with nothing kept.
    QHash<QString, QList<QDomElement>> kept;
    int index = 0;
    for (QDomElement child = answer.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement(), ++index) {
        if (index >= statements.size())
            return result.setError(QStringLiteral("read batch answers %1 statements of %2")
                                       .arg(index + 1)
                                       .arg(statements.size()),
                                   TTaskResult::MalformedCloudAnswer, QString());
        const QString name = child.tagName();
        if (name != CloudProtocol::readBatchRowsElement && name != CloudProtocol::errorRoot)
            return result.setError(
                QStringLiteral("read batch statement %1 answered by '%2'").arg(index + 1).arg(name),
                TTaskResult::MalformedCloudAnswer, QString());
        // The same select listed twice queues two answers, given out in batch order.
        kept[statements.at(index).trimmed()].append(child);
    }
    m_answer = answer;
    m_kept.swap(kept);
    return true;
}

QDomElement ReadAhead::takeAnswer(const QString &statement)
{
    const auto found = m_kept.find(statement.trimmed());
    if (found == m_kept.end())
        return QDomElement();
    const QDomElement answer = found->takeFirst();
    if (found->isEmpty())
        m_kept.erase(found);
    return answer;
}

void ReadAhead::clear()
{
    m_kept.clear();
    m_answer.clear();
}

} // namespace THttpIBase
