/*
 * Tests small helpers for forms: moving the focus, rewiring a button box, naming wizard buttons,
 * placing a dialog over a window and reading numbers from actions. Each test builds its own
 * widgets, and two local classes supply a translation and a minimal form that is not a QDialog.
 * Tests that depend on focus, visibility or frame size wait for the window first, because these
 * are settled only once it is on screen.
 */
#include "core/formutilities.h"
#include "core/korvelshowform.h"
#include "support/testregistry.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWizard>

namespace {

// Translates the wizard texts the way some languages do, with an
// accelerator and an arrow.
class TWizardTranslator : public QTranslator
{
public:
    // A QTranslator without a loaded file reports itself as empty, and Qt refuses to install an
    // empty one. Without this override the translator would never be asked.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override
    {
        if (qstrcmp(context, "QWizard") != 0)
            return QString();
        if (qstrcmp(sourceText, "Continue") == 0)
            return QStringLiteral("&Weiter >");
        if (qstrcmp(sourceText, "Done") == 0)
            return QStringLiteral("&Fertig");
        // A null string means "not translated", so Qt goes on to the source text. That is why the
        // test still finds "Go Back" and "Cancel" in English.
        return QString();
    }
};

// The smallest form shown without a modal loop.
class TSampleShowForm : public TKorvelShowForm
{
public:
    TSampleShowForm() : TKorvelShowForm(nullptr, Qt::Window) {}

protected:
    void retranslate() override {}
};

} // namespace

class TestFormUtilities : public QObject
{
    Q_OBJECT

private slots:
    void focusFirstChildSkipsUnusableWidgets();
    void reconnectButtonBox_data();
    void reconnectButtonBox();
    void reconnectButtonBoxLeavesOtherWidgetsAlone();
    void wizardButtonTexts();
    void fitAndCentreOver_data();
    void fitAndCentreOver();
    void fitAndCentreOverWithoutAnyReference();
    void actionIntData_data();
    void actionIntData();
    void smallHelpers();
};

// The container holds one field for each reason to be passed over: disabled, hidden, and focus by
// click only. The field outside it comes first in the window and must not be chosen, as the search
// is limited to the widget given.
void TestFormUtilities::focusFirstChildSkipsUnusableWidgets()
{
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *outside = new QLineEdit(&window);
    auto *container = new QWidget(&window);
    auto *inner = new QVBoxLayout(container);
    auto *disabled = new QLineEdit(container);
    disabled->setEnabled(false);
    auto *hidden = new QLineEdit(container);
    hidden->hide();
    auto *noTab = new QLineEdit(container);
    noTab->setFocusPolicy(Qt::ClickFocus);
    auto *wanted = new QLineEdit(container);
    inner->addWidget(disabled);
    inner->addWidget(hidden);
    inner->addWidget(noTab);
    inner->addWidget(wanted);
    column->addWidget(outside);
    column->addWidget(container);
    window.show();
    // QApplication::focusWidget() is set only while a window of the application is active, so
    // being exposed would not be enough here.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QCOMPARE(focusFirstChild(container), wanted);
    QTRY_COMPARE(QApplication::focusWidget(), wanted);
    QCOMPARE(focusFirstChild(nullptr), nullptr);
    wanted->setEnabled(false);
    // With the last usable field disabled the result is null; the search does not fall back to a
    // field outside the container.
    QCOMPARE(focusFirstChild(container), nullptr);
}

void TestFormUtilities::reconnectButtonBox_data()
{
    QTest::addColumn<bool>("showForm");
    QTest::addColumn<bool>("memberPointers");
    // Gives four rows, such as "show form, signature strings", because a connection made by
    // signature and one made by member pointer both have to be found and removed.
    for (const bool showForm : {false, true}) {
        for (const bool memberPointers : {false, true}) {
            QTest::addRow("%s, %s", showForm ? "show form" : "dialog",
                          memberPointers ? "member pointers" : "signature strings")
                << showForm << memberPointers;
        }
    }
}

