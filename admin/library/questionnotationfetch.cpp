/*
 * Picks which question extract may receive default selections, then loads the notation while the
 * progress object exists.
 */
#include "admin/library/questionnotationfetch.h"

#include "admin/library/mediafetchprogress.h"
#include "data/content/contentquestion.h"
#include "data/content/questionextract.h"
#include "drill/kit/genericdrillinfo.h"

void fetchQuestionNotation(QString &error, TContentExtract *extract, TNotationScore *score,
                           TQuestionExtract *questionExtract, const TContentQuestion *question,
                           QWidget *progressParent)
{
    // Needs a name: an unnamed temporary would be destroyed before the loading starts.
    const TMediaFetchProgress progress(progressParent);
    // The defaults of a locked question go to the score alone.
    TQuestionExtract shown;
    TQuestionExtract *target = questionExtract;
    // Without a question the caller's own extract is used, just as for an editable one.
    if (questionExtract && question && !question->isEditable()) {
        shown = *questionExtract;
        target = &shown;
    }
    loadExtractNotation(error, extract, score, target, nullptr, false);
}
