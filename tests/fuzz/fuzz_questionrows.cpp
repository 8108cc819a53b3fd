// The rows of a library question as schools and content packs store them,
// one row a line, fields separated by ";":
// Q;QUESTION_TYPE;APP_NUM;PROMPT_PLAY_TYPE;PROMPT_SHOW_TYPE;STARTING_TYPE;TAP_DRILL_TYPE;
//   ASSESS_TYPE;ENTER_CHORD_SYMBOL_TYPE;CHOICE_EXTRACT_TYPE;ENTER_HIGHLIGHT_TYPE;
//   EDIT_ALLOWED_VOICES;QUESTION_NAME;INSTRUCTIONS
// C;CHOICE_SEQ_NUM;CHOICE_TEXT;IS_CORRECT_ANSWER;RESULT_PLAY_TYPE;RESULT_SHOW_TYPE
// E;EXTRACT_USAGE;CHOICE_SEQ_NUM;EXTRACT_NUM
// Choices and links are taken as the catalogue's reader takes them: a
// choice number that skips one ends the rows (the table's key rules out a
// repeated one), a link to a missing choice is left out.

#include "data/content/contentquestion.h"
#include "fuzzinput.h"

#include <QStringList>

namespace {

// Input lines are split at ";" and handed by their first field to the reader for that kind of row,
// and all the readers fill the same question. The counts here include that first field, so a
// question row is the letter and 13 columns, and a row of another size is skipped. Order matters:
// a link reaches only choices read before it, and a refused choice ends the loop. Whatever was
// read by then is checked, put through the question's queries and, if it has choices, tested again
// with its last one copied.
constexpr int kQuestionFields = 14;
constexpr int kChoiceFields = 6;
constexpr int kLinkFields = 4;

// Text that is no number, or one too large for an int, becomes 0 rather than an error. The index
// must lie within the row, which the caller's field count ensures.
int number(const QStringList &fields, int index)
{
    return fields.at(index).trimmed().toInt();
}

// A later question row overwrites these fields but leaves the choices and links already read. Type
// values go in without a range check, and the tap metronome mode is updated last, when the types
// are in place.
void readQuestion(TContentQuestion &question, const QStringList &f)
{
    question.QUESTION_TYPE = number(f, 1);
    question.APP_NUM = number(f, 2);
    question.PROMPT_PLAY_TYPE = number(f, 3);
    question.PROMPT_SHOW_TYPE = number(f, 4);
    question.STARTING_TYPE = number(f, 5);
    question.TAP_DRILL_TYPE = number(f, 6);
    question.ASSESS_TYPE = number(f, 7);
    question.ENTER_CHORD_SYMBOL_TYPE = number(f, 8);
    question.CHOICE_EXTRACT_TYPE = number(f, 9);
    question.ENTER_HIGHLIGHT_TYPE = number(f, 10);
    question.EDIT_ALLOWED_VOICES = number(f, 11);
    question.questionName = f.at(12);
    question.instructions = f.at(13);
    question.updateTapMetronomeMode();
}

// False when the row ends the reading.
bool readChoice(TContentQuestion &question, const QStringList &f)
{
    // With two choices held only 3 is accepted, while 2 or 4 ends the reading. Unreadable text
    // gives 0, which never matches because the first number expected is 1.
    const int choiceNumber = number(f, 1);
    if (choiceNumber != question.choices.count() + 1)
        return false;
    auto *choice = new TQuestionChoice;
    choice->question = &question;
    choice->QUESTION_NUM = question.QUESTION_NUM;
    choice->CHOICE_SEQ_NUM = choiceNumber;
    choice->choiceText = choice->storedChoiceText = f.at(2);
    choice->IS_CORRECT_ANSWER = number(f, 3) != 0;
    choice->RESULT_PLAY_TYPE = number(f, 4);
    choice->RESULT_SHOW_TYPE = number(f, 5);
    question.choices.append(choice);
    return true;
}

void readLink(TContentQuestion &question, const QStringList &f)
{
    // Number 0 links the extract to the question itself, and so does an unreadable one. With two
    // choices read, 1 and 2 pick a choice by index 0 and 1, and 3 is dropped before anything is
    // allocated.
    const int choiceNumber = number(f, 2);
    if (choiceNumber < 0 || choiceNumber > question.choices.count())
        return;
    auto *link = new TQuestionExtract;
    link->QUESTION_NUM = question.QUESTION_NUM;
    link->EXTRACT_USAGE = number(f, 1);
    link->CHOICE_SEQ_NUM = choiceNumber;
    link->EXTRACT_NUM = number(f, 3);
    (choiceNumber == 0 ? question.extracts : question.choices.at(choiceNumber - 1)->extracts)
        .append(link);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TContentQuestion question(1000001);
    for (const QString &line : TFuzzInput(data, size).text().split(QLatin1Char('\n'))) {
        // Empty fields are kept, so "C;1;;0;0;0" still counts six. There is no quoting: a ";"
        // inside a text adds a field and the row is skipped.
        const QStringList fields = line.split(QLatin1Char(';'));
        const QString kind = fields.first();
        if (kind == QLatin1String("Q") && fields.size() == kQuestionFields)
            readQuestion(question, fields);
        else if (kind == QLatin1String("C") && fields.size() == kChoiceFields
                 && !readChoice(question, fields))
            break;
        else if (kind == QLatin1String("E") && fields.size() == kLinkFields)
            readLink(question, fields);
    }

    // This runs after an early break too, on the rows taken so far.
    const QString message = question.check();
    fuzzCheck(!message.contains(QLatin1String("Internal error")),
              "choices read in order are numbered without gaps");
    // The rule goes one way: a named question may still be refused for another reason.
    fuzzCheck(!question.questionName.isEmpty() || !message.isEmpty(), "a question needs a name");
    // The results from here to the extract query are not compared with anything; the calls only
    // have to cope with whatever types and texts were read.
    question.htmlDescription();
    bool first = false;
    bool second = false;
    int selection = -1;
    int firstMode = -1;
    int secondMode = -1;
    question.voiceEditSettings(first, second, selection, firstMode, secondMode);
    question.highlightMissingText();
    question.usesAnyExtract({});
    if (!question.choices.isEmpty()) {
        // Counted before the copy is made: with three choices, index 2 is copied and the new
        // choice must be number 4.
        const int count = question.choices.count();
        const TQuestionChoice *copy = question.copyChoice(count - 1);
        fuzzCheck(copy->CHOICE_SEQ_NUM == count + 1 && !copy->IS_CORRECT_ANSWER,
                  "a copied choice comes last and is not correct");
        fuzzCheck(question.choices.check(question.CHOICE_EXTRACT_TYPE).indexOf(
                      QLatin1String("Internal error")) < 0,
                  "a copied choice keeps the numbering");
    }
    return 0;
}