// After the rewiring, OK must no longer accept the form by itself, Cancel must still close it, and
// the form's own handler must still run.
void TestFormUtilities::reconnectButtonBox()
{
    QFETCH(bool, showForm);
    QFETCH(bool, memberPointers);
    QDialog dialog;
    TSampleShowForm frame;
    // The cast gives both branches a common type. The string-based connects and the spies below
    // work on this plain QWidget, since they look up their slots and signals by name at run time.
    QWidget *form = showForm ? static_cast<QWidget *>(&frame) : &dialog;
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, form);
    if (!memberPointers)
        QObject::connect(box, SIGNAL(accepted()), form, SLOT(accept()));
    else if (showForm)
        QObject::connect(box, &QDialogButtonBox::accepted, &frame, &TKorvelShowForm::accept);
    else
        QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(box, SIGNAL(rejected()), form, SLOT(reject()));
    // The form's own handler of OK, connected first as a slot named after
    // the box is, stays.
    int validations = 0;
    QObject::connect(box, &QDialogButtonBox::accepted, form, [&validations] { ++validations; });
    ::reconnectButtonBox(form, box);
    QSignalSpy accepted(form, SIGNAL(accepted()));
    QSignalSpy rejected(form, SIGNAL(rejected()));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    // The click reached the form's own handler and nothing else: accepted() is not emitted and the
    // form stays open. Closing on OK is thus left to the form.
    QCOMPARE(validations, 1);
    QCOMPARE(accepted.count(), 0);
    QVERIFY(form->isVisible());
    QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    // Exactly one signal shows that the connection for Cancel was neither lost nor doubled.
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!form->isVisible());
}

void TestFormUtilities::reconnectButtonBoxLeavesOtherWidgetsAlone()
{
    // A plain widget is no form: its connections stay as they are.
    QWidget plain;
    QDialogButtonBox plainBox(QDialogButtonBox::Ok);
    int accepts = 0;
    QObject::connect(&plainBox, &QDialogButtonBox::accepted, &plain, [&] { ++accepts; });
    ::reconnectButtonBox(&plain, &plainBox);
    plainBox.button(QDialogButtonBox::Ok)->click();
    QCOMPARE(accepts, 1);
}

void TestFormUtilities::wizardButtonTexts()
{
    TWizardTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QWizard wizard;
    QString next;
    QString finish;
    setWizardButtonTexts(&wizard, &next, &finish);
    // The translator is removed before the checks, so the texts compared below were fixed during
    // the call, and the second call further down sees English again.
    QCoreApplication::removeTranslator(&translator);

    // The name handed back has lost the accelerator and the arrow, "&Weiter >" becoming "Weiter",
    // while the button itself keeps the full text.
    QCOMPARE(next, QStringLiteral("Weiter"));
    QCOMPARE(finish, QStringLiteral("Fertig"));
    QCOMPARE(wizard.buttonText(QWizard::NextButton), QStringLiteral("&Weiter >"));
    QCOMPARE(wizard.buttonText(QWizard::BackButton), QStringLiteral("Go Back"));
    QCOMPARE(wizard.buttonText(QWizard::CancelButton), QStringLiteral("Cancel"));
    // Both output pointers may be null; the button texts are set all the same.
    setWizardButtonTexts(&wizard, nullptr, nullptr);
    QCOMPARE(wizard.buttonText(QWizard::FinishButton), QStringLiteral("Done"));
}

// The margin of 20 applies on each side, so 1000 x 700 leaves 960 x 660 before any window frame is
// taken off. A maximum counts only if both of its components are zero or more: QSize(-1, 600)
// therefore does not limit the height to 600.
void TestFormUtilities::fitAndCentreOver_data()
{
    QTest::addColumn<QRect>("reference");
    QTest::addColumn<QSize>("maximum");
    QTest::addColumn<QSize>("size");

    QTest::newRow("no cap when a component is negative")
        << QRect(100, 100, 1000, 700) << QSize(-1, 600) << QSize(960, 660);
    QTest::newRow("capped and centred")
        << QRect(100, 100, 1000, 700) << QSize(800, 600) << QSize(800, 600);
    QTest::newRow("reference partly off screen")
        << QRect(-300, -200, 1000, 700) << QSize(400, 300) << QSize(400, 300);
}

