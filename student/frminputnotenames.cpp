/*
 * Offers a fixed table of note names as check boxes and returns the ticked ones. The table drives
 * the constructor, which makes one box per entry, and retranslate(), which finds each box again
 * through m_boxes, so the map has to be filled before the texts are set. execute() seeds the boxes
 * from the caller's list and writes the list back only after OK, which is refused while no box is
 * ticked.
 */
#include "student/frminputnotenames.h"

#include "core/formutilities.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace {

using N = TNoteNameClass;

// One offered name: its box, where the box stands and its text.
struct TOfferedNoteName
{
    TNoteName name;
    const char *boxName;
    // Grid cell: the column stands for the letter, the row tells naturals (0) from altered names
    // (1 and 2). G at 0,4, for example, has Gb at 1,4 and G# at 2,4.
    int row;
    int column;
    // Kept untranslated; noteNamesFormText() looks it up at each use, so a change of language
    // reaches the boxes through retranslate().
    const char *text;
};

// In tab order: the naturals, then the sharps and flats below their
// letters.
const TOfferedNoteName offeredNoteNames[] = {
    {N::nnC, "cbNoteC", 0, 0, QT_TRANSLATE_NOOP("frmInputNoteNames", "C")},
    {N::nnD, "cbNoteD", 0, 1, QT_TRANSLATE_NOOP("frmInputNoteNames", "D")},
    {N::nnE, "cbNoteE", 0, 2, QT_TRANSLATE_NOOP("frmInputNoteNames", "E")},
    {N::nnF, "cbNoteF", 0, 3, QT_TRANSLATE_NOOP("frmInputNoteNames", "F")},
    {N::nnG, "cbNoteG", 0, 4, QT_TRANSLATE_NOOP("frmInputNoteNames", "G")},
    {N::nnA, "cbNoteA", 0, 5, QT_TRANSLATE_NOOP("frmInputNoteNames", "A")},
    {N::nnB, "cbNoteB", 0, 6, QT_TRANSLATE_NOOP("frmInputNoteNames", "B")},
    {N::nnCsh, "cbNoteCsh", 1, 0, QT_TRANSLATE_NOOP("frmInputNoteNames", "C#")},
    {N::nnDfl, "cbNoteDfl", 1, 1, QT_TRANSLATE_NOOP("frmInputNoteNames", "Db")},
    {N::nnEfl, "cbNoteEfl", 1, 2, QT_TRANSLATE_NOOP("frmInputNoteNames", "Eb")},
    {N::nnFsh, "cbNoteFsh", 1, 3, QT_TRANSLATE_NOOP("frmInputNoteNames", "F#")},
    {N::nnGfl, "cbNoteGfl", 1, 4, QT_TRANSLATE_NOOP("frmInputNoteNames", "Gb")},
    {N::nnAfl, "cbNoteAfl", 1, 5, QT_TRANSLATE_NOOP("frmInputNoteNames", "Ab")},
    {N::nnBfl, "cbNoteBfl", 1, 6, QT_TRANSLATE_NOOP("frmInputNoteNames", "Bb")},
    {N::nnDsh, "cbNoteDsh", 2, 1, QT_TRANSLATE_NOOP("frmInputNoteNames", "D#")},
    {N::nnGsh, "cbNoteGsh", 2, 4, QT_TRANSLATE_NOOP("frmInputNoteNames", "G#")},
    {N::nnAsh, "cbNoteAsh", 2, 5, QT_TRANSLATE_NOOP("frmInputNoteNames", "A#")},
};
constexpr int instructionsRow = 3;
constexpr int letterColumns = 7;

// The context must stay the one in the QT_TRANSLATE_NOOP marks, or the lookup misses and returns
// the source text.
QString noteNamesFormText(const char *text)
{
    return QCoreApplication::translate("frmInputNoteNames", text);
}

} // namespace

// Members are initialised in the order of their declaration, so m_group has to stay declared ahead
// of m_instructions, whose parent it is.
TfrmInputNoteNames::TfrmInputNoteNames(const QList<TNoteName> &names, QWidget *parent)
    : TKorvelForm(parent, fixedDialogFlags),
      m_group(new QGroupBox(this)),
      m_instructions(new QLabel(m_group)),
      m_buttonBox(new QDialogButtonBox(
          QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this))
{
    setObjectName(QStringLiteral("frmInputNoteNames"));
    m_group->setObjectName(QStringLiteral("LMDGroupBox1"));
    m_instructions->setObjectName(QStringLiteral("LMDSimpleLabel1"));
    m_instructions->setAlignment(Qt::AlignCenter);
    m_instructions->setWordWrap(true);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));

    auto *boxes = new QGridLayout(m_group);
    boxes->setObjectName(QStringLiteral("gridLayout_2"));
    QWidget *previous = nullptr;
    for (const TOfferedNoteName &offered : offeredNoteNames) {
        auto *box = new QCheckBox(m_group);
        box->setObjectName(QLatin1String(offered.boxName));
        // Duplicates in the list have no effect, and a name missing from the table gets no box, so
        // it is gone from the list after OK.
        box->setChecked(names.contains(offered.name));
        boxes->addWidget(box, offered.row, offered.column);
        m_boxes.insert(offered.name, box);
        if (previous)
            setTabOrder(previous, box);
        previous = box;
    }
    // previous now holds the last box, A#, so Tab goes on from there to the buttons.
    setTabOrder(previous, m_buttonBox);
    boxes->addWidget(m_instructions, instructionsRow, 0, 1, letterColumns);
    auto *layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->addWidget(m_group, 0, 0);
    layout->addWidget(m_buttonBox, 1, 0);

    retranslate();
    // Pairs on_buttonBox_accepted with the child named buttonBox, so the object name has to be set
    // by now.
    QMetaObject::connectSlotsByName(this);
    // OK reaches on_buttonBox_accepted only; Help does nothing.
    reconnectButtonBox(this, m_buttonBox);
}

bool TfrmInputNoteNames::execute(QList<TNoteName> &names, QWidget *parent)
{
    auto *dialog = new TfrmInputNoteNames(names, parent);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (accepted)
        names = dialog->checkedNames();
    dialog->deleteLater();
    return accepted;
}

QList<TNoteName> TfrmInputNoteNames::checkedNames() const
{
    QList<TNoteName> names;
    // QMap iterates in key order, which gives the ascending result without a sort.
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        if (it.value()->isChecked())
            names.append(it.key());
    }
    return names;
}

void TfrmInputNoteNames::retranslate()
{
    setWindowTitle(noteNamesFormText(QT_TRANSLATE_NOOP("frmInputNoteNames",
            "Starting Note - Note Names")));
    m_group->setTitle(noteNamesFormText(QT_TRANSLATE_NOOP("frmInputNoteNames", "Note")));
    for (const TOfferedNoteName &offered : offeredNoteNames)
        m_boxes.value(offered.name)->setText(noteNamesFormText(offered.text));
    m_instructions->setText(noteNamesFormText(QT_TRANSLATE_NOOP("frmInputNoteNames",
            "Select your starting notes - you can choose more than one!")));
}

void TfrmInputNoteNames::on_buttonBox_accepted()
{
    // Returning without accept() keeps exec() running, so the user can tick a name and try again.
    if (checkedNames().isEmpty()) {
        showWarning(tr("You must pick some notes!"));
        return;
    }
    accept();
}
