/*
 * Carries one question from the drill to whatever presents it, as a plain value whose members can
 * also be reached by name through Qt's property system. Copying a question copies its texts, flags
 * and numbers, but the choices, notation, music files and tapping options sit behind shared
 * pointers, so a change made through one copy shows in the others.
 */
#ifndef DATA_TOPICS_DRILLQUESTION_H
#define DATA_TOPICS_DRILLQUESTION_H

#include "data/topics/drill.h"
#include "data/topics/drillchoices.h"
#include "theory/midifile/smf.h"
#include "theory/tappingoptions.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QUuid>

// A forward declaration is enough because the class only holds a shared pointer to the score; code
// that uses the score itself must include its header.
class TNotationScore;

// Everything a presenter needs to pose one question (TDrill::Question):
// instructions, choices, pictures, notation and music to play, the labels
// and states of its buttons, tapping options, indicators and the metre.
class TDrillQuestion
{
    // A gadget has properties but no signals, so changing a member notifies nobody. MEMBER makes
    // each property readable and writable without accessor methods.
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QSharedPointer<TDrill::Choices> choices MEMBER choices)
    Q_PROPERTY(QSharedPointer<TDrill::Choices> choices2 MEMBER choices2)
    Q_PROPERTY(QString instructions MEMBER instructions)
    Q_PROPERTY(QString instructions2 MEMBER instructions2)
    Q_PROPERTY(QString image MEMBER image)
    Q_PROPERTY(QSharedPointer<TNotationScore> notation MEMBER notation)
    Q_PROPERTY(QString midiPlay MEMBER midiPlay)
    Q_PROPERTY(QSharedPointer<TSMF> metronomeSMF MEMBER metronomeSMF)
    Q_PROPERTY(QSharedPointer<TSMF> playSMF MEMBER playSMF)
    Q_PROPERTY(QString submitLabel MEMBER submitLabel)
    Q_PROPERTY(bool submitEnabled MEMBER submitEnabled)
    Q_PROPERTY(QString clearLabel MEMBER clearLabel)
    Q_PROPERTY(QString replayLabel MEMBER replayLabel)
    Q_PROPERTY(bool replayEnabled MEMBER replayEnabled)
    Q_PROPERTY(QString startLabel MEMBER startLabel)
    Q_PROPERTY(QString playAnswerLabel MEMBER playAnswerLabel)
    Q_PROPERTY(QString topicCode MEMBER topicCode)
    Q_PROPERTY(QSharedPointer<TTappingOptions> tapping MEMBER tapping)
    Q_PROPERTY(QString indicator1Label MEMBER indicator1Label)
    Q_PROPERTY(QString indicator2Label MEMBER indicator2Label)
    Q_PROPERTY(bool indicatorsEnabled MEMBER indicatorsEnabled)
    Q_PROPERTY(int tempo MEMBER tempo)
    Q_PROPERTY(int tempoNote MEMBER tempoNote)
    Q_PROPERTY(bool timeSigCompound MEMBER timeSigCompound)
    Q_PROPERTY(int timeSigBeatType MEMBER timeSigBeatType)
    Q_PROPERTY(int tuningAdjustCents MEMBER tuningAdjustCents)
    Q_PROPERTY(bool needsProgress MEMBER needsProgress)

public:
    static constexpr int defaultBeatType = 4;

    QUuid id;
    // The shared pointers start null, so test them before use.
    QSharedPointer<TDrill::Choices> choices;
    QSharedPointer<TDrill::Choices> choices2;
    QString instructions;
    QString instructions2;
    QString image;
    QSharedPointer<TNotationScore> notation;
    // A music string.
    QString midiPlay;
    QSharedPointer<TSMF> metronomeSMF;
    QSharedPointer<TSMF> playSMF;
    // Translated when the question is constructed, so a later change of language doesn't alter a
    // question that already exists. The labels without an initializer start empty.
    QString submitLabel = QCoreApplication::translate("Question", "Submit");
    bool submitEnabled = false;
    QString clearLabel;
    QString replayLabel = QCoreApplication::translate("Question", "Replay");
    bool replayEnabled = false;
    QString startLabel;
    QString playAnswerLabel;
    QString topicCode;
    QSharedPointer<TTappingOptions> tapping;
    QString indicator1Label;
    QString indicator2Label;
    bool indicatorsEnabled = false;
    int tempo = 0;
    int tempoNote = 0;
    bool timeSigCompound = false;
    int timeSigBeatType = defaultBeatType;
    int tuningAdjustCents = 0;
    bool needsProgress = false;
};

// Lets a question travel in a QVariant. It needs the complete type and so stands after the class.
Q_DECLARE_METATYPE(TDrill::Question)

#endif // DATA_TOPICS_DRILLQUESTION_H
