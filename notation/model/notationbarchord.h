#ifndef NOTATION_MODEL_NOTATIONBARCHORD_H
#define NOTATION_MODEL_NOTATIONBARCHORD_H

#include "notation/model/notationsymbol.h"

#include <QCoreApplication>
#include <QPointer>

class INotationChordWidget;
class INotationReader;
class INotationWriter;
class QFrame;
class TJazzChord;

// A chord symbol at a time of a bar, figured or jazz, in one row of chord
// symbols. It draws nothing itself: its widget, made by the score and
// parented to the view, shows it. offset holds its time in the bar.
class TNotationBarChord : public TNotationSymbol
{
    Q_DECLARE_TR_FUNCTIONS(TNotationBarChord)

public:
    TNotationBarChord() = default;
    TNotationBarChord(const TNotationBarChord &) = delete;
    TNotationBarChord &operator=(const TNotationBarChord &) = delete;
    // Hides the widget and lets it go later.
    ~TNotationBarChord() override;

    // Everything but the widget, which the copy releases.
    void copyFrom(const TNotationBarChord &other);
    TNotationBarChord *clone() const;

    // Shows the text on the widget, restyled for its jazz and chord
    // properties and sized to its minimum.
    void setText(const QString &newText);
    const QString &text() const { return m_text; }

    // The widget; frame is the widget's frame. The chord releases it.
    void setWidget(INotationChordWidget *widget);
    INotationChordWidget *widget() const;
    bool hasWidget() const { return !m_frame.isNull(); }
    int widgetWidth() const;
    void setWidgetWidth(int width);
    bool widgetEnabled() const;
    // Boxed while enabled.
    void setWidgetEnabled(bool enabled);
    bool isSelected() const;
    void setSelected(bool selected);
    void setWidgetHeight(int height);

    // Takes the catalogue chord (0 without one), root and slash of a jazz
    // answer; true when any of them differs from what the chord held.
    bool assignJazzAnswer(const TJazzChord &answer);

    // The attributes of a "chord" element.
    void write(INotationWriter *writer) const;
    QString read(INotationReader *reader);

    int barIndex = 0;
    // 0 for no chord; only numbered chords are written.
    int chordNumber = 0;
    bool correct = true;
    bool isJazz = false;
    int jazzRootDegree = 1;
    int jazzRootAccidental = 0;
    // 0 for no slash.
    int jazzSlashDegree = 0;
    int jazzSlashAccidental = 0;
    // The chord before it in its row and kind at the last layout; not owned.
    TNotationBarChord *previousInRow = nullptr;
    int row = 0;

private:
    void releaseWidget();
    QString readAttribute(const QString &name, const QString &value);

    QString m_text;
    QPointer<QFrame> m_frame;
    INotationChordWidget *m_widget = nullptr;
};

#endif // NOTATION_MODEL_NOTATIONBARCHORD_H
