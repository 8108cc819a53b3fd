#ifndef STUDENT_GENERICTOPICRESULTGROUP_H
#define STUDENT_GENERICTOPICRESULTGROUP_H

#include <QFrame>

class QGridLayout;
class QLabel;
class TContentExtract;
class TLabelWidget;
class TNotation;
class TPlayControls;

// One section of a library question's result page: a text, an image and a
// notation with play controls beside them. Each part shows only once it is
// given; the section's share of the page follows its rows' stretches.
class TGenericTopicResultGroup : public QFrame
{
    Q_OBJECT

public:
    // The share of a section that holds only play controls.
    static constexpr int playOnlyStretch = 20;

    explicit TGenericTopicResultGroup(QWidget *parent = nullptr);

    void clear();
    // An empty text changes nothing.
    void setText(const QString &text);
    // Data that is empty or no picture changes nothing.
    void setImage(const QByteArray &data, int maxHeight);
    // Shows the notation, which the caller has filled.
    void showNotation();
    // Null changes nothing.
    void setExtract(TContentExtract *extract);
    // The rows' stretches summed; a group showing only its play controls
    // asks for playOnlyStretch.
    int stretchTotal() const;

    QLabel *label() const { return m_label; }
    TLabelWidget *image() const { return m_image; }
    TNotation *notation() const { return m_notation; }
    TPlayControls *play() const { return m_play; }
    QLabel *tapCountLabel() const { return m_tapCount; }

private:
    QGridLayout *m_grid;
    TPlayControls *m_play;
    QLabel *m_label;
    TLabelWidget *m_image;
    TNotation *m_notation;
    QLabel *m_tapCount;
};

#endif // STUDENT_GENERICTOPICRESULTGROUP_H
