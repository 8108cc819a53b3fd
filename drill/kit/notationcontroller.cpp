/*
 * Keeps the index of one current slot and passes chords both ways between a notation and its
 * palettes. setupBarChords fills the slot list; after that each accepted palette chord is written
 * into the current slot, and selectNextBarChord moves on in list order until no slot is left. A
 * selection comes back through notation_BarChordSelected, which fills the palette with m_busy set.
 * The slots belong to the notation, so the list must be cleared or refilled before they go.
 */
#include "drill/kit/notationcontroller.h"

#include "drill/instruments/choprobuttons.h"
#include "drill/instruments/jazchoprobuttons.h"
#include "notation/model/notationbarchord.h"
#include "notation/view/notation.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/jazzchord.h"

TNotationController::TNotationController(TNotation *notation, QObject *parent)
    : QObject(parent), m_notation(notation)
{
    connect(m_notation, &TNotation::BarChordSelected, this,
            &TNotationController::notation_BarChordSelected);
}

void TNotationController::setFiguredPalette(TChoProButtons *palette)
{
    if (palette == m_figuredPalette)
        return;
    // A QPointer turns null when its palette is destroyed, so a dead palette is skipped here. One
    // that is merely replaced must be cut off, or its clicks would still write answers.
    if (m_figuredPalette)
        disconnect(m_figuredPalette, nullptr, this, nullptr);
    m_figuredPalette = palette;
    if (palette)
        connect(palette, &TChoProButtons::chordClicked, this,
                &TNotationController::figuredPalette_chordClicked);
}

void TNotationController::setJazzPalette(TJazChoProButtons *palette)
{
    if (palette == m_jazzPalette)
        return;
    if (m_jazzPalette)
        disconnect(m_jazzPalette, nullptr, this, nullptr);
    m_jazzPalette = palette;
    if (palette)
        connect(palette, &TJazChoProButtons::detailsChanged, this,
                &TNotationController::jazzPalette_detailsChanged);
}

void TNotationController::clear()
{
    m_barChords.clear();
    m_currentIndex = -1;
}

void TNotationController::setupBarChords(bool jazz, bool showFirst)
{
    // Set before the selection below, since clearPalette picks the palette by it when there is no
    // slot to answer.
    m_jazz = jazz;
    m_notation->setMouseMode(jazz ? TNotationMouseMode::DrillJazzChords
                                  : TNotationMouseMode::DrillFiguredChords,
                             false);
    m_notation->prepareAnswerChords(true, jazz, !showFirst, m_barChords);
    // With -1 the search in selectNextBarChord begins at slot 0.
    m_currentIndex = -1;
    selectNextBarChord();
}

void TNotationController::selectNextBarChord()
{
    // Given slots are stepped over: with slot 0 given and nothing selected, next goes from 0 to 1.
    // After the last slot, next equals the list's size and the selection is dropped below.
    int next = m_currentIndex + 1;
    while (next < m_barChords.size() && isGiven(m_barChords.at(next)))
        ++next;
    if (next < m_barChords.size()) {
        m_currentIndex = next;
        TNotationBarChord *chord = m_barChords.at(next);
        m_notation->selectBarChord(chord->barIndex, chord->offset, chord->isJazz, true);
        // Called directly, so the palette is filled whether or not selectBarChord emits the signal
        // itself.
        if (!m_busy)
            notation_BarChordSelected(chord->barIndex, chord);
        return;
    }
    m_currentIndex = -1;
    m_notation->selectBarChord(-1, -1, m_jazz, false);
    clearPalette();
}

TNotationBarChord *TNotationController::currentBarChord() const
{
    if (m_currentIndex < 0 || m_currentIndex >= m_barChords.size())
        return nullptr;
    return m_barChords.at(m_currentIndex);
}

void TNotationController::notation_BarChordSelected(int barIndex, TNotationBarChord *barChord)
{
    Q_UNUSED(barIndex)
    if (m_barChords.isEmpty() || !barChord)
        return;
    // A chord that is not in the list gives -1, so it is shown but cannot be answered.
    m_currentIndex = m_barChords.indexOf(barChord);
    // A click on a given symbol shows it, but the palette must not overwrite
    // it: no slot stays selected for the palette's answer.
    if (isGiven(barChord))
        m_currentIndex = -1;
    // Filling a palette may make it emit its own change signal; unless blocked, that would be
    // stored as an answer and move the selection on.
    m_busy = true;
    if (barChord->isJazz) {
        if (m_jazzPalette) {
            TJazzChord shown;
            shown.chord = TChordCatalogue::instance()->chords.findChord(barChord->chordNumber);
            shown.root = TScaDeg(barChord->jazzRootDegree, barChord->jazzRootAccidental);
            shown.slash = TScaDeg(barChord->jazzSlashDegree, barChord->jazzSlashAccidental);
            m_jazzPalette->setDetails(&shown, m_notation->chordKey());
        }
    } else if (m_figuredPalette) {
        m_figuredPalette->setCheckedChord(barChord->chordNumber);
    }
    m_busy = false;
}

void TNotationController::figuredPalette_chordClicked(int chordNum)
{
    if (m_busy || !m_figuredPalette)
        return;
    TNotationBarChord *chord = currentBarChord();
    // With no chord or no slot to take it, the button is unchecked again, so the palette does not
    // show a choice that went nowhere.
    if (chordNum <= 0 || !chord) {
        m_figuredPalette->clearChecked();
        return;
    }
    // Compared before the slot is overwritten; choosing the same chord again does not mark the
    // notation modified.
    if (chordNum != chord->chordNumber)
        m_notation->setModified(true);
    chord->chordNumber = chordNum;
    chord->setText(m_figuredPalette->chordSymbolText(chordNum));
    m_notation->relayout();
    selectNextBarChord();
}

void TNotationController::jazzPalette_detailsChanged()
{
    if (m_busy || !m_jazzPalette)
        return;
    TNotationBarChord *chord = currentBarChord();
    if (!chord) {
        m_jazzPalette->clearDetails();
        return;
    }
    const TKey key = m_notation->chordKey();
    TJazzChord answer;
    m_jazzPalette->details(answer, key);
    const QString text = answer.symbolText(key, m_notation->jazzSymbolMap, false);
    // A root without a quality, or a quality without a root, is no symbol yet.
    if (text.isEmpty())
        return;
    if (chord->assignJazzAnswer(answer))
        m_notation->setModified(true);
    chord->setText(text);
    m_notation->relayout();
    selectNextBarChord();
}

bool TNotationController::isGiven(const TNotationBarChord *barChord)
{
    // A slot without a widget counts as open to an answer.
    return barChord->hasWidget() && !barChord->widgetEnabled();
}

void TNotationController::clearPalette()
{
    if (m_jazz) {
        if (m_jazzPalette)
            m_jazzPalette->clearDetails();
    } else if (m_figuredPalette) {
        m_figuredPalette->clearChecked();
    }
}
