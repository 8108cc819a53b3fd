/*
 * Asks a modal question and returns the answer as a bool. The static call creates the form on the
 * heap, runs it and turns the dialog result into true or false. The constructor lays out two
 * accepting buttons and a declining one, then hides those that do not fit the case. The direction
 * is fixed at construction and picks both the visible accepting button and the wording, which is
 * kept apart from the layout so that it can be applied again.
 */
#include "student/frmprofessoradvice.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QVariant>
#include <QVBoxLayout>

namespace {
constexpr int adviceFormWidth = 595;
constexpr int adviceFormHeight = 347;
constexpr int answerButtonMinimumWidth = 110;
// Shares of the text column's spare height: of six parts, the heading gets about one and the
// sentence five.
constexpr int headingStretch = 1;
constexpr int teacherStretch = 5;
} // namespace

// setupUi has to run first, as it creates the buttons and labels that the later lines use, and
// retranslate reads m_moveUp, which the initialiser list has set by then. With moveUp true and
// allowIgnore false, only the Next Level button stays visible.
TfrmProfessorAdvice::TfrmProfessorAdvice(bool moveUp, bool allowIgnore, QWidget *parent)
    : TKorvelForm(parent, fixedDialogFlags),
      m_moveUp(moveUp)
{
    setupUi();
    m_btnNo->setVisible(allowIgnore);
    m_btnNextYes->setVisible(moveUp);
    m_btnPreviousYes->setVisible(!moveUp);
    QPushButton *answer = moveUp ? m_btnNextYes : m_btnPreviousYes;
    answer->setDefault(true);
    answer->setFocus(Qt::OtherFocusReason);
    retranslate();
}

bool TfrmProfessorAdvice::execute(bool moveUp, bool allowIgnore, QWidget *parent)
{
    auto *form = new TfrmProfessorAdvice(moveUp, allowIgnore, parent);
    const int result = form->exec();
    // The deletion waits for the event loop; exec does not free the form, and the result has
    // already been read.
    form->deleteLater();
    return result == QDialog::Accepted;
}

void TfrmProfessorAdvice::setupUi()
{
    setObjectName(QStringLiteral("frmProfessorAdvice"));
    resize(adviceFormWidth, adviceFormHeight);
    auto *gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("label"));
    m_picture->setPixmap(QPixmap(QStringLiteral(":/images/prof.png")));
    gridLayout->addWidget(m_picture, 0, 0);

    auto *textColumn = new QWidget(this);
    textColumn->setObjectName(QStringLiteral("widget_2"));
    auto *vboxLayout = new QVBoxLayout(textColumn);
    vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
    // Only the top and bottom margins are dropped; the sides keep the style's own values.
    const QMargins margins = vboxLayout->contentsMargins();
    vboxLayout->setContentsMargins(margins.left(), 0, margins.right(), 0);
    m_heading = new QLabel(textColumn);
    m_heading->setObjectName(QStringLiteral("heading"));
    m_heading->setProperty("style", QStringLiteral("heading1"));
    m_heading->setAlignment(Qt::AlignCenter);
    vboxLayout->addWidget(m_heading, headingStretch);
    m_teacher = new QLabel(textColumn);
    m_teacher->setObjectName(QStringLiteral("teacher"));
    m_teacher->setWordWrap(true);
    m_teacher->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    vboxLayout->addWidget(m_teacher, teacherStretch);
    gridLayout->addWidget(textColumn, 0, 1);

    auto *buttonRow = new QWidget(this);
    buttonRow->setObjectName(QStringLiteral("widget"));
    auto *hboxLayout = new QHBoxLayout(buttonRow);
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    hboxLayout->setContentsMargins(0, 0, 0, 0);
    // The expanding spacer takes the spare width, so the buttons gather at the end of the row. A
    // hidden button takes no room there.
    hboxLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    const auto addButton = [buttonRow, hboxLayout](const char *name, const char *style) {
        auto *button = new QPushButton(buttonRow);
        button->setObjectName(QLatin1String(name));
        button->setProperty("style", QLatin1String(style));
        button->setMinimumWidth(answerButtonMinimumWidth);
        // Without this a focused button in a dialog would become the default by itself; the
        // constructor names the one that Enter presses.
        button->setAutoDefault(false);
        hboxLayout->addWidget(button);
        return button;
    };
    m_btnPreviousYes = addButton("btnPreviousYes", "btnBlankDark");
    m_btnNextYes = addButton("btnNextYes", "btnBlankDark");
    m_btnNo = addButton("btnNo", "btnBlank");
    gridLayout->addWidget(buttonRow, 1, 0, 1, 2);

    // Both accepting buttons end in the same result, because only one of them is ever visible and
    // the caller knows the direction it asked for.
    connect(m_btnNextYes, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btnPreviousYes, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btnNo, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmProfessorAdvice::retranslate()
{
    // The title and buttons are looked up under "frmProfessorAdvice", while tr below uses the
    // class name as its context. Moving a text from one to the other loses its translation.
    setWindowTitle(QCoreApplication::translate("frmProfessorAdvice", "The Rarozizod!"));
    m_btnPreviousYes->setText(QCoreApplication::translate("frmProfessorAdvice", "Previous Level"));
    m_btnNextYes->setText(QCoreApplication::translate("frmProfessorAdvice", "Next Level!"));
    m_btnNo->setText(QCoreApplication::translate("frmProfessorAdvice", "No Thanks!"));
    if (m_moveUp) {
        m_heading->setText(tr("Well Done!"));
        m_teacher->setText(tr("Because you're doing so well, your teacher thinks that you "
                              "should move on a level!"));
    } else {
        m_heading->setText(tr("Keep Trying"));
        m_teacher->setText(tr("Your teacher thinks that this level may be a little too "
                              "difficult for you at present."));
    }
}
