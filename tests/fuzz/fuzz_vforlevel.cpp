// A form level row as a school's levels or a cloud answer may hold it,
// read, bound back and checked: the check passes exactly when two forms
// and a sound option are allowed. A level that passes asks questions over
// a small catalogue holding a bare extract of every form: each either
// names the drill's reason (no allowed form has extracts) or plays one of
// the allowed forms, offered in form order, on four sounds or one, moved
// within an octave, and is marked right, wrong and unanswered.
// One row a line, fields separated by ";": INSTR_DIFF;INSTR_SAME;
// FORM_BINARY;FORM_TERNARY;FORM_RONDO;FORM_AABA;FORM_THEMEANDVAR

#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "fuzzinput.h"
#include "theory/catalogues/songformdata.h"
#include "topiclevelanswer.h"
#include "topics/form/vfordrill.h"
#include "topics/form/vforlevel.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <memory>

namespace {

const QStringList kColumns{"INSTR_DIFF", "INSTR_SAME",          "FORM_BINARY", "FORM_TERNARY",
                           "FORM_RONDO", "FORM_AABA", "FORM_THEMEANDVAR"};
constexpr int kQuestions = 4;
// The forms of the small catalogue: the last has no extract.
constexpr int kFormsWithExtracts = TVForLevel::FormCount - 1;

// A standard MIDI file of one note on each of channels 1 to 4.
QByteArray forExtract()
{
    QByteArray track;
    for (int channel = 0; channel < TVForDrill::sectionChannels; ++channel)
        track.append(QByteArray::fromHex("00") + char(0x90 + channel) + QByteArray::fromHex("3c50")
                     + QByteArray::fromHex("60") + char(0x80 + channel) + QByteArray::fromHex("3c00"));
    track.append(QByteArray::fromHex("00ff2f00"));
    QByteArray file = QByteArray::fromHex("4d546864000000060000000100604d54726b");
    const int size = track.size();
    file.append(char(size >> 24)).append(char(size >> 16)).append(char(size >> 8)).append(char(size));
    return file + track;
}

void fillForCatalogue()
{
    TSongFormList &forms = songForms().standardForms;
    if (!forms.isEmpty())
        return;
    for (int form = 0; form < kFormsWithExtracts; ++form) {
        TSongForm *songForm = forms.formFor(form);
        TSongFormFile file;
        file.formNumber = form;
        file.midiName = QStringLiteral("form%1.mid").arg(form);
        file.midiData = forExtract();
        songForm->files.append(file);
    }
}

void askForQuestion(TVForDrill &drill, const TVForLevel &level)
{
    const QString error = drill.generateQuestion();
    const bool askable = std::any_of(level.forms.cbegin(), level.forms.cbegin() + kFormsWithExtracts,
                                     [](bool allowed) { return allowed; });
    if (!error.isEmpty()) {
        fuzzCheck(error == QStringLiteral("TVForDrill.generateQuestion: No forms to select from!"),
                  "a refused question names the drill's reason");
        fuzzCheck(!askable, "a level with an allowed form of extracts asks it");
        return;
    }
    int previous = -1;
    for (const TSongForm *form : drill.formChoices) {
        fuzzCheck(form->formNumber > previous && level.forms[size_t(form->formNumber)],
                  "the choices are the level's forms in form order");
        previous = form->formNumber;
    }
    fuzzCheck(drill.correctChoice >= 0 && drill.correctChoice < drill.formChoices.size(), "the played form is offered");
    const QSet<int> sounds(drill.partInstruments.cbegin(), drill.partInstruments.cend());
    fuzzCheck(sounds.size() == 1 ? level.instrumentSame : level.instrumentDiff && sounds.size() == 4,
              "the sections sound as the level allows");
    fuzzCheck(qAbs(drill.transposition) <= TVForDrill::mostTransposition, "the move stays within an octave");

    drill.chosenChoice = drill.correctChoice;
    fuzzCheck(drill.isAnswerCorrect().isEmpty(), "the right form is right");
    drill.chosenChoice = -1;
    fuzzCheck(drill.isAnswerCorrect() == QStringLiteral("Answer not selected."), "no answer is no answer");
    if (drill.formChoices.size() > 1) {
        drill.chosenChoice = drill.correctChoice == 0 ? 1 : 0;
        fuzzCheck(drill.isAnswerCorrect().startsWith(QStringLiteral("The correct form was ")), "a wrong form is named");
        fuzzCheck(drill.answerSmf.eventCount() > 0, "a wrong form loads its extract");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList values = TFuzzInput(data, size).text().split(QLatin1Char(';'));
    if (values.size() != kColumns.size())
        return 0;
    const std::unique_ptr<TSqlQuery> row = readLevelRow(kColumns, values);
    if (!row)
        return 0;

    TVForLevel level;
    level.readColumns(*row);
    TSqlQuery binding;
    level.bindColumns(binding);
    const int forms = int(std::count(level.forms.cbegin(), level.forms.cend(), true));
    fuzzCheck(level.check().isEmpty() == (forms >= 2 && (level.instrumentDiff || level.instrumentSame)),
              "the check asks for two forms and a sound option");
    if (!level.check().isEmpty())
        return 0;

    fillForCatalogue();
    TVForDrill drill(nullptr, nullptr);
    drill.setTopicLevel(&level, {});
    seedRandom(static_cast<quint32>(size));
    for (int question = 0; question < kQuestions; ++question)
        askForQuestion(drill, level);
    return 0;
}
