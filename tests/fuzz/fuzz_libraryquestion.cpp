// A library question as teachers write it and other installations send it,
// run through the library-question engine over a small catalogue in
// memory. One row a line, fields separated by ";":
// Q;QUESTION_TYPE;ASSESS_TYPE;PROMPT_PLAY_TYPE;PROMPT_SHOW_TYPE;STARTING_TYPE;
//   STARTING_TONALITY;STARTING_TONIC;COUNTIN_BARS;COUNTIN_TIME_SIG;PLAY_METRONOME;
//   TAP_DRILL_TYPE;TAP_COUNTIN_BARS;TAP_ACCURACY;CHOICE_EXTRACT_TYPE;
//   CHOICE_POSITION_RANDOM;ENTER_CHORD_SYMBOL_TYPE;ENTER_HIGHLIGHT_TYPE;
//   DISPLAY_FIRST_NOTE;EDIT_ALLOWED_VOICES;PLAY_PIANO_INSTEAD
// C;CHOICE_TEXT;IS_CORRECT_ANSWER (choices numbered in order)
// E;EXTRACT_USAGE;CHOICE_SEQ_NUM;EXTRACT_NUM;OPTIONS (the rest of the line)
// A;SELECTED_INDEX;TEXT_ANSWER (the answer the form would store)
// The catalogue holds extracts 1 (three parts of two bars), 2 (one part),
// 3 (a recording), 4 (an image) and 5 (a file that is no notation).

#include "core/base/random.h"
#include "data/content/contentfile.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestionlist.h"
#include "data/content/mediausage.h"
#include "data/content/questionextract.h"
#include "data/topics/drill.h"
#include "drill/kit/genericdrillinfo.h"
#include "drill/kit/genericlevel.h"
#include "drill/kit/generictopic.h"
#include "fuzzapplication.h"
#include "fuzzinput.h"
#include "notation/io/notationdocument.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationvoice.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"
#include "support/memorycontentstore.h"
#include "support/samplecontentlibrary.h"

#include <QBuffer>
#include <QImage>
#include <QStringList>

#include <memory>

namespace {

// Turns rows of text into one library question, has a drill's engine generate it twice, and
// compares the outcomes. The rows fill a question that already stands in the shared question list,
// and a level naming that question's number leads the drill to it. Extract rows refer by number to
// files in a catalogue that outlives the single run. If generation succeeds, the answer row is put
// into the engine and assessed. The question list is shared state, so each run that reaches its
// end empties it for the next.
constexpr int kQuestionNum = 1000001;
constexpr int kTopicNum = 1000005;
// Counts the row letter at index 0, twenty settings at 1 to 20 and the question's text at 21. The
// match is exact, so a text that itself holds ";" makes a longer row, which is skipped.
constexpr int kQuestionFields = 22;
constexpr int kChoiceFields = 3;
// A minimum, unlike the other row sizes, because the options in the last field may contain ";"
// themselves.
constexpr int kLinkFields = 5;
constexpr int kAnswerFields = 3;

// Text that is no integer, or one too large for an int, reads as 0. The index must exist, which
// the callers ensure by checking the row's size first.
int number(const QStringList &fields, int index)
{
    return fields.at(index).trimmed().toInt();
}

// Bars belong to the score and are shared by its parts. With three parts, the first pass makes
// sure two bars exist and the later parts find them there, so bars are inserted only while the
// count is too low.
QByteArray notationBlob(int parts)
{
    TNotationScore score;
    for (int p = 0; p < parts; ++p) {
        TNotationPart *part = score.addPart(-1);
        for (int b = 0; b < 2; ++b) {
            if (score.barCount() <= b)
                score.insertBar(-1);
            part->measure(b)->voice(0)->setMusicString(QStringLiteral("L4 CDEF"), 0);
        }
    }
    score.relayout();
    return TNotationDocument::toBlob(score);
}

QByteArray imageBytes()
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file suffix to derive it from.
    QImage(4, 4, QImage::Format_RGB32).save(&buffer, "PNG");
    return png;
}

