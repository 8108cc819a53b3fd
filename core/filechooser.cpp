/*
 * One process-wide answerer decides each request: if set, its paths are returned and no dialog
 * opens.
 */
#include "core/filechooser.h"

#include <QFileDialog>

namespace {

TFileChooser::Answerer &fileChooserAnswerer()
{
    // Built on first use, so it can be set during static initialisation too.
    static TFileChooser::Answerer answerer;
    return answerer;
}

} // namespace

QStringList TFileChooser::openFileNames(QWidget *parent, const QString &caption,
                                        const QString &folder, const QString &filter)
{
    if (const Answerer &answerer = fileChooserAnswerer())
        return answerer(parent, caption, folder, filter);
    return QFileDialog::getOpenFileNames(parent, caption, folder, filter);
}

void TFileChooser::setAnswerer(const Answerer &answerer)
{
    fileChooserAnswerer() = answerer;
}
