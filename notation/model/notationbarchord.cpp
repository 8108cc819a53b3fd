/*
 * Keeps a chord symbol's data apart from the widget that shows it, so a chord can be copied,
 * written and read with no widget at all. The guarded pointer m_frame decides whether a widget
 * exists, and the widget calls test it before they touch the plain pointer m_widget. setWidget,
 * copyFrom and the destructor drop the old widget through releaseWidget. write and read carry the
 * data as attributes, with an empty string from read meaning success, and assignJazzAnswer
 * replaces the harmonic fields.
 */
#include "notation/model/notationbarchord.h"

#include "notation/model/notationchordwidget.h"
#include "notation/model/notationreader.h"
#include "notation/model/notationvalues.h"
#include "notation/model/notationwriter.h"
#include "theory/catalogues/chord.h"
#include "theory/catalogues/jazzchord.h"

#include <QFrame>
#include <QStyle>

namespace {

// Degrees are read as 0 to 7; 0 is accepted for the root as well as for the slash, where it stands
// for no slash.
constexpr int maxDegree = 7;
constexpr int maxAlteration = 2;

} // namespace

TNotationBarChord::~TNotationBarChord() { releaseWidget(); }

void TNotationBarChord::releaseWidget()
{
    // The parent view may have destroyed the frame already. The QPointer is null then, and only
    // the two members are reset.
    if (m_frame) {
        m_frame->hide();
        // Deletion waits for the event loop, so a release made during one of the widget's own
        // events does not destroy it in mid-call; hide takes it off the screen until then.
        m_frame->deleteLater();
    }
    m_frame.clear();
    m_widget = nullptr;
}

void TNotationBarChord::copyFrom(const TNotationBarChord &other)
{
    releaseWidget();
    barIndex = other.barIndex;
    offset = other.offset;
    m_text = other.m_text;
    chordNumber = other.chordNumber;
    correct = other.correct;
    isJazz = other.isJazz;
    jazzRootDegree = other.jazzRootDegree;
    jazzRootAccidental = other.jazzRootAccidental;
    jazzSlashDegree = other.jazzSlashDegree;
    jazzSlashAccidental = other.jazzSlashAccidental;
    // The link points into the source's row as last laid out and would be wrong for the copy.
    previousInRow = nullptr;
    row = other.row;
}

TNotationBarChord *TNotationBarChord::clone() const
{
    auto *copy = new TNotationBarChord;
    copy->copyFrom(*this);
    return copy;
}

void TNotationBarChord::setWidget(INotationChordWidget *widget)
{
    // Without this test, setting the current widget again would release it, and the chord would
    // keep a widget already due for deletion.
    if (widget && widget == this->widget())
        return;
    releaseWidget();
    if (!widget)
        return;
    m_widget = widget;
    m_frame = widget->frame();
}

// m_widget is not cleared when the frame is destroyed elsewhere, so it counts only while m_frame
// is set.
INotationChordWidget *TNotationBarChord::widget() const { return m_frame ? m_widget : nullptr; }

void TNotationBarChord::setText(const QString &newText)
{
    // The text is kept even without a widget. setWidget does not pass it on, so a widget attached
    // later needs another setText call.
    m_text = newText;
    if (!m_frame)
        return;
    m_widget->setJazz(isJazz);
    m_widget->setChord(newText);
    QStyle *style = m_frame->style();
    // A style sheet rule that depends on a property is not applied again when the property
    // changes; unpolish and polish force that. The resize comes last because the size hint depends
    // on the restyled look.
    style->unpolish(m_frame);
    style->polish(m_frame);
    m_frame->resize(m_frame->minimumSizeHint());
}

int TNotationBarChord::widgetWidth() const { return m_frame ? m_frame->width() : 0; }

void TNotationBarChord::setWidgetWidth(int width)
{
    if (m_frame)
        m_frame->resize(width, m_frame->height());
}

bool TNotationBarChord::widgetEnabled() const { return m_frame && m_frame->isEnabled(); }

void TNotationBarChord::setWidgetEnabled(bool enabled)
{
    if (!m_frame)
        return;
    m_frame->setEnabled(enabled);
    m_frame->setFrameShape(QFrame::Box);
}

// The selection lives in the widget alone, so a chord without one reads as unselected and
// setSelected has no effect on it.
bool TNotationBarChord::isSelected() const { return m_frame && m_widget->isSelected(); }

