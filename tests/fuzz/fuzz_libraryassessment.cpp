// A library question's notations, choices and answer as teachers store
// them and students enter them, checked and marked as the engine does. One
// item a line, fields separated by ";":
// Q;QUESTION_TYPE;ASSESS_TYPE;ENTER_HIGHLIGHT_TYPE;ENTER_CHORD_SYMBOL_TYPE;
//   DISPLAY_FIRST_NOTE;EDIT_ALLOWED_VOICES;ALLOW_ENHARMONIC_NOTES;ALLOW_DIFFERENT_OCTAVES
// P;SCORE;MARKED;EDITABLE_VOICES;MUSIC|MUSIC|...   a part, one music index a bar
// H;SCORE;PART;BAR                                  a highlighted measure
// E;SCORE;PART;BAR;EVENT                            a highlighted event
// K;SCORE;BAR;OFFSET;JAZZ;ROW;CHORD;ROOT;SLASH      a chord symbol
// C;TEXT;IS_CORRECT_ANSWER                          a choice
// A;SELECTED_INDEX
// SCORE is 0 for the question notation, 1 the assessment, 2 the answer.

#include "data/content/contentquestion.h"
#include "data/content/questionchoice.h"
#include "data/topics/drill.h"
#include "drill/kit/genericdrillinfo.h"
#include "fuzzapplication.h"
#include "fuzzinput.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationbarchord.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationvoice.h"

#include <QStringList>

#include <iterator>
#include <memory>

namespace {

// These limits keep the score small however many lines the input has, so a run stays short.
constexpr int kMaxParts = 4;
constexpr int kMaxBars = 6;
constexpr int kMaxChoices = 6;
constexpr int kMaxChordRow = 2;
constexpr int kMaxOffset = 9600;

// The input picks bars by index from this table, 0 to 5, and cannot supply music text of its own.
const char *const kMusic[] = {"L4 CDEF", "L2 CE", "L1 R", "L8 CDEFGABC", "L4 C L2 D L4 E",
                              "L4 GGGG"};

// A missing field, or one that is not a number, reads as 0. A line "Q;1" thus sets the question
// type to 1 and every other setting to 0 or false.
int number(const QStringList &fields, int index)
{
    return index < fields.size() ? fields.at(index).trimmed().toInt() : 0;
}

// The scores belong to the info object. Any number but 0, 1 or 2 gives null, which the reading
// loop tests before using the score.
TNotationScore *scoreOf(TGenericDrillInfo &info, int index)
{
    switch (index) {
    case 0:
        return &info.questionNotation;
    case 1:
        return &info.assessmentNotation;
    case 2:
        return &info.answerNotation;
    default:
        return nullptr;
    }
}

void readQuestion(TContentQuestion &question, const QStringList &f)
{
    question.QUESTION_TYPE = number(f, 1);
    question.ASSESS_TYPE = number(f, 2);
    question.ENTER_HIGHLIGHT_TYPE = number(f, 3);
    question.ENTER_CHORD_SYMBOL_TYPE = number(f, 4);
    question.DISPLAY_FIRST_NOTE = number(f, 5) != 0;
    question.EDIT_ALLOWED_VOICES = number(f, 6);
    question.ALLOW_ENHARMONIC_NOTES = number(f, 7) != 0;
    question.ALLOW_DIFFERENT_OCTAVES = number(f, 8) != 0;
}

// Adds one part and fills its bars until the limit or the first unknown index: "0|2|9" sets two
// bars and stops at the 9. An empty music field still splits into one empty text, which reads as
// index 0 and gives one bar.
void readPart(TNotationScore &score, const QStringList &f)
{
    if (score.partCount() >= kMaxParts)
        return;
    TNotationPart *part = score.addPart(-1);
    part->editable = number(f, 2) != 0;
    part->usedVoices = number(f, 3);
    const QStringList bars = f.value(4).split(QLatin1Char('|'));
    for (int b = 0; b < bars.size() && b < kMaxBars; ++b) {
        const int music = bars.at(b).trimmed().toInt();
        if (music < 0 || music >= int(std::size(kMusic)))
            break;
        // Bars are shared by the score's parts, so one is added only when this part runs past
        // those present. A second part of two bars in a three-bar score adds none.
        if (score.barCount() <= b)
            score.insertBar(-1);
        TNotationMeasure *measure = part->measure(b);
        if (!measure)
            break;
        measure->voice(0)->setMusicString(QString::fromLatin1(kMusic[music]), 0);
    }
}

// Indices are tested against what the score holds at this moment, so a highlight only takes effect
// if the line of its part came earlier. An index out of range drops the line.
void readHighlight(TNotationScore &score, const QStringList &f, bool event)
{
    const int p = number(f, 2);
    const int b = number(f, 3);
    if (p < 0 || p >= score.partCount() || b < 0 || b >= score.part(p)->measureCount())
        return;
    TNotationMeasure *measure = score.part(p)->measureAt(b);
    if (!event) {
        measure->highlighted = true;
        return;
    }
    // Events are marked in the first voice only, the one that readPart fills.
    TNotationVoice *voice = measure->voiceAt(0);
    const int e = number(f, 4);
    if (voice && e >= 0 && e < voice->eventCount())
        voice->event(e)->highlighted = true;
}

void readChord(TNotationScore &score, const QStringList &f)
{
    const int b = number(f, 2);
    const int row = number(f, 5);
    if (b < 0 || b >= score.barCount() || row < 0 || row > kMaxChordRow)
        return;
    // The pointer owns the chord until it is released to the score, so the early return for a
    // duplicate frees it.
    auto chord = std::make_unique<TNotationBarChord>();
    // An offset out of range is moved to the nearest limit rather than refused: -5 becomes 0 and
    // 20000 becomes 9600.
    chord->offset = qBound(0, number(f, 3), kMaxOffset);
    chord->isJazz = number(f, 4) != 0;
    chord->row = row;
    // Offset, kind and row together identify a symbol in its bar, and the first one wins. The
    // offset is compared after bounding, so lines with 9600 and 20000 clash if the rest agrees.
    if (score.barAt(b)->findChord(chord->offset, chord->isJazz, chord->row))
        return;
    chord->chordNumber = number(f, 6);
    chord->jazzRootDegree = number(f, 7);
    chord->jazzSlashDegree = number(f, 8);
    score.addBarChord(b, chord.release());
}

int chordsInRow(const TNotationScore &score, int row)
{
    int n = 0;
    for (int b = 0; b < score.barCount(); ++b) {
        const TNotationBar *bar = score.barAt(b);
        for (int c = 0; c < bar->chordCount(); ++c)
            n += bar->chord(c)->row == row ? 1 : 0;
    }
    return n;
}

} // namespace

