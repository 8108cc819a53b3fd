#ifndef ADMIN_LIBRARY_QUESTIONNOTATIONFETCH_H
#define ADMIN_LIBRARY_QUESTIONNOTATIONFETCH_H

#include <QString>

class QWidget;
class TContentExtract;
class TContentQuestion;
class TNotationScore;
class TQuestionExtract;

// Loads a question's notation for the library editors as the question
// engine does (the extract cut to its range, then the question extract's
// selections, no highlighting), while the shared progress window shows
// "Fetching media" over progressParent with the store's transfer progress.
// An empty OPTIONS is given the usage's default selections; the record
// takes them only when question may be edited, so that looking at a locked
// question changes nothing of it. question may be null; error is empty on
// success.
void fetchQuestionNotation(QString &error, TContentExtract *extract, TNotationScore *score,
                           TQuestionExtract *questionExtract, const TContentQuestion *question,
                           QWidget *progressParent);

#endif // ADMIN_LIBRARY_QUESTIONNOTATIONFETCH_H