void TNotationBarChord::setSelected(bool selected)
{
    if (m_frame)
        m_widget->setSelected(selected);
}

void TNotationBarChord::setWidgetHeight(int height)
{
    if (m_frame)
        m_widget->setHeightHint(height);
}

void TNotationBarChord::write(INotationWriter *writer) const
{
    writer->writeStartElement(QStringLiteral("chord"));
    writer->writeIntAttribute(QStringLiteral("bar-offset"), offset, 0);
    writer->writeIntAttribute(QStringLiteral("chord-num"), chordNumber, 0);
    writer->writeBoolAttribute(QStringLiteral("is-jazz"), isJazz, false);
    writer->writeIntAttribute(QStringLiteral("row"), row, 0);
    // The last argument of each call matches the member's initial value, for example 1 for the
    // root degree. A figured chord leaves out the root and slash. The text and the correct flag
    // are not written.
    if (isJazz) {
        writer->writeIntAttribute(QStringLiteral("jazz-root-degree"), jazzRootDegree, 1);
        writer->writeIntAttribute(QStringLiteral("jazz-root-acc"), jazzRootAccidental, 0);
        writer->writeIntAttribute(QStringLiteral("jazz-slash-degree"), jazzSlashDegree, 0);
        writer->writeIntAttribute(QStringLiteral("jazz-slash-acc"), jazzSlashAccidental, 0);
    }
    writer->writeEndElement(false);
}

QString TNotationBarChord::read(INotationReader *reader)
{
    // Members without an attribute keep what they held, so read expects a newly made chord. The
    // first error ends the loop and leaves the chord partly filled.
    for (int i = 0; i < reader->attributeCount(); ++i) {
        QString name;
        QString value;
        reader->attribute(i, name, value);
        const QString error = readAttribute(name, value);
        if (!error.isEmpty())
            return error;
    }
    return reader->readEndElement(QStringLiteral("chord"));
}

QString TNotationBarChord::readAttribute(const QString &name, const QString &value)
{
    if (name == QLatin1String("bar-offset")) {
        if (!parseInt(value, offset, 0, notationMaxBarTicks))
            return tr("Unexpected chord bar offset %1").arg(value);
    } else if (name == QLatin1String("chord-num")) {
        if (!parseInt(value, chordNumber, 0, 0))
            return tr("Unexpected chord number %1").arg(value);
    } else if (name == QLatin1String("row")) {
        if (!parseInt(value, row, 0, notationMaxChordRow))
            return tr("Unexpected chord row %1").arg(value);
    } else if (name == QLatin1String("is-jazz")) {
        isJazz = isYes(value);
    } else if (name == QLatin1String("jazz-root-degree")) {
        if (!parseInt(value, jazzRootDegree, 0, maxDegree))
            return tr("Unexpected jazz root degree %1").arg(value);
    } else if (name == QLatin1String("jazz-root-acc")) {
        if (!parseInt(value, jazzRootAccidental, -maxAlteration, maxAlteration))
            return tr("Unexpected jazz root acc %1").arg(value);
    } else if (name == QLatin1String("jazz-slash-degree")) {
        if (!parseInt(value, jazzSlashDegree, 0, maxDegree))
            return tr("Unexpected jazz slash degree %1").arg(value);
    } else if (name == QLatin1String("jazz-slash-acc")) {
        if (!parseInt(value, jazzSlashAccidental, -maxAlteration, maxAlteration))
            return tr("Unexpected jazz slash acc %1").arg(value);
    } else {
        return tr("Unrecognised chord attribute name=%1 value=%2").arg(name, value);
    }
    return QString();
}

bool TNotationBarChord::assignJazzAnswer(const TJazzChord &answer)
{
    const int number = answer.chord ? answer.chord->CHORD_NUM : 0;
    // The comparison has to come before the assignments. With the same number and root but a slash
    // degree of 3 where the chord held 0, the result is true. The text, isJazz and correct are
    // left as they were.
    const bool changed = number != chordNumber || answer.root.scaleDegree != jazzRootDegree
        || answer.root.accidental != jazzRootAccidental
        || answer.slash.scaleDegree != jazzSlashDegree
        || answer.slash.accidental != jazzSlashAccidental;
    chordNumber = number;
    jazzRootDegree = answer.root.scaleDegree;
    jazzRootAccidental = answer.root.accidental;
    jazzSlashDegree = answer.slash.scaleDegree;
    jazzSlashAccidental = answer.slash.accidental;
    return changed;
}
