/*
 * Drives the extract panel's Select button and the modal picker behind it as a user would. The
 * answer to a dialog is set up before the click that opens it, first for the picker and, from
 * inside that answer, for the selections dialog.
 */
#include "support/extractpanelpick.h"

#include "admin/library/contentextractedwidget.h"
#include "admin/library/extractselectform.h"
#include "admin/library/questionextractoptions.h"
#include "support/modalwidget.h"
#include "widgets/lineedit.h"
#include "widgets/treewidget.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

void pickInNextExtractPicker(int extractNum, bool selections)
{
    onNextModal<TExtractSelectForm>([extractNum, selections](TExtractSelectForm *picker) {
        auto *search = picker->findChild<TLineEdit *>(QStringLiteral("search"));
        if (!search->text().isEmpty()) {
            search->clear();
            // Calls the search's handler directly, so the emptied search takes effect before the
            // row is looked up below.
            QMetaObject::invokeMethod(picker, "on_search_textEditedDelayed");
        }
        auto *tree = picker->findChild<TTreeWidget *>(QStringLiteral("fileTree"));
        // A file row with this number is preferred; an extract row is the fallback.
        QTreeWidgetItem *row = tree->findItem(extractNum, TExtractSelectForm::FileRow);
        if (!row)
            row = tree->findItem(extractNum, TExtractSelectForm::ExtractRow);
        tree->setCurrentItem(row);
        if (selections)
            onNextModal<TQuestionExtractOptions>(
                [](TQuestionExtractOptions *dialog) { dialog->close(); });
        // Closing the picker keeps nothing: its Select button takes the row.
        QTest::mouseClick(picker->findChild<QPushButton *>(QStringLiteral("btnSelect")),
                          Qt::LeftButton);
    });
}

bool selectInExtractPanel(const QWidget &window, const char *panelName, int extractNum,
                          bool selections)
{
    auto *panel = window.findChild<TContentExtractedWidget *>(QLatin1String(panelName));
    if (!panel)
        return false;
    // The spy must exist before the click, since the signal may come during it. In that case the
    // count is already above zero and wait(), which looks for a further signal, is not called.
    QSignalSpy selected(panel, &TContentExtractedWidget::extractSelected);
    pickInNextExtractPicker(extractNum, selections);
    QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("btnSelect")),
                      Qt::LeftButton);
    return selected.count() > 0 || selected.wait();
}
