/*
 * Fills a memory store and a sample library with one item per kind of media, then lets tests add
 * notation and questions on top. The members are built in the order seed, store, library, so the
 * session stands before the constructor body adds items to the other two. Questions do not go
 * through m_library: they are appended to the process-wide question list and refer to extracts by
 * number.
 */
#include "support/questionmediafixture.h"

#include "data/content/contentfile.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestionlist.h"
#include "data/content/questionextract.h"
#include "support/librarymedia.h"
#include "support/solidpng.h"

namespace {

// The extract's last bar is choraleBars, so it runs to the end of the piece.
constexpr int cadenceFirstBar = 5;

} // namespace

QuestionMediaFixture::QuestionMediaFixture()
{
    using namespace librarymedia;
    // The returned file is kept because the second extract is attached to it below.
    TContentFile *chorale = addItem(m_library, m_store, choraleFile, TContentFile::KindNotation,
                                    QStringLiteral("Chorale"), choraleWhole, choraleMusicXml(),
                                    choraleBars);
    m_library.addExtract(chorale, cadenceExtract, QStringLiteral("Cadence"), cadenceFirstBar,
                         choraleBars);
    addItem(m_library, m_store, waltzFile, TContentFile::KindNotation, QStringLiteral("Waltz"),
            waltzWhole, waltzMusicXml(), waltzBars);
    // The last argument is the item's length in its own unit: bars for notation, milliseconds for
    // audio and MIDI.
    addItem(m_library, m_store, tonesFile, TContentFile::KindAudio, QStringLiteral("Test tones"),
            tonesWhole, toneRecordingOpus(), toneLengthMs);
    addItem(m_library, m_store, folkTuneFile, TContentFile::KindMidi, QStringLiteral("Folk tune"),
            folkTuneWhole, folkTuneMidi(), folkTuneLengthMs);
    TContentFile *picture =
        addItem(m_library, m_store, pictureFile, TContentFile::KindImage,
                QStringLiteral("Picture"), pictureWhole,
                solidPng(pictureWidth, pictureHeight, Qt::darkCyan), 0);
    // A picture has no length, hence the 0 above; its extract carries the width and height in the
    // two position fields instead, here 320 and 200.
    picture->defaultExtract()->START_POS = pictureWidth;
    picture->defaultExtract()->END_POS = pictureHeight;
}

void QuestionMediaFixture::addNotation(int fileNum, int extractNum, const QByteArray &document,
                                       int bars)
{
    // The title is made from the file number, so file 7 is called "Notation 7".
    librarymedia::addItem(m_library, m_store, fileNum, TContentFile::KindNotation,
                          QStringLiteral("Notation %1").arg(fileNum), extractNum, document, bars);
}

TContentQuestion *QuestionMediaFixture::addQuestion(int questionType, int usage, int extractNum,
                                                    const QString &options)
{
    // Counting on from the list's size gives successive questions different numbers: 1000261 with
    // an empty list, 1000262 once that one is appended. This holds as long as nothing is removed
    // in between.
    auto *question = new TContentQuestion(questionNum + TContentQuestionList::library()->count());
    question->questionName = QStringLiteral("Question %1").arg(question->QUESTION_NUM);
    question->APP_NUM = LibrarySeed::appNum;
    question->QUESTION_TYPE = questionType;
    TContentQuestionList::library()->append(question);
    // With extract 0 and no options no link is set at all; options alone are enough to set one.
    if (extractNum > 0 || !options.isEmpty())
        question->setExtract(usage, extractNum, 0, options);
    // The link is looked up rather than assumed, since the step above may have been skipped.
    if (TQuestionExtract *link = question->questionExtract(usage, 0))
        link->isNew = false;
    return question;
}
