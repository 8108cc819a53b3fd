/*
 * Ties a long-running task's progress window to the content store's transfer signal for as long as
 * the object lives.
 */
#include "admin/library/mediafetchprogress.h"

#include "data/content/contentfilestore.h"
#include "student/progressform.h"

#include <QCoreApplication>

namespace {

constexpr int mediaFetchDelayMs = 100;

} // namespace

TMediaFetchProgress::TMediaFetchProgress(QWidget *parent)
    : m_task(true, parent,
             QCoreApplication::translate("TContentExtractedWidget", "Fetching media"), true,
             TProgressForm::CloudAnimation, mediaFetchDelayMs)
{
    // Without a store the window runs with no figures; m_task as context ends the connection when
    // the task goes.
    if (TContentFileStore *store = contentFileStore())
        QObject::connect(store, &TContentFileStore::transferProgress, &m_task,
                         [this](qlonglong received, qlonglong total) {
                             m_task.setProgressValueMaximum(int(received), int(total));
                         });
}