// The catalogue and its store, made once for every run.
struct LibraryQuestionCatalogue
{
    // The numbers given here are what an extract row's EXTRACT_NUM refers to, so existing inputs
    // change meaning if they are renumbered.
    LibraryQuestionCatalogue()
    {
        add(1, TMediaUsage::Notation, notationBlob(3));
        add(2, TMediaUsage::Notation, notationBlob(1));
        add(3, TMediaUsage::Audio, QByteArray("RIFF"));
        add(4, TMediaUsage::Image, imageBytes());
        add(5, TMediaUsage::Notation, QByteArray("<notation>"));
    }

    void add(int number, int kind, const QByteArray &data)
    {
        TContentFile *file =
            library.addFile(number, kind, QStringLiteral("File %1").arg(number), number, 2);
        // The UUID the store returns for the bytes is the link between the library's file and its
        // data.
        file->UUID = store.add(data);
    }

    MemoryContentStore store;
    SampleContentLibrary library;
};

// Expects a row of kQuestionFields fields. Apart from the two count-ins, numbers are taken over
// unchecked, so the engine meets values outside its enumerations too. A second question row
// overwrites the first.
void readQuestion(TContentQuestion &question, const QStringList &f)
{
    question.QUESTION_TYPE = number(f, 1);
    question.ASSESS_TYPE = number(f, 2);
    question.PROMPT_PLAY_TYPE = number(f, 3);
    question.PROMPT_SHOW_TYPE = number(f, 4);
    question.STARTING_TYPE = number(f, 5);
    question.STARTING_TONALITY = number(f, 6);
    question.STARTING_TONIC = number(f, 7);
    // Count-ins stay short: the count is the question's, not the reader's.
    question.COUNTIN_BARS = number(f, 8) % 16;
    question.COUNTIN_TIME_SIG = number(f, 9);
    question.PLAY_METRONOME = number(f, 10) != 0;
    question.TAP_DRILL_TYPE = number(f, 11);
    // The remainder keeps its sign: 35 becomes 3 and -20 becomes -4, so the value lies between -15
    // and 15.
    question.TAP_COUNTIN_BARS = number(f, 12) % 16;
    question.TAP_ACCURACY = number(f, 13);
    question.CHOICE_EXTRACT_TYPE = number(f, 14);
    question.CHOICE_POSITION_RANDOM = number(f, 15) != 0;
    question.ENTER_CHORD_SYMBOL_TYPE = number(f, 16);
    question.ENTER_HIGHLIGHT_TYPE = number(f, 17);
    question.DISPLAY_FIRST_NOTE = number(f, 18) != 0;
    question.EDIT_ALLOWED_VOICES = number(f, 19);
    question.PLAY_PIANO_INSTEAD = number(f, 20) != 0;
    question.questionName = question.instructions = f.at(21);
}

// Choice number 0 attaches the extract to the question itself, and n to the nth choice read so
// far. Choice rows must therefore come before the extract rows that name them: after two choices,
// a link to choice 3 is dropped before anything is allocated.
void readLink(TContentQuestion &question, const QStringList &f)
{
    const int choiceNumber = number(f, 2);
    if (choiceNumber < 0 || choiceNumber > question.choices.count())
        return;
    auto *link = new TQuestionExtract;
    link->QUESTION_NUM = question.QUESTION_NUM;
    link->EXTRACT_USAGE = number(f, 1);
    link->CHOICE_SEQ_NUM = choiceNumber;
    link->EXTRACT_NUM = number(f, 3);
    // Undoes the split on ";": the row "E;1;0;2;a;b" gives the options "a;b".
    link->OPTIONS = f.mid(4).join(QLatin1Char(';'));
    (choiceNumber == 0 ? question.extracts : question.choices.at(choiceNumber - 1)->extracts)
        .append(link);
}

// What two generations are compared by: the error, empty on success, and sizes rather than the
// contents of the notations.
struct LibraryQuestionRun
{
    QString error;
    int questionBars = 0;
    int assessmentBars = 0;
    int displayedItems = 0;
};

