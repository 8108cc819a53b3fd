#ifndef DATA_TOPICS_LIBRARYQUESTIONENGINE_H
#define DATA_TOPICS_LIBRARYQUESTIONENGINE_H

#include <QObject>
#include <QString>

class QWidget;

// What a drill asks of the engine that poses questions from the question
// library in place of the topic's own. The engine lives with the
// library-question kit above the topic model, which installs its factory
// in the drill hooks; the drill makes one as its child on first need.
class TLibraryQuestionEngine : public QObject
{
    Q_OBJECT

public:
    explicit TLibraryQuestionEngine(QObject *parent) : QObject(parent) {}

    // Empty on success, else why no question could be made.
    virtual QString generateQuestion() = 0;
    virtual QString answerText() = 0;
    // Empty when the stored answer is right, else the reason shown.
    virtual QString isAnswerCorrect() = 0;
    virtual QWidget *resultWidget(QWidget *parent) = 0;
};

#endif // DATA_TOPICS_LIBRARYQUESTIONENGINE_H
