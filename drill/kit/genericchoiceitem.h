#ifndef DRILL_KIT_GENERICCHOICEITEM_H
#define DRILL_KIT_GENERICCHOICEITEM_H

#include "notation/model/notationscore.h"

#include <QByteArray>
#include <QString>

#include <memory>

class TContentExtract;
class TQuestionChoice;

// One answer choice of a multiple-choice library question as the engine
// shows it: the choice, its text with durations spelled out, and the media
// fetched for it. Items live in the engine's table while the same question
// is asked again, so retries fetch nothing.
struct TGenericChoiceItem
{
    // Not owned: the question's choice.
    TQuestionChoice *choice = nullptr;
    QString displayText;
    // The file data of the choice's image.
    QByteArray imageBytes;
    // The choice's notation; null for other media kinds.
    std::unique_ptr<TNotationScore> score;
    // Not owned: the audio or MIDI extract played for the choice.
    TContentExtract *extractToPlay = nullptr;
};

#endif // DRILL_KIT_GENERICCHOICEITEM_H
