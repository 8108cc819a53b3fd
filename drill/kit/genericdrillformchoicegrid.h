#ifndef DRILL_KIT_GENERICDRILLFORMCHOICEGRID_H
#define DRILL_KIT_GENERICDRILLFORMCHOICEGRID_H

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;
class TButtonGroup;
class TGenericDrillInfo;
class TNotation;

// The library drill form's choice grid on its choices page: a radio button
// per displayed choice of the engine with its text, play controls, image or
// small score, sized for the question. A click marks the choice in the
// engine.
class TGenericDrillFormChoiceGrid : public QObject
{
    Q_OBJECT

public:
    TGenericDrillFormChoiceGrid(QWidget *page, QObject *parent);

    // Builds the grid of the engine's question in place of the last one.
    void setup(TGenericDrillInfo *engine);
    // Removes the previous question's choice widgets.
    void clear();
    // What the grid last set up asks of the form: its width and the
    // stretch it adds to the answer area.
    int wantedWidth() const { return m_wantedWidth; }
    int addedStretch() const { return m_addedStretch; }

private slots:
    void choiceImageClicked();
    void choiceNotationClicked();
    void choiceRadioClicked(int index);

private:
    // Marks the chosen index in the engine, its radio and the scores.
    void selectChoice(int index, bool markNotations);
    // Text choices and choices heard only, in columns.
    void setupChoiceColumns(int columns, bool soundOnly);
    // Image and notation choices, row by row.
    void setupChoiceRows(int columns);

    QWidget *m_page = nullptr;
    TButtonGroup *m_radioGroup = nullptr;
    TGenericDrillInfo *m_engine = nullptr;
    QList<TNotation *> m_choiceNotations;
    QPointer<QWidget> m_choicesContainer;
    int m_wantedWidth = 0;
    int m_addedStretch = 0;
};

#endif // DRILL_KIT_GENERICDRILLFORMCHOICEGRID_H