LibraryQuestionRun generate(TGenericDrillInfo *engine)
{
    // Seeding must come before generating, or random choices could differ between the two runs and
    // fail the comparison.
    seedRandom(1);
    LibraryQuestionRun run;
    run.error = engine->generateQuestion();
    run.questionBars = engine->questionNotation.barCount();
    run.assessmentBars = engine->assessmentNotation.barCount();
    run.displayedItems = engine->displayedItems.count();
    return run;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    startFuzzApplication();
    // Built during the first call, after the application has started, and then reused.
    static LibraryQuestionCatalogue catalogue;

    auto *question = new TContentQuestion(kQuestionNum);
    question->APP_NUM = 0;
    TContentQuestionList::library()->append(question);
    int selectedIndex = -1;
    QString textAnswer;
    for (const QString &line : TFuzzInput(data, size).text().split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char(';'));
        // Splitting yields at least one field even for an empty line, so first() is valid; rows of
        // an unknown kind or wrong size are ignored.
        const QString kind = fields.first();
        if (kind == QLatin1String("Q") && fields.size() == kQuestionFields) {
            readQuestion(*question, fields);
        } else if (kind == QLatin1String("C") && fields.size() == kChoiceFields) {
            question->setChoice(question->choices.count() + 1, fields.at(1),
                                number(fields, 2) != 0);
        } else if (kind == QLatin1String("E") && fields.size() >= kLinkFields) {
            readLink(*question, fields);
        } else if (kind == QLatin1String("A") && fields.size() == kAnswerFields) {
            // The last answer row wins, and without one the index stays -1. It is not checked
            // against the number of choices.
            selectedIndex = number(fields, 1);
            textAnswer = fields.at(2);
        }
    }

    TGenericTopic topic(kTopicNum);
    topic.customTopic = true;
    TGenericLevel level;
    level.questionNums = {kQuestionNum};
    level.randomQuestionOrder = false;
    level.contentPercentage = 100;
    // Declared after the topic and level, so it is destroyed before them.
    const std::unique_ptr<TDrill> drill(topic.createDrill(nullptr));
    drill->options.chordSymbolsEnabled.insert(1, true);
    drill->setTopicLevel(&level, {});
    fuzzCheck(drill->chooseLibraryQuestion(), "a level of library questions asks them");
    auto *engine = qobject_cast<TGenericDrillInfo *>(drill->libraryEngine);
    fuzzCheck(engine != nullptr, "the drill makes its engine");

    const LibraryQuestionRun first = generate(engine);
    // A retry generates the question again from the stored defaults.
    const LibraryQuestionRun second = generate(engine);
    fuzzCheck(first.error == second.error, "generating a question again gives the same error");
    fuzzCheck(first.questionBars == second.questionBars
                  && first.assessmentBars == second.assessmentBars
                  && first.displayedItems == second.displayedItems,
              "generating a question again gives the same notations and choices");
    if (first.error.isEmpty()) {
        fuzzCheck(engine->question == question, "the level's one question is asked");
        for (const TQuestionExtract *link : question->extracts) {
            const int usage = link->EXTRACT_USAGE;
            const bool hasDefault = usage == TMediaUsage::DisplayNotation
                || usage == TMediaUsage::CompareNotation;
            if (hasDefault && link->CHOICE_SEQ_NUM == 0 && link->modified)
                fuzzCheck(!link->OPTIONS.isEmpty(), "an extract given the default stores it");
        }
        engine->selectedIndex = selectedIndex;
        engine->textAnswer = textAnswer;
        // The answer notation is filled from the question's own and, like the two fields above,
        // must be set before assessing. The results are not checked; the calls only have to
        // complete.
        engine->answerNotation.assign(engine->questionNotation, true, false, true);
        drill->assessAnswer();
        engine->answerText();
    }
    // Comes after the last use of the question pointer. Every run appends a question with the same
    // number, so one left behind would share that number with the next run's.
    TContentQuestionList::library()->clear();
    // The media fetch shows the shared progress window; it goes with the
    // run, not with the application object when the process exits.
    delete TLongRunningTask::sharedProgressForm.data();
    return 0;
}
