/*
 * Collects the media of the given questions and has the content store bring them in one batch
 * behind a progress window, returning early when there is none.
 */
#include "drill/runners/questionmedia.h"

#include "core/base/taskresult.h"
#include "data/content/contentfilestore.h"
#include "data/content/contentquestiondata.h"
#include "student/longrunningtask.h"

#include <QSet>
#include <QUuid>

bool TQuestionMedia::fetch(TTaskResult &result, const QList<int> &questionNums, QWidget *parent)
{
    // A set, so a question listed twice is looked up once.
    const QSet<int> questions(questionNums.cbegin(), questionNums.cend());
    QSet<QUuid> media;
    int totalBytes = 0;
    TContentQuestionData::instance()->collectMediaFiles(questions, QSet<QUuid>(), true, media,
                                                        totalBytes);
    if (media.isEmpty())
        return true;
    TContentFileStore *store = contentFileStore();
    TLongRunningTask fetching(true, parent, tr("Fetching media"), true, 0,
                              fetchShowDelayMs);
    // Queued, so the window is updated from its own thread's event loop, whichever thread reports
    // the progress.
    QObject::connect(store, &TContentFileStore::batchTransferProgress, &fetching,
                     &TLongRunningTask::setProgressPercent, Qt::QueuedConnection);
    return store->fetchBatch(media, QSet<QUuid>(), result);
}
