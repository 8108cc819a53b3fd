/*
 * Shows the try-again question as a frameless page, a white framed panel in the middle of a black
 * background, and reports the choice as a QDialog result. The constructor builds the widgets,
 * fills in the texts, connects the slots by object name and puts itself as event filter on both
 * buttons. execMaximized then shows the page and blocks until a button slot, having stopped all
 * sound, calls accept or reject. The space bar flag is fixed at construction and is read by the
 * event filter alone.
 */
#include "student/retrypagemobile.h"

#include "data/topics/drill.h"
#include "sound/audiosystem.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The size while the page is not maximised; execMaximized overrides it.
constexpr QSize retryPageSize(576, 398);

// The rules marked skinsize apply below a widget whose skinsize property is "iphone". They are
// more specific than the plain rules, so they win, and they roughly halve the sizes: the panel
// goes from 500 by 326 to 250 by 163, the cross from 87 to 44, the heading from 36px to 18px. A
// size changed in one set usually needs its partner changed too.
const char *const retryPageStyleSheet =
    "#background { background: black; }\n"
    "#retryFrame { background: white; border: 4px solid black; border-radius: 10px;"
    " min-width: 500px; min-height: 326px; }\n"
    "#image { image: url(:/images/incorrectcross_sml.png); min-width: 87px; min-height: 87px;"
    " image-position: top; }\n"
    "#titleFrame { padding-left: 10px; padding-top: 10px; }\n"
    "#correctText { font-weight: bold; font-size: 36px; color: red; margin-left: 20px; }\n"
    "#continueText { font-weight: normal; font-size: 30px; padding: 20px 0px 30px;"
    " color: #757575; }\n"
    "#divider { background: transparent; image: url(:/images/greygradientbar_sml.png);"
    " image-position: center; min-width: 467px; min-height: 13px; max-height: 13px; }\n"
    "#btnYes, #btnNo { min-width: 160px; margin: 0px 2px; }\n"
    "[skinsize=\"iphone\"] #retryFrame { border: 2px solid black; border-radius: 5px;"
    " min-width: 250px; min-height: 163px; }\n"
    "[skinsize=\"iphone\"] #image { min-width: 44px; min-height: 44px; }\n"
    "[skinsize=\"iphone\"] #correctText { font-size: 18px; }\n"
    "[skinsize=\"iphone\"] #continueText { font-size: 15px; }\n"
    "[skinsize=\"iphone\"] #divider { min-width: 234px; min-height: 7px; max-height: 7px; }\n"
    "[skinsize=\"iphone\"] #btnYes, [skinsize=\"iphone\"] #btnNo { min-width: 80px;"
    " margin: 0px 1px; }\n";

// An empty widget that takes up room in a grid cell; the parent owns it.
QWidget *retryPageSpacer(const char *objectName, QWidget *parent)
{
    auto *spacer = new QWidget(parent);
    spacer->setObjectName(QLatin1String(objectName));
    return spacer;
}
} // namespace

