#include "editors/selectors/selectnotewidget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPalette>
#include <QSpinBox>

namespace {

// The octave of middle C: ranges from it upward are treble ranges.
constexpr int middleOctave = 5;

bool isBassOctave(int octave)
{
    return octave >= TSelectNoteWidget::lowestOctave && octave < middleOctave;
}

} // namespace

TSelectNoteWidget::TSelectNoteWidget(QWidget *parent)
    : QGroupBox(parent), m_noteNames(new QComboBox(this)), m_octaves(new QSpinBox(this))
{
    setTitle(tr("Note"));
    m_noteNames->setObjectName(QStringLiteral("noteName"));
    m_octaves->setObjectName(QStringLiteral("octave"));
    for (int name = 0; name < TNoteNameClass::nnNone; ++name)
        m_noteNames->addItem(noteNameDisplayText(TNoteName(name)), name);
    m_octaves->setRange(lowestOctave, highestOctave);
    m_octaves->setValue(middleOctave);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_noteNames);
    layout->addWidget(m_octaves);

    connect(m_noteNames, QOverload<int>::of(&QComboBox::activated), this,
            &TSelectNoteWidget::userChanged);
    connect(m_octaves, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &TSelectNoteWidget::userChanged);
    showNote(TPitch());
}

void TSelectNoteWidget::setStartNoteRange(const TStartNoteRange &range, TClefTypeClass::Type clef)
{
    m_range = range;
    if (clef != TClefTypeClass::ctNone)
        m_clef = clef;
    else if (range.range.bottom.octave >= middleOctave)
        m_clef = TClefTypeClass::ctTreble;
    else if (isBassOctave(range.range.top.octave) || isBassOctave(range.startNote.octave))
        m_clef = TClefTypeClass::ctBass;
    else
        m_clef = TClefTypeClass::ctTreble;
    showNote(range.startNote);
    recolour();
}

void TSelectNoteWidget::setRangeBottom(const TPitch &bottom)
{
    if (m_range.range.bottom == bottom)
        return;
    m_range.range.bottom = bottom;
    recolour();
}

void TSelectNoteWidget::setRangeTop(const TPitch &top)
{
    if (m_range.range.top == top)
        return;
    m_range.range.top = top;
    recolour();
}

TPitch TSelectNoteWidget::selectedNote()
{
    const int index = m_noteNames->currentIndex();
    m_range.startNote = index < 0
        ? TPitch()
        : TPitch(TNoteName(m_noteNames->itemData(index).toInt()), m_octaves->value());
    return m_range.startNote;
}

QString TSelectNoteWidget::checkStartNote()
{
    selectedNote();
    return m_range.checkStartNote();
}

void TSelectNoteWidget::setNoteColour(const QColor &colour)
{
    m_noteColour = colour;
    for (QWidget *field : {static_cast<QWidget *>(m_noteNames), static_cast<QWidget *>(m_octaves)}) {
        QPalette palette = field->palette();
        palette.setColor(QPalette::Text, colour);
        palette.setColor(QPalette::ButtonText, colour);
        field->setPalette(palette);
    }
}

void TSelectNoteWidget::setAutoColor(bool on)
{
    m_autoColor = on;
    recolour();
}

void TSelectNoteWidget::showNote(const TPitch &pitch)
{
    m_showing = true;
    // No entry stands for "no note": the combo box then shows nothing.
    m_noteNames->setCurrentIndex(m_noteNames->findData(int(pitch.noteName)));
    if (!pitch.isNone())
        m_octaves->setValue(pitch.octave);
    m_octaves->setEnabled(!pitch.isNone());
    m_showing = false;
}

void TSelectNoteWidget::recolour()
{
    if (!m_autoColor)
        return;
    setNoteColour(checkStartNote().isEmpty() ? QColor(Qt::black) : QColor(Qt::red));
}

void TSelectNoteWidget::userChanged()
{
    if (m_showing)
        return;
    const TPitch note = selectedNote();
    m_octaves->setEnabled(!note.isNone());
    recolour();
    emit noteClicked(note.noteName, note.octave);
}
