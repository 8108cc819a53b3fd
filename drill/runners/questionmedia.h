#ifndef DRILL_RUNNERS_QUESTIONMEDIA_H
#define DRILL_RUNNERS_QUESTIONMEDIA_H

#include <QCoreApplication>
#include <QList>

class QWidget;
class TTaskResult;

// Brings the media files that library questions need, their result pages'
// too, into the content store's cache before the questions are asked. The
// transfer runs behind the progress window ("Fetching media", shown after
// fetchShowDelayMs over parent), which follows the store's batch progress.
// True when there was nothing to fetch or everything came; otherwise the
// store's failure (or the student's cancelling) is in result.
class TQuestionMedia
{
    Q_DECLARE_TR_FUNCTIONS(TQuestionMedia)

public:
    static constexpr int fetchShowDelayMs = 100;

    TQuestionMedia() = delete;

    static bool fetch(TTaskResult &result, const QList<int> &questionNums, QWidget *parent);
};

#endif // DRILL_RUNNERS_QUESTIONMEDIA_H
