#ifndef STUDENT_RESULTTWOSCOREPAGE_H
#define STUDENT_RESULTTWOSCOREPAGE_H

#include "theory/notes/midiplaynote.h"

#include <QList>
#include <QWidget>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class TKeySignature;
class TLabelWidget;
class TNotation;

// The result page's two-score page: the correct answer above the student's,
// each score under a caption with a tick or a cross, the drill's message
// above and a message below. The two scores scroll together, vertically
// only.
class TResultTwoScorePage : public QWidget
{
    Q_OBJECT

public:
    explicit TResultTwoScorePage(QWidget *parent);

    // Both scores emptied and set up for a result, the drill's message
    // hidden with the text given, the view scrolled to the top.
    void reset(const QString &drillMessage);
    void setCaptions(const QString &top, const QString &bottom);
    void setCaptionsVisible(bool visible);
    void setBottomVisible(bool visible);
    void setIconsVisible(bool visible);
    void setMessageBottom(const QString &text);
    void setMessage(const QString &text);
    // 1 the upper score twice the lower one, 2 the other way round,
    // anything else as they need.
    void setStretch(int kind);
    void fillScores(const QList<TMidiPlayNote> &topNotes, const QList<TMidiPlayNote> &bottomNotes,
                    const TKeySignature &key, int clef, int timeSig);
    void addPart(bool top, const QList<TMidiPlayNote> &notes, int clef, const TKeySignature &key);
    void setNotes(bool upper, const QList<TMidiPlayNote> &notes, int clef,
                  const TKeySignature &key);
    void fillScoresTwoParts(const QList<TMidiPlayNote> &topPart0,
                            const QList<TMidiPlayNote> &topPart1,
                            const QList<TMidiPlayNote> &bottomPart0,
                            const QList<TMidiPlayNote> &bottomPart1, const TKeySignature &key,
                            int timeSig);

    TNotation *top() const { return m_top; }
    TNotation *bottom() const { return m_bottom; }
    QLabel *message() const { return m_message; }
    QLabel *messageBottom() const { return m_messageBottom; }
    QLabel *topCaption() const { return m_topCaption; }
    QLabel *bottomCaption() const { return m_bottomCaption; }
    TLabelWidget *topIcon() const { return m_topIcon; }
    TLabelWidget *bottomIcon() const { return m_bottomIcon; }

private:
    QScrollArea *m_scroll;
    QVBoxLayout *m_layout;
    QLabel *m_message;
    TLabelWidget *m_topIcon;
    QLabel *m_topCaption;
    TNotation *m_top;
    TLabelWidget *m_bottomIcon;
    QLabel *m_bottomCaption;
    TNotation *m_bottom;
    QLabel *m_messageBottom;
};

#endif // STUDENT_RESULTTWOSCOREPAGE_H