// Builds a question, its three scores and the student's answer from the lines, then validates,
// prepares choices and marks. The lines take effect in order: a later Q line replaces the
// settings, and chord or highlight lines need their bars to exist already.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    startFuzzApplication();
    TDrill drill(nullptr, nullptr);
    auto *info = new TGenericDrillInfo(&drill);
    TContentQuestion question(1000070);
    info->question = &question;
    info->choiceItemsQuestionNum = question.QUESTION_NUM;
    info->questionNotationName = QStringLiteral("Question");
    info->assessmentNotationName = QStringLiteral("Key");
    // Keeps the choices out of random order, so that the same input gives the same run.
    question.CHOICE_POSITION_RANDOM = false;

    const QStringList lines = TFuzzInput(data, size).text().split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList f = line.split(QLatin1Char(';'));
        const QString kind = f.value(0).trimmed();
        // Looked up for every line, although the field means something else on Q, C and A lines;
        // those branches do not use the score.
        TNotationScore *score = scoreOf(*info, number(f, 1));
        if (kind == QLatin1String("Q"))
            readQuestion(question, f);
        else if (kind == QLatin1String("P") && score)
            readPart(*score, f);
        else if ((kind == QLatin1String("H") || kind == QLatin1String("E")) && score)
            readHighlight(*score, f, kind == QLatin1String("E"));
        else if (kind == QLatin1String("K") && score)
            readChord(*score, f);
        else if (kind == QLatin1String("C") && question.choices.count() < kMaxChoices)
            question.setChoice(question.choices.count() + 1, f.value(1), number(f, 2) != 0);
        else if (kind == QLatin1String("A"))
            info->selectedIndex = number(f, 1);
    }

    info->validateQuestionNotation(false);
    info->validateQuestionNotation(true);
    info->validateAssessmentNotation();
    if (question.QUESTION_TYPE == TContentQuestion::MultipleChoice) {
        // Text choices only: nothing is fetched.
        question.CHOICE_EXTRACT_TYPE = 0;
        info->prepareChoices();
        // Either nothing is shown or all of it: with four choices, a count of three would fail.
        fuzzCheck(info->displayedItems.isEmpty()
                      || info->displayedItems.count() == question.choices.count(),
                  "every choice is shown once");
    }
    // Tapping questions have been validated above but are not marked here.
    if (question.QUESTION_TYPE == TContentQuestion::Tapping)
        return 0;

    // Counted before marking, so the bound below rests on the answer as entered. Both values of
    // the flag are added to take in every symbol.
    const int answerSymbols = info->answerNotation.barChordCount(true)
        + info->answerNotation.barChordCount(false);
    // Returns an empty text for a right answer. The counts read below are the drill's own, so
    // marking has to come first.
    const QString verdict = info->isAnswerCorrect();
    info->answerText();
    const TDrill::ComplexScore &counts = drill.questionComplexScore;
    fuzzCheck(counts.expected >= 0 && counts.incorrect >= 0 && counts.correct >= 0,
              "no negative counts");
    if (question.QUESTION_TYPE == TContentQuestion::ChordSymbols) {
        // With three symbols expected, two right and one wrong add up, while a symbol left
        // uncounted would not.
        fuzzCheck(counts.correct + counts.incorrect == counts.expected,
                  "every assessed symbol is right or wrong");
        // Bounds what marking may put in row 1 of the result: two answer symbols and one row 1
        // symbol in the assessment allow three at most.
        fuzzCheck(chordsInRow(info->resultNotation, 1)
                      <= answerSymbols + chordsInRow(info->assessmentNotation, 1),
                  "one copy at most per answer symbol");
        // Holds both ways: an answer with no wrong symbol must pass, and one with any must not.
        fuzzCheck(verdict.isEmpty() == (counts.incorrect == 0), "a wrong symbol fails the answer");
    }
    return 0;
}
