#ifndef TESTS_SUPPORT_QUESTIONMEDIAFIXTURE_H
#define TESTS_SUPPORT_QUESTIONMEDIAFIXTURE_H

#include "support/libraryseed.h"
#include "support/memorycontentstore.h"
#include "support/samplecontentlibrary.h"

#include <QByteArray>
#include <QString>

class TContentQuestion;

// The library seed's session with media that load: the chorale and the
// waltz (notation), the test tones (audio), the folk tune (MIDI) and a
// 320 by 200 picture, each a library item in the memory store with its
// whole-item extract; the chorale also has the extract "Cadence", bars 5
// to 8. Questions made here are editable library questions in memory.
class QuestionMediaFixture
{
    Q_DISABLE_COPY(QuestionMediaFixture)

public:
    enum : int {
        choraleFile = 1000061,
        waltzFile = 1000062,
        tonesFile = 1000063,
        folkTuneFile = 1000064,
        pictureFile = 1000065,
        choraleWhole = 1000161,
        waltzWhole = 1000162,
        tonesWhole = 1000163,
        folkTuneWhole = 1000164,
        pictureWhole = 1000165,
        cadenceExtract = 1000166,
        questionNum = 1000261,
        pictureWidth = 320,
        pictureHeight = 200
    };

    QuestionMediaFixture();
    bool isValid() const { return m_seed.isValid(); }
    QString errorText() const { return m_seed.errorText(); }
    TAppSession &session() { return m_seed.session(); }
    LibrarySeed &seed() { return m_seed; }
    MemoryContentStore &store() { return m_store; }

    // A further notation item of the library holding the document.
    void addNotation(int fileNum, int extractNum, const QByteArray &document, int bars);
    // A question of the type in the library's question list, using the
    // extract for the usage with those OPTIONS (none for extract 0).
    TContentQuestion *addQuestion(int questionType, int usage, int extractNum,
                                  const QString &options);

private:
    LibrarySeed m_seed;
    MemoryContentStore m_store;
    SampleContentLibrary m_library;
};

#endif // TESTS_SUPPORT_QUESTIONMEDIAFIXTURE_H
