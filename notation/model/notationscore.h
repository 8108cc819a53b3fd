#ifndef NOTATION_MODEL_NOTATIONSCORE_H
#define NOTATION_MODEL_NOTATIONSCORE_H

#include <QCoreApplication>
#include <QPointer>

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

private:
    QPointer<QObject> m_playbackReceiver;
};

#endif // NOTATION_MODEL_NOTATIONSCORE_H