void TestFormUtilities::fitAndCentreOver()
{
    QFETCH(QRect, reference);
    QFETCH(QSize, maximum);
    QFETCH(QSize, size);

    QMainWindow window;
    window.setGeometry(reference);
    auto *central = new QWidget(&window);
    window.setCentralWidget(central);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The parent is the central widget, so the main window is not the direct parent and has to be
    // found further up.
    QDialog dialog(central);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Without a reference the nearest main window is taken.
    ::fitAndCentreOver(&dialog, nullptr, maximum, 20);
    // The space taken by title bar and borders. It is known only after the dialog has been shown,
    // and it is zero where the platform draws no frame.
    const QSize frame = dialog.frameGeometry().size() - dialog.geometry().size();
    const QSize expected = maximum.width() >= 0 && maximum.height() >= 0
        ? size
        : window.size() - QSize(40, 40) - frame;
    QCOMPARE(dialog.size(), expected);

    const QRect area = window.screen()->availableGeometry();
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    // Centres the dialog, frame included, in the window less its margins. For the second row
    // without a frame: 100 + 20 + (960 - 800) / 2 = 200, and in the same way y = 100 + 20 + (660 -
    // 600) / 2 = 150.
    const int x = origin.x() + 20 + (window.width() - 40 - frame.width() - expected.width()) / 2;
    const int y = origin.y() + 20 + (window.height() - 40 - frame.height() - expected.height()) / 2;
    // pos() is the corner of the frame, not of the content. It is held at the left and top edge of
    // the usable screen area, so the title bar stays within reach.
    QCOMPARE(dialog.pos(), QPoint(qMax(x, area.left()), qMax(y, area.top())));
    QVERIFY(dialog.x() >= area.left() && dialog.y() >= area.top());
}

void TestFormUtilities::fitAndCentreOverWithoutAnyReference()
{
    QDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ::fitAndCentreOver(&dialog, nullptr, QSize(400, 300), 20);

    const QRect area = dialog.screen()->availableGeometry();
    QCOMPARE(dialog.size(), QSize(400, 300));
    // Dividing by 10 compares the centres only roughly, which absorbs rounding and the frame: 643
    // and 647 both give 64.
    QCOMPARE(dialog.geometry().center().x() / 10, area.center().x() / 10);
    QCOMPARE(dialog.geometry().center().y() / 10, area.center().y() / 10);
}

// The fallback of -5 differs from the 0 that a failed QVariant conversion returns, so these rows
// show that the failure is noticed and not passed on as a number.
void TestFormUtilities::actionIntData_data()
{
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<int>("value");
    QTest::newRow("number") << QVariant(42) << 42;
    QTest::newRow("number as text") << QVariant(QStringLiteral("17")) << 17;
    QTest::newRow("text") << QVariant(QStringLiteral("seventeen")) << -5;
    QTest::newRow("no data") << QVariant() << -5;
}

void TestFormUtilities::actionIntData()
{
    QFETCH(QVariant, data);
    QFETCH(int, value);
    QAction action(nullptr);
    action.setData(data);
    QCOMPARE(::actionIntData(&action, -5), value);
    QCOMPARE(::actionIntData(nullptr, -5), -5);
}

void TestFormUtilities::smallHelpers()
{
    QMenu menu;
    QCOMPARE(::actionIntData(addMenuAction(&menu, QStringLiteral("Three"), 3), -1), 3);
    QObject owner;
    QAction *action = newAction(QStringLiteral("Seven"), &owner, 7);
    // The action belongs to the object given and is deleted with it.
    QCOMPARE(action->parent(), &owner);
    QCOMPARE(::actionIntData(action, -1), 7);

    QPushButton button(QStringLiteral("Play"));
    moveTextToToolTip(&button);
    QVERIFY(button.text().isEmpty());
    QCOMPARE(button.toolTip(), QStringLiteral("Play"));

    QWidget parent;
    auto *child = new QWidget(&parent);
    parent.setEnabled(false);
    // The child is unusable at this point, but only through its parent. The helper has to tell
    // that apart from a child disabled by its own setEnabled(false), which outlasts enabling the
    // parent again.
    QVERIFY(!isExplicitlyDisabled(child));
    child->setEnabled(false);
    parent.setEnabled(true);
    QVERIFY(isExplicitlyDisabled(child));

    clearMobileProperty(&parent);
    // The property has to exist with the value false. If it were missing, property() would return
    // an invalid QVariant and the comparison would fail.
    QCOMPARE(parent.property("mobile"), QVariant(false));
    QCOMPARE(formSizeScale(), 4.0 / 3.0);
    // A null widget is accepted and counts as having no scroll bar width.
    QCOMPARE(scrollBarExtent(nullptr), 0);
}

KORVEL_TEST_MAIN(TestFormUtilities)
#include "tst_formutilities.moc"
