// Writes the cadence pieces as MusicXML with the program's own writer, one
// file for every piece of a compact source.
//
//   makecadences <piece source> <output folder>
//
// The source, line by line (a line whose first word begins with '#' is a
// comment, a blank line ends a piece):
//   piece <file name>          starts a piece, written as that file
//   key major | minor          C major or A minor
//   tempo <crotchets a minute>
//   soprano | alto | tenor | bass <music string>
//                              the voice in the program's music strings;
//                              '|' marks the bars for the reader and is
//                              passed over
// Every piece is in 4/4 and needs all four voices, of the same length in
// whole bars. (The metre is the one the time-signature catalogue knows
// without the database: the tool runs before there is one.) The upper
// voices go on a treble staff, the lower on a bass staff, each staff in two
// voices; whether the lower staff shows as a piano's chords is the
// catalogue row's.

#include "notation/io/musicxmlwriter.h"
#include "notation/geometry/notationfonts.h"
#include "notation/geometry/notationnames.h"
#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "theory/key.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"
#include "theory/timesig.h"
#include "theory/duration.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

#include <array>
#include <cstdio>

namespace {

const QStringList cadVoiceNames{QStringLiteral("soprano"), QStringLiteral("alto"),
                                QStringLiteral("tenor"), QStringLiteral("bass")};
constexpr int cadVoiceCount = 4;
constexpr int cadPianoProgram = 1;
constexpr int cadTimeSig = TTimeSigClass::ts44;

struct CadencePiece
{
    QString fileName;
    int line = 0;
    TTonalityClass::Type tonality = TTonalityClass::tonNone;
    int tempo = 0;
    std::array<QString, cadVoiceCount> voices;
};

// The ticks of a voice, or -1 when its music string holds no note.
int cadVoiceTicks(const QString &music)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, music, true);
    if (notes.isEmpty())
        return -1;
    int ticks = 0;
    for (const TMidiPlayNote &note : qAsConst(notes))
        ticks += durationLength(note.duration, note.dotted, Music::NotationTicksPerWhole).length;
    return ticks;
}

// Empty when the piece is complete, else what is missing.
QString cadCheckPiece(const CadencePiece &piece)
{
    if (piece.tonality == TTonalityClass::tonNone)
        return QStringLiteral("no key");
    if (piece.tempo <= 0)
        return QStringLiteral("no tempo");
    const int bar = barTicks(cadTimeSig);
    const int ticks = cadVoiceTicks(piece.voices[0]);
    for (int v = 0; v < cadVoiceCount; ++v) {
        const int voiceTicks = cadVoiceTicks(piece.voices[std::size_t(v)]);
        if (voiceTicks < 0)
            return QStringLiteral("no %1").arg(cadVoiceNames.at(v));
        if (voiceTicks != ticks || voiceTicks % bar != 0)
            return QStringLiteral("the %1 does not fill the bars of the soprano").arg(cadVoiceNames.at(v));
    }
    return QString();
}

TNotationPart *cadAddStaff(TNotationScore &score, const QString &name, TClefTypeClass::Type clef)
{
    TNotationPart *part = score.addPart(-1);
    part->partName = name;
    part->setClefType(clef);
    part->playChannel = score.partCount();
    part->playProgram = cadPianoProgram;
    return part;
}

void cadFillVoice(TNotationPart *part, TNotationScore &score, int v, const QString &music,
                  TNotationStemDirection stem)
{
    part->setVoiceMusicString(music, &score, v, int(stem), v == 0);
}

QString cadWritePiece(const CadencePiece &piece, const QDir &folder)
{
    TNotationScore score;
    score.defaultTimeSignature = cadTimeSig;
    score.setKey(TKey(piece.tonality, 0, true));
    score.playTempo = piece.tempo;
    const auto &voices = piece.voices;
    TNotationPart *upper = cadAddStaff(score, QStringLiteral("Soprano and Alto"), TClefTypeClass::ctTreble);
    TNotationPart *lower = cadAddStaff(score, QStringLiteral("Tenor and Bass"), TClefTypeClass::ctBass);
    cadFillVoice(upper, score, 0, voices[0], TNotationStemDirection::Up);
    cadFillVoice(upper, score, 1, voices[1], TNotationStemDirection::Down);
    cadFillVoice(lower, score, 0, voices[2], TNotationStemDirection::Up);
    cadFillVoice(lower, score, 1, voices[3], TNotationStemDirection::Down);
    score.relayout();
    QSaveFile file(folder.filePath(piece.fileName));
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    TMusicXmlWriter writer(&file);
    writer.write(&score);
    if (!file.commit())
        return file.errorString();
    return QString();
}

// Reads one line into the piece; empty when it is understood.
QString cadReadLine(CadencePiece &piece, const QString &word, const QString &rest)
{
    if (word == QLatin1String("key")) {
        if (rest == QLatin1String("major"))
            piece.tonality = TTonalityClass::tonMajor;
        else if (rest == QLatin1String("minor"))
            piece.tonality = TTonalityClass::tonMinor;
        else
            return QStringLiteral("unknown key %1").arg(rest);
    } else if (word == QLatin1String("tempo")) {
        piece.tempo = rest.toInt();
    } else if (cadVoiceNames.contains(word)) {
        piece.voices[std::size_t(cadVoiceNames.indexOf(word))] = rest;
    } else {
        return QStringLiteral("unknown line %1").arg(word);
    }
    return QString();
}

int cadFail(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return cadFail(QStringLiteral("Usage: makecadences <piece source> <output folder>"));
    const QString fontError = initNotationFonts();
    if (!fontError.isEmpty())
        return cadFail(fontError);
    QFile source(arguments.at(1));
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
        return cadFail(QStringLiteral("Cannot read %1").arg(source.fileName()));
    const QDir folder(arguments.at(2));
    if (!folder.mkpath(QStringLiteral(".")))
        return cadFail(QStringLiteral("Cannot make %1").arg(folder.path()));

    QList<CadencePiece> pieces;
    QTextStream in(&source);
    int lineNumber = 0;
    bool open = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++lineNumber;
        const QString word = line.section(QLatin1Char(' '), 0, 0);
        const QString rest = line.section(QLatin1Char(' '), 1).trimmed();
        if (word.startsWith(QLatin1Char('#')))
            continue;
        if (line.isEmpty()) {
            open = false;
            continue;
        }
        if (word == QLatin1String("piece")) {
            pieces.append(CadencePiece());
            pieces.last().fileName = rest;
            pieces.last().line = lineNumber;
            open = true;
            continue;
        }
        if (!open)
            return cadFail(QStringLiteral("line %1: outside a piece").arg(lineNumber));
        const QString error = cadReadLine(pieces.last(), word, rest);
        if (!error.isEmpty())
            return cadFail(QStringLiteral("line %1: %2").arg(lineNumber).arg(error));
    }
    for (const CadencePiece &piece : qAsConst(pieces)) {
        QString error = cadCheckPiece(piece);
        if (error.isEmpty())
            error = cadWritePiece(piece, folder);
        if (!error.isEmpty())
            return cadFail(QStringLiteral("%1 (line %2): %3").arg(piece.fileName).arg(piece.line).arg(error));
    }
    return 0;
}