TRetryPageMobile::TRetryPageMobile(TDrill *drill, bool spaceBarReserved, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_drill(drill),
      m_spaceBarReserved(spaceBarReserved)
{
    setObjectName(QStringLiteral("TRetryPageMobile"));
    resize(retryPageSize);
    setStyleSheet(QLatin1String(retryPageStyleSheet));
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *background = new QWidget(this);
    background->setObjectName(QStringLiteral("background"));
    background->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(background);
    auto *grid = new QGridLayout(background);
    grid->setObjectName(QStringLiteral("gridLayout"));

    auto *retryFrame = new QFrame(background);
    retryFrame->setObjectName(QStringLiteral("retryFrame"));
    auto *frameLayout = new QVBoxLayout(retryFrame);
    frameLayout->setObjectName(QStringLiteral("verticalLayout"));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    auto *titleFrame = new QFrame(retryFrame);
    titleFrame->setObjectName(QStringLiteral("titleFrame"));
    auto *titleLayout = new QHBoxLayout(titleFrame);
    titleLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    auto *image = new QLabel(titleFrame);
    image->setObjectName(QStringLiteral("image"));
    m_correctText = new QLabel(titleFrame);
    m_correctText->setObjectName(QStringLiteral("correctText"));
    titleLayout->addWidget(image);
    titleLayout->addWidget(m_correctText, 1);
    auto *divider = new QLabel(retryFrame);
    divider->setObjectName(QStringLiteral("divider"));
    m_continueText = new QLabel(retryFrame);
    m_continueText->setObjectName(QStringLiteral("continueText"));
    m_continueText->setAlignment(Qt::AlignCenter);
    // Created without a parent; addLayout below hands it to the frame's layout, which then owns
    // it.
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    buttonRow->setSpacing(0);
    m_btnYes = new QPushButton(retryFrame);
    m_btnYes->setObjectName(QStringLiteral("btnYes"));
    m_btnYes->setFlat(true);
    m_btnNo = new QPushButton(retryFrame);
    m_btnNo->setObjectName(QStringLiteral("btnNo"));
    m_btnNo->setFlat(true);
    // This stretch and the one after the No button share the spare width equally, which keeps the
    // pair centred.
    buttonRow->addStretch();
    buttonRow->addWidget(m_btnYes);
    buttonRow->addWidget(m_btnNo);
    buttonRow->addStretch();
    frameLayout->addWidget(titleFrame);
    frameLayout->addWidget(divider);
    frameLayout->addWidget(m_continueText);
    frameLayout->addLayout(buttonRow);
    // Takes the height left over, so that the rows above stay together at the top of the panel.
    frameLayout->addStretch();

    // Empty widgets surround the panel: row 0 above, row 3 below, column 0 to the left and column
    // 3 to the right. The panel itself starts in row 1, column 1 and spans two rows, 1 and 2;
    // column 2 holds nothing.
    grid->addWidget(retryPageSpacer("widget_3", background), 0, 1);
    grid->addWidget(retryPageSpacer("widget", background), 1, 0);
    grid->addWidget(retryFrame, 1, 1, 2, 1);
    grid->addWidget(retryPageSpacer("widget_2", background), 1, 3);
    grid->addWidget(retryPageSpacer("widget_4", background), 3, 1);

    retranslate();
    // Finds the buttons by the names btnYes and btnNo and joins their clicked signals to the on_
    // slots. Renaming a button or a slot breaks the link without a compile error.
    QMetaObject::connectSlotsByName(this);
    m_btnYes->installEventFilter(this);
    m_btnNo->installEventFilter(this);
    // With the focus here, a Space that reached the button would answer Yes, which is why the
    // filter is installed first.
    m_btnYes->setFocus(Qt::OtherFocusReason);
}

int TRetryPageMobile::execMaximized()
{
    // Adds the maximised flag to whatever state the window has, before exec makes it visible.
    setWindowState(windowState() | Qt::WindowMaximized);
    return exec();
}

bool TRetryPageMobile::eventFilter(QObject *watched, QEvent *event)
{
    // A button goes down on the press of Space and clicks on its release, so both are swallowed.
    // With the flag set, a student still tapping a rhythm leaves the dialog open; with it clear,
    // Space works the focused button as usual.
    if (m_spaceBarReserved && (watched == m_btnYes || watched == m_btnNo)
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space)
        return true;
    return QDialog::eventFilter(watched, event);
}

void TRetryPageMobile::on_btnYes_clicked()
{
    TAudioSystem::instance()->stopAll();
    // Makes exec return QDialog::Accepted, which is 1; reject in the No slot makes it return 0.
    accept();
}

void TRetryPageMobile::on_btnNo_clicked()
{
    TAudioSystem::instance()->stopAll();
    reject();
}

void TRetryPageMobile::on_showMessageForCorrect_clicked(bool checked)
{
    if (m_drill)
        m_drill->setShowCorrectFeedback(checked);
}

// Writes into labels and buttons, so the constructor calls it after all of them exist.
void TRetryPageMobile::retranslate()
{
    setWindowTitle(tr("Form"));
    m_correctText->setText(tr("Incorrect Answer"));
    m_continueText->setText(tr("Do you wish to try again?"));
    m_btnYes->setText(tr("Yes"));
    m_btnNo->setText(tr("No"));
    const QString buttonStyle = tr("btn");
    m_btnYes->setProperty("style", buttonStyle);
    m_btnNo->setProperty("style", buttonStyle);
}
