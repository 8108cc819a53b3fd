#ifndef TESTS_SUPPORT_LIBRARYSEED_H
#define TESTS_SUPPORT_LIBRARYSEED_H

#include "data/settings/programsettings.h"
#include "support/samplecontentlibrary.h"
#include "support/seededsession.h"

#include <QList>
#include <QString>

class TContentQuestion;

// A fresh copy of the seed holding, in place of its starter library, a
// small media library and library questions, read back into the process-wide catalogues as after a login:
//
//   Bach:     "Minuet" (notation, extract "Opening" used by a question),
//             "Toccata" (audio, extract "Coda")
//   Handel:   "Sonata" (notation, built in)
//   Images:   "Cover" (image)
//   No composer set: "Folk tune" (MIDI)
//   a notation file without a default extract, which the library never shows
//
// and the questions "Name the composer" (uses "Opening"), "Spell a chord"
// and "Count the beats" (both without media). The program runs as
// application 1 on the embedded engine, with users logging in, and an
// administrator is the session's user; the settings before come back when
// the seed goes.
class LibrarySeed
{
    Q_DISABLE_COPY(LibrarySeed)

public:
    enum : int {
        bachNum = 1,
        handelNum = 2,
        minuetFile = 1000001,
        toccataFile = 1000002,
        sonataFile = 1000003,
        coverFile = 1000004,
        folkFile = 1000005,
        orphanFile = 1000006,
        minuetWhole = 1000101,
        openingExtract = 1000102,
        toccataWhole = 1000103,
        codaExtract = 1000104,
        sonataWhole = 1000105,
        coverWhole = 1000106,
        folkWhole = 1000107,
        composerQuestion = 1000201,
        chordQuestion = 1000202,
        beatsQuestion = 1000203,
        appNum = 1
    };

    LibrarySeed();
    ~LibrarySeed();
    bool isValid() const { return m_errorText.isEmpty(); }
    const QString &errorText() const { return m_errorText; }
    TAppSession &session() { return m_seed.session(); }
    SeededSession &seed() { return m_seed; }
    QVariant value(const QString &sql) const { return m_seed.value(sql); }
    // Empty on success, else the database's error.
    QString exec(const QString &sql) const { return m_seed.main().exec(sql); }
    // Reads the question catalogue again from the database.
    bool readQuestions();
    // Reads the time signatures with the tempo ranges and the instruments
    // from the seed, as the data load after login does; empty on success,
    // else the error.
    QString loadMusicCatalogues();
    // Removes the notation file without a default extract, which refuses
    // every save of the Library page, for the tests that save; empty on
    // success, else the error.
    QString dropOrphanFile();
    // The process-wide content list, to which a test adds media items of
    // its own (support/librarymedia.h).
    SampleContentLibrary &library() { return m_library; }

private:
    void addMedia();
    void addQuestions();
    static TContentQuestion *newQuestion(int number, const QString &name);

    TProgramSettings m_savedSettings;
    SeededSession m_seed;
    SampleContentLibrary m_library;
    QString m_errorText;
};

#endif // TESTS_SUPPORT_LIBRARYSEED_H
