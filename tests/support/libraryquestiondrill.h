#ifndef TESTS_SUPPORT_LIBRARYQUESTIONDRILL_H
#define TESTS_SUPPORT_LIBRARYQUESTIONDRILL_H

#include "drill/kit/genericlevel.h"
#include "drill/kit/generictopic.h"

#include <QList>

#include <memory>

class TDrill;
class TGenericDrillInfo;

// A drill of a custom topic whose one level asks the library questions
// given, in their order and nothing but them, with the syllabus options
// enabling the one chord symbol the library-question engine asks for.
struct LibraryQuestionDrill
{
    static constexpr int topicNum = 1000005;

    explicit LibraryQuestionDrill(const QList<int> &questionNums);
    ~LibraryQuestionDrill();

    // The drill's engine, once it has chosen its first library question.
    TGenericDrillInfo *engine() const;

    TGenericTopic topic;
    std::unique_ptr<TDrill> drill;
    TGenericLevel level;
};

#endif // TESTS_SUPPORT_LIBRARYQUESTIONDRILL_H
