/*
 * Takes a scale degree from seven letter buttons, numbered 1 to 7 from C, and three accidental
 * buttons. The two button groups hold the selection; m_pressedDegree adds the memory needed to
 * clear a letter by clicking it again, and relies on the signals pressed, released and clicked
 * arriving in that order. setScaDeg() and scaDeg() convert between the caller's key and
 * m_referenceKey, whose degrees the buttons stand for. Clicks and letter keys emit scaDegChanged;
 * the setters do not.
 */
#include "editors/selectors/selectscaledegree.h"

#include "core/formutilities.h"
#include "notation/geometry/notationfonts.h"
#include "notation/view/canvasqt.h"
#include "widgets/buttongroup.h"

#include "ui_selectscaledegree.h"

#include <QPainter>
#include <QPixmap>
#include <QShortcut>

namespace {

// The letter keys, in the order of the letter buttons' degrees.
const char *const selectorLetterKeys[] = {
    QT_TRANSLATE_NOOP("TSelectScaleDegree", "C"), QT_TRANSLATE_NOOP("TSelectScaleDegree", "D"),
    QT_TRANSLATE_NOOP("TSelectScaleDegree", "E"), QT_TRANSLATE_NOOP("TSelectScaleDegree", "F"),
    QT_TRANSLATE_NOOP("TSelectScaleDegree", "G"), QT_TRANSLATE_NOOP("TSelectScaleDegree", "A"),
    QT_TRANSLATE_NOOP("TSelectScaleDegree", "B")};

// Accidental button ids are the accidental plus one.
constexpr int selectorFlatId = 0;
constexpr int selectorNaturalId = 1;
constexpr int selectorSharpId = 2;
// checkedId() returns -1 when nothing is checked, so the flat could not use its own value -1 as an
// id.
constexpr int selectorNoneChecked = -1;

// Glyphs of the shared glyph table drawn on the accidental buttons.
constexpr int selectorFlatGlyph = 2;
constexpr int selectorNaturalGlyph = 3;
constexpr int selectorSharpGlyph = 4;
constexpr qreal accidentalGlyphScale = 0.8;
// The flat's bowl sits low; it looks centred this many units lower.
constexpr int selectorFlatDrop = 4;

} // namespace

TSelectScaleDegree::TSelectScaleDegree(QWidget *parent)
    : QWidget(parent), ui(new Ui::select_scale_degree)
{
    // The accidental pictures come from the music font.
    initNotationFonts();
    ui->setupUi(this);
    addButtonImages(this);

    m_degrees = new TButtonGroup(this);
    // Starting at 1 makes a button's id its degree and leaves 0 free for no degree.
    int id = 1;
    for (QAbstractButton *letter : {ui->tonic_c, ui->tonic_d, ui->tonic_e, ui->tonic_f,
                                    ui->tonic_g, ui->tonic_a, ui->tonic_b})
        m_degrees->addButton(letter, id++);
    m_accidentals = new TButtonGroup(this);
    m_accidentals->addButton(ui->btnFlat, selectorFlatId);
    m_accidentals->addButton(ui->btnNatural, selectorNaturalId);
    m_accidentals->addButton(ui->btnSharp, selectorSharpId);

    for (const char *key : selectorLetterKeys) {
        auto *shortcut = new QShortcut(QKeySequence(tr(key)), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &TSelectScaleDegree::shortcutActivated);
        m_shortcuts << shortcut;
    }

    connect(m_degrees, &QButtonGroup::idPressed, this, &TSelectScaleDegree::degreePressed);
    connect(m_degrees, &QButtonGroup::idReleased, this, &TSelectScaleDegree::degreeReleased);
    connect(m_degrees, &QButtonGroup::idClicked, this, &TSelectScaleDegree::degreeClicked);
    connect(m_accidentals, &QButtonGroup::idClicked, this, &TSelectScaleDegree::accidentalClicked);
    setUseLetterKeys(false);
}

TSelectScaleDegree::~TSelectScaleDegree() = default;

int TSelectScaleDegree::degree() const
{
    return qMax(0, m_degrees->checkedId());
}

void TSelectScaleDegree::setDegree(int degree)
{
    // A new letter resets the accidental to natural, so setAccidental() has to be called after
    // this. A degree of 0 or 8 has no button and clears both groups.
    if (m_degrees->button(degree)) {
        m_degrees->setCheckedId(degree);
        m_pressedDegree = degree;
        m_accidentals->setCheckedId(selectorNaturalId);
    } else {
        m_degrees->uncheckAll();
        m_accidentals->uncheckAll();
        m_pressedDegree = -1;
    }
}

int TSelectScaleDegree::accidental() const
{
    const int checked = m_accidentals->checkedId();
    return checked == selectorNoneChecked ? 0 : checked - 1;
}

void TSelectScaleDegree::setAccidental(int accidental)
{
    if (m_degrees->checkedId() < 1) {
        m_accidentals->uncheckAll();
        return;
    }
    // An accidental of 2 asks for id 3, which has no button, and falls back to natural.
    m_accidentals->setCheckedId(m_accidentals->button(accidental + 1) ? accidental + 1 : selectorNaturalId);
}

QString TSelectScaleDegree::title() const
{
    return ui->tonicTitle->text();
}

void TSelectScaleDegree::setTitle(const QString &title)
{
    ui->tonicTitle->setText(title);
}

