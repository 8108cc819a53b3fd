#include "admin/library/questionnotationfetch.h"

#include "data/content/contentfilestore.h"
#include "data/content/contentquestion.h"
#include "data/content/questionextract.h"
#include "drill/kit/genericdrillinfo.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"

#include <QCoreApplication>

namespace {

constexpr int fetchShowDelayMs = 100;

} // namespace

void fetchQuestionNotation(QString &error, TContentExtract *extract, TNotationScore *score,
                           TQuestionExtract *questionExtract, const TContentQuestion *question,
                           QWidget *progressParent)
{
    TLongRunningTask task(true, progressParent,
                          QCoreApplication::translate("TContentExtractedWidget", "Fetching media"),
                          true, TProgressForm::CloudAnimation, fetchShowDelayMs);
    if (TContentFileStore *store = contentFileStore())
        QObject::connect(store, &TContentFileStore::transferProgress, &task,
                         [&task](qlonglong received, qlonglong total) {
                             task.setProgressValueMaximum(int(received), int(total));
                         });
    // The defaults of a locked question go to the score alone.
    TQuestionExtract shown;
    TQuestionExtract *target = questionExtract;
    if (questionExtract && question && !question->isEditable()) {
        shown = *questionExtract;
        target = &shown;
    }
    loadExtractNotation(error, extract, score, target, nullptr, false);
}
