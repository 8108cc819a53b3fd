#ifndef NOTATION_MODEL_NOTATIONSCORE_H
#define NOTATION_MODEL_NOTATIONSCORE_H

#include "notation/layout/notationnames.h"
#include "notation/model/notationsymbollist.h"

#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <memory>

class TNotationPrompt;

// The root of the notation model: the score that every place showing,
// playing or editing music holds. The notation widget is at once a score and
// overrides its window hooks; bare scores load, extract, compare and play
// music without a view.
class TNotationScore
{
    Q_DECLARE_TR_FUNCTIONS(TNotationScore)
    Q_DISABLE_COPY(TNotationScore)

public:
    // playbackReceiver: told the play position while the score plays.
    explicit TNotationScore(QObject *playbackReceiver = nullptr);
    virtual ~TNotationScore();

    // Loads a MusicXML score, plain or compressed (.mxl); empty on success,
    // else the error text, and the score is then empty.
    QString loadFromData(const QByteArray &data);
    int partCount() const { return m_partCount; }
    // The insertion cursor of editing, owned by the score.
    TNotationPrompt *prompt() const { return m_prompt.get(); }

    // Switches the symbol's highlight: in the highlight colour itself when
    // foreground, else over a background of it; the highlight list follows.
    virtual void toggleHighlight(TNotationSymbol *symbol, bool foreground);

    TNotationMouseMode mouseMode = TNotationMouseMode::Nothing;
    QColor highlightColour;
    // The highlighted symbols, owned by their parents.
    TNotationSymbolRefList highlightList;

protected:
    // Shows a change of the model; a bare score has nothing to show.
    virtual void updateView() {}

private:
    QString loadMusicXml(const QByteArray &xml);
    QString loadCompressed(const QByteArray &data);

    QPointer<QObject> m_playbackReceiver;
    std::unique_ptr<TNotationPrompt> m_prompt;
    int m_partCount = 0;
};

#endif // NOTATION_MODEL_NOTATIONSCORE_H