void TSelectScaleDegree::setUseLetterKeys(bool use)
{
    m_useLetterKeys = use;
    for (QShortcut *shortcut : qAsConst(m_shortcuts))
        shortcut->setEnabled(use);
}

void TSelectScaleDegree::clear()
{
    setDegree(0);
    setAccidental(0);
}

void TSelectScaleDegree::setScaDeg(const TKey &key, const TScaDeg &degree)
{
    // The note name links the two keys. With C major as the reference key, degree 7 of G major is
    // F sharp and shows as letter 4 with the sharp.
    const TNoteName name =
        degree.scaleDegree < 1 ? TNoteNameClass::nnNone : key.noteName(degree);
    showDegree(m_referenceKey.scaDegOfNoteName(name));
}

void TSelectScaleDegree::showDegree(const TScaDeg &degree)
{
    if (!m_degrees->button(degree.scaleDegree)) {
        m_degrees->uncheckAll();
        m_accidentals->uncheckAll();
        return;
    }
    // m_pressedDegree is not set here; degreePressed() reads it afresh from the group at the next
    // press.
    m_degrees->setCheckedId(degree.scaleDegree);
    const int accidentalId = degree.accidental + 1;
    m_accidentals->setCheckedId(m_accidentals->button(accidentalId) ? accidentalId : selectorNaturalId);
}

void TSelectScaleDegree::scaDeg(const TKey &key, TScaDeg &out) const
{
    // out first holds the letter and accidental as a degree of m_referenceKey; the last line
    // replaces it with the degree of the same note in key.
    out.scaleDegree = m_degrees->checkedId();
    if (out.scaleDegree < 1) {
        out = TScaDeg(0, 0);
        return;
    }
    out.accidental = accidental();
    out = key.scaDegOfNoteName(m_referenceKey.noteName(out));
}

QAbstractButton *TSelectScaleDegree::letterButton(int degree) const
{
    return m_degrees->button(degree);
}

QAbstractButton *TSelectScaleDegree::accidentalButton(int accidental) const
{
    return m_accidentals->button(accidental + 1);
}

void TSelectScaleDegree::degreePressed(int)
{
    // At the press the group still has the old letter checked, because a button changes its state
    // on release.
    m_pressedDegree = m_degrees->checkedId();
}

// By the release the pressed button is checked; the chosen letter, clicked
// again, stays checked in the exclusive group and is cleared here.
void TSelectScaleDegree::degreeReleased(int id)
{
    // With D (2) checked, clicking C (1) finds 2 and stores 1; clicking C again finds 1, clears
    // the group and stores -1.
    if (id == m_pressedDegree) {
        m_degrees->uncheckAll();
        m_pressedDegree = -1;
    } else {
        m_pressedDegree = id;
    }
}

void TSelectScaleDegree::degreeClicked(int)
{
    // Runs after degreeReleased(), so -1 means that the letter was just cleared, and the
    // accidental goes with it. A newly chosen letter starts as natural unless an accidental is
    // already checked.
    if (m_pressedDegree == -1)
        m_accidentals->uncheckAll();
    else if (m_accidentals->checkedId() == selectorNoneChecked)
        m_accidentals->setCheckedId(selectorNaturalId);
    emit scaDegChanged();
}

void TSelectScaleDegree::accidentalClicked(int)
{
    emit scaDegChanged();
}

void TSelectScaleDegree::shortcutActivated()
{
    const int index = m_shortcuts.indexOf(qobject_cast<QShortcut *>(sender()));
    // click() emits pressed, released and clicked as the mouse does, so a key also clears a letter
    // that is checked. An unknown sender gives index -1 and id 0, which has no button.
    if (QAbstractButton *letter = m_degrees->button(index + 1))
        letter->click();
}

void TSelectScaleDegree::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    drawAccidentalIcons();
}

void TSelectScaleDegree::drawAccidentalIcons()
{
    const qreal ratio = devicePixelRatioOf(this);
    const qreal scale = pixelScale() * accidentalGlyphScale;
    const struct
    {
        QAbstractButton *button;
        int glyph;
        int drop;
    } pictures[] = {{ui->btnFlat, selectorFlatGlyph, selectorFlatDrop},
                    {ui->btnNatural, selectorNaturalGlyph, 0},
                    {ui->btnSharp, selectorSharpGlyph, 0}};
    for (const auto &picture : pictures) {
        const QSize size = picture.button->size();
        QPixmap pixmap(size * ratio);
        pixmap.fill(Qt::transparent);
        {
            // The enclosing block ends the painter before the pixmap goes into the icon.
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            TCanvasQt canvas(&painter);
            canvas.scale(scale * ratio, scale * ratio);
            const TNotationRect glyph = notationGlyphRect(picture.glyph);
            // Positions are in unscaled glyph units: a 40-pixel button at scale 0.5 has its centre
            // at 20 / 0.5 = 40, and a glyph reaching from 0 to 20 is then drawn at 40 - 10 = 30.
            const int x = qRound(size.width() / 2.0 / scale) - (glyph.left + glyph.right) / 2;
            const int y =
                qRound(size.height() / 2.0 / scale) - (glyph.top + glyph.bottom) / 2 + picture.drop;
            canvas.drawGlyph(x, y, picture.glyph, Qt::black);
        }
        // Set after painting, because a painter on a pixmap that already has this ratio would
        // scale by it a second time.
        pixmap.setDevicePixelRatio(ratio);
        picture.button->setIconSize(size);
        picture.button->setIcon(QIcon(pixmap));
    }
}
